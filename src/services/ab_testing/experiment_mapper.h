#pragma once

#include "services/ab_testing/ab_definition.h"

namespace zb {

struct ExperimentMapper {
    /// Keeps the document's order. Only what has no name is left out; finding mistakes is the authoring
    /// tools' job.
    static std::vector<ABDefinition> ToDefinitions(const RecordList<ExperimentDto>& experiments);
};

}  // namespace zb
