#pragma once

#include <span>
#include <string_view>

#include "platform/debug_panel/debug_option.h"

namespace zb {

/// The options that testers may change, and whether their panel is up. Main thread only.
class DebugPanel {
public:
    static bool IsVisible() { return _visible; }
    static void SetVisible(bool visible) { _visible = visible; }

    /// An empty category puts the option under "Other".
    static void Register(std::string category, DebugOption option, int sort = DebugOption::Unsorted);
    /// By category, then by sort value, then in the order of registration.
    static std::span<const DebugOption> Options() { return _options; }
    /// Throws if there is none of that name.
    static const DebugOption& Option(std::string_view name);

private:
    static inline bool _visible = false;
    static inline std::vector<DebugOption> _options;
};

}  // namespace zb
