/*
 * Measures the pause between interstitials with an endless routine that adds one per second unless
 * the session is paused.
 */
#include "services/ads/interstitial_timer.h"

#include "foundation/routines/routine_runner.h"
#include "services/ab_testing/controlled_key_helper.h"
#include "services/analytics/session_helper.h"

namespace zb {

float InterstitialTimer::InterFrequency() {
    return ControlledKeyHelper::GetFloat(ControlledKeys::InterFrequency);
}

void InterstitialTimer::Initialize() {
    // The count also starts at zero at launch, so the first interstitial has to wait too. With a
    // frequency of 30, a count of 30 still blocks and 31 allows.
    _timePastSinceLastInter = 0;
    // A negative frequency never blocks, so there is nothing to count.
    if (InterFrequency() >= 0) RoutineRunner::Instance().StartRoutine(CountRoutine());
    _shouldCount = true;
    SessionHelper::OnPause.Add([this] { _shouldCount = false; });
    SessionHelper::OnResume.Add([this] { _shouldCount = true; });
}

Routine InterstitialTimer::CountRoutine() {
    while (true) {
        if (_shouldCount) ++_timePastSinceLastInter;
        co_await Seconds(1);
    }
}

}  // namespace zb
