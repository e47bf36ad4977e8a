#pragma once

#include "foundation/player_state/save_service.h"
#include "platform/scene/component.h"

namespace zb {

/// Saves at a steady beat, and whenever the process might not run again.
class SaveHelper final : public Component {
public:
    /// `interval` is in real seconds.
    void StartAutoSave(float interval) { StartRoutine(AutoSaveRoutine(interval)); }

private:
    static Routine AutoSaveRoutine(float interval) {
        while (true) {
            co_await RealSeconds(interval);
            SaveService::Save();
        }
    }

    void OnPause(bool paused) override {
        if (paused) SaveService::Save();
    }
    void OnQuit() override { SaveService::Save(); }
};

}  // namespace zb
