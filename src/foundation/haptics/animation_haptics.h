/*
 * Offers one method without parameters for each preset, None excepted. They keep no state and go
 * straight to HapticManager::Play, so a call does nothing while haptics are disabled or the same
 * preset is being throttled.
 */
#pragma once

#include "foundation/haptics/haptic_manager.h"
#include "platform/scene/component.h"

namespace zb {

/// Lets an animation's events play the presets.
class AnimationHaptics final : public Component {
public:
    void PlaySelection() { HapticManager::Play(HapticType::Selection); }
    void PlaySuccess() { HapticManager::Play(HapticType::Success); }
    void PlayWarning() { HapticManager::Play(HapticType::Warning); }
    void PlayFailure() { HapticManager::Play(HapticType::Failure); }
    void PlayLight() { HapticManager::Play(HapticType::Light); }
    void PlayMedium() { HapticManager::Play(HapticType::Medium); }
    void PlayHeavy() { HapticManager::Play(HapticType::Heavy); }
    void PlayRigid() { HapticManager::Play(HapticType::Rigid); }
    void PlaySoft() { HapticManager::Play(HapticType::Soft); }
};

}  // namespace zb
