#pragma once

namespace zb {

/// Time as the frame loop sees it. Main thread only.
class Time {
public:
    /// The length of one physics step.
    static constexpr float FixedDeltaTime = 0.02f;
    /// A longer frame counts as this much game time, which also caps the physics catch-up.
    static constexpr float MaxDeltaTime = 0.1f;

    /// Scaled game time at the start of this frame; it stands still while the application is paused.
    static double Now() { return _now; }
    static float DeltaTime() { return _deltaTime; }
    /// Neither scaled nor capped; time spent paused is left out.
    static double UnscaledNow() { return _unscaledNow; }
    static float UnscaledDeltaTime() { return _unscaledDeltaTime; }
    /// Real seconds since the start, read now; pauses count.
    static double RealSinceStart();
    static int FrameCount() { return _frameCount; }

    static float Scale() { return _scale; }
    static void SetScale(float scale) { _scale = scale; }

    /// Called by the engine, once a frame.
    static void BeginFrame(double elapsedSeconds);

private:
    static inline double _now = 0;
    static inline double _unscaledNow = 0;
    static inline float _deltaTime = 0;
    static inline float _unscaledDeltaTime = 0;
    static inline float _scale = 1;
    static inline int _frameCount = 0;
};

}  // namespace zb
