/*
 * Passes vibration requests to the platform's haptics if they get through two gates, the enabled
 * switch and then a throttle. Presets are throttled by type, while emphases and object breaks each
 * have a table of their own, so one kind can't use up another's allowance.
 */
#include "foundation/haptics/haptic_manager.h"

#include "foundation/player_state/save_data.h"
#include "foundation/utils/common_utils.h"
#include "gameplay/world/object_mass_maps.h"
#include "platform/core/math.h"
#include "platform/haptics/haptics.h"

namespace zb {

template <class Key>
bool HapticManager::ShouldThrottle(Throttle<Key>& table, Key key) {
    // Off Android the table isn't even consulted, so nothing is throttled or counted there.
    return CommonUtils::IsAndroid() && table.Drops(key, ThrottleWindowLength, ThrottleCount);
}

void HapticManager::Init() {
    Haptics::Current().Initialize();
    _enabled = SaveData::HapticOn();
}

void HapticManager::Play(HapticType type) {
    if (!_enabled || type < HapticType::Selection || type > HapticType::Soft) return;
    if (ShouldThrottle(_presetThrottleDict, type)) return;
    // None takes the value 0, so presets start one lower: Selection goes from 1 to 0 and Soft from
    // 9 to 8. Both enums must keep the same order.
    Haptics::Current().PlayPreset(static_cast<HapticPreset>(static_cast<int>(type) - 1));
}

void HapticManager::PlayEmphasis(float amp, float freq) {
    if (!_enabled || ShouldThrottle(_emphasisThrottleDict, EmphasisThrottleKey)) return;
    Haptics::Current().PlayEmphasis(amp, freq);
}

void HapticManager::PlayObjectBreak(ObjectType type, float volume) {
    if (!_enabled || ShouldThrottle(_objectBreakThrottleDict, ObjectBreakThrottleKey)) return;
    // With the default ranges a mass of 0.5 gives amplitude 0.75 and frequency 0.55.
    const float mass = Clamp01(ObjectMassMaps::GetNormalizedMass(type, RoundToInt(volume)));
    Haptics::Current().PlayEmphasis(Lerp(ObjectMinAmplitude, ObjectMaxAmplitude, mass),
                                    Lerp(ObjectMinFrequency, ObjectMaxFrequency, mass));
}

}  // namespace zb
