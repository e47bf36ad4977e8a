#pragma once

#include "foundation/registry/kept_object.h"

namespace zb {

/// Mirrors whether the game is in front of the player.
class FocusHelper final : public Component {
public:
    static void Bootstrap() { CreateKept<FocusHelper>("FocusHelper"); }

private:
    void OnFocus(bool hasFocus) override { _hasFocus = hasFocus; }
    void OnPause(bool paused) override { _hasFocus = !paused; }

    bool _hasFocus = true;
};

}  // namespace zb
