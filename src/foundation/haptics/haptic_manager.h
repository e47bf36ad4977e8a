#pragma once

#include "foundation/utils/throttle.h"

namespace zb {

enum class ObjectType;

enum class HapticType { None, Selection, Success, Warning, Failure, Light, Medium, Heavy, Rigid, Soft };

/// Turns game events into short vibrations, throttled so that a collapse can't buzz without a break.
/// Nothing vibrates before Init. Main thread only.
class HapticManager {
public:
    // Tunable from the debug panel.
    static inline float CustomAmplitude = 1.0f;
    static inline float CustomFrequency = 0.7f;
    static inline float ObjectMinAmplitude = 0.5f;
    static inline float ObjectMaxAmplitude = 1.0f;
    static inline float ObjectMinFrequency = 0.4f;
    static inline float ObjectMaxFrequency = 0.7f;
    static inline float ThrottleWindowLength = 0.25f;
    static inline int ThrottleCount = 2;

    /// Takes the switch from the save record; afterwards only Enable and Disable change it.
    static void Init();
    static void Enable() { _enabled = true; }
    static void Disable() { _enabled = false; }

    static void Play(HapticType type);
    /// Both from 0 to 1.
    static void PlayEmphasis(float amp, float freq);
    static void PlayCustom() { PlayEmphasis(CustomAmplitude, CustomFrequency); }
    /// The stronger, the heavier an object of this kind and volume is.
    static void PlayObjectBreak(ObjectType type, float volume);

private:
    static constexpr int EmphasisThrottleKey = 0;
    static constexpr int ObjectBreakThrottleKey = 0;

    template <class Key>
    static bool ShouldThrottle(Throttle<Key>& table, Key key);

    static inline Throttle<HapticType> _presetThrottleDict;
    static inline Throttle<int> _emphasisThrottleDict;
    static inline Throttle<int> _objectBreakThrottleDict;
    static inline bool _enabled = false;
};

}  // namespace zb
