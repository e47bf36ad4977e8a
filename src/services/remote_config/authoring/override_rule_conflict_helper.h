#pragma once

#include "services/remote_config/remote_config_data.h"

namespace zb {

struct OverrideRuleConflictHelper {
    /// A warning wherever only their order decides between two rules that give a player different values.
    static TextList FindWarnings(const RecordList<OverrideRuleDto>& rules);
};

}  // namespace zb
