/*
 * Reads a saved flag, inverts it, stores it and starts or stops the matching music, effects or
 * haptics at once. The returned value can go straight to an OnOffButton's SetState.
 */
#include "foundation/buttons/setting_switches.h"

#include "foundation/haptics/haptic_manager.h"
#include "foundation/player_state/save_data.h"
#include "foundation/sound/audio_helper.h"

namespace zb {

bool ToggleMusic() {
    const bool on = !SaveData::MusicOn();
    SaveData::SetMusicOn(on);
    auto& audio = ServiceLocator::Get<AudioHelper>();
    on ? audio.PlayMusicForCurrentScene() : audio.StopMusic();
    return on;
}

bool ToggleSfx() {
    const bool on = !SaveData::SfxOn();
    SaveData::SetSfxOn(on);
    auto& audio = ServiceLocator::Get<AudioHelper>();
    on ? audio.EnableSfx() : audio.DisableSfx();
    return on;
}

bool ToggleHaptics() {
    const bool on = !SaveData::HapticOn();
    // Here the effect comes before the save, unlike in the other two.
    on ? HapticManager::Enable() : HapticManager::Disable();
    SaveData::SetHapticOn(on);
    return on;
}

}  // namespace zb
