#pragma once

namespace zb {

/// The developers' panel over the game. Main thread only.
class DebugPanel {
public:
    static bool IsVisible() { return _visible; }
    static void SetVisible(bool visible) { _visible = visible; }

private:
    static inline bool _visible = false;
};

}  // namespace zb
