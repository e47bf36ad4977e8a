#pragma once

#include "platform/scene/routine.h"

namespace zb {

/// Counts the seconds of foreground game time since the last interstitial. Once initialised it must live as
/// long as the engine runs.
class InterstitialTimer {
public:
    /// How many seconds must be exceeded between two interstitials.
    static float InterFrequency();

    void Initialize();
    bool IsInterAllowed() const { return _timePastSinceLastInter > InterFrequency(); }
    void OnInterstitialEnd() { _timePastSinceLastInter = 0; }

private:
    Routine CountRoutine();

    float _timePastSinceLastInter = 0;
    bool _shouldCount = false;
};

}  // namespace zb
