#pragma once

#include "services/ab_testing/ab_definition.h"
#include "services/remote_config/remote_config_service.h"

namespace zb {

/// The active experiments, in the document's order. What it returns is valid until the next activation.
struct ABLibrary {
    static const std::vector<ABDefinition>& ABDefs() { return RemoteConfigService::GetExperiments(); }

    static std::vector<const ABDefinition*> GetABsForKey(std::string_view key) {
        std::vector<const ABDefinition*> found;
        for (const ABDefinition& ab : ABDefs())
            if (ab.Controls(key)) found.push_back(&ab);
        return found;
    }

    /// The first of that name, or null.
    static const ABDefinition* GetABForName(std::string_view name) {
        const auto found = std::ranges::find(ABDefs(), name, &ABDefinition::Name);
        return found == ABDefs().end() ? nullptr : &*found;
    }
};

}  // namespace zb
