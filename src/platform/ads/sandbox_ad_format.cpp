/*
 * Walks each unit through its states: Load makes it Loading, FinishLoad Ready or NoFill, Show
 * Showing, and FinishShow Idle again. Outcomes reach the game through the events of the format,
 * scheduled with StandIn::AnswerAfter or sent when the card closes. A unit enters the map when it
 * is first loaded or given a parameter.
 */
#include "platform/ads/sandbox_ad_format.h"

#include <thread>

#include "platform/ads/sandbox_ad_card.h"
#include "platform/stand_in/stand_in.h"
#include "platform/storage/settings.h"

namespace zb {
namespace {

// Both the delay of a load, 0.1 seconds, and the latency that Describe reports.
constexpr int LoadMilliseconds = 100;

}  // namespace

void SandboxAdFormat::Load(Unit unit) {
    UnitStatus& status = _units[unit];
    // A call during a load is dropped and not counted, so one load gives one answer.
    if (std::exchange(status.state, LoadState::Loading) == LoadState::Loading) return;
    ++status.loadCount;
    StandIn::AnswerAfter(LoadMilliseconds / 1000.0f, [this, unit] { FinishLoad(unit); });
}

void SandboxAdFormat::FinishLoad(Unit unit) {
    // Read when the load ends, so a change of the setting during the wait still counts.
    const bool isFilled = Settings::Flag("standIns.adFill");
    _units[unit].state = isFilled ? LoadState::Ready : LoadState::NoFill;
    if (isFilled)
        OnLoaded.Invoke(unit, Describe(unit));
    else
        OnLoadFailed.Invoke(unit, {AdErrorCode::NoFill, "The sandbox has no ad to give."});
}

bool SandboxAdFormat::IsReady(Unit unit) const {
    // Looks up with `find`, so that asking about an unknown unit doesn't add it to the map.
    const auto status = _units.find(unit);
    return status != _units.end() && status->second.state == LoadState::Ready;
}

void SandboxAdFormat::Show(Unit unit) {
    if (!IsReady(unit))
        return StandIn::AnswerAfter(0, [this, unit] {
            OnDisplayFailed.Invoke(unit, {AdErrorCode::NotReady, "No ad is loaded."}, std::nullopt);
        });

    const AdInfo ad = Describe(unit);
    _units[unit].state = LoadState::Showing;
    ShowSandboxAdCard(_isRewarded, [this, ad](bool watchedToTheEnd) { FinishShow(ad, watchedToTheEnd); });
    StandIn::AnswerAfter(0, [this, ad] {
        // From another thread, like a real mediation's; waited for, so that a simulated run repeats exactly.
        if (onRevenuePaid) std::thread(onRevenuePaid, ad.adUnitId, ad).join();
    });
}

void SandboxAdFormat::FinishShow(const AdInfo& ad, bool watchedToTheEnd) {
    // Set before the events, so that a handler which calls Load at once isn't overwritten with
    // Idle. The reward comes before OnHidden.
    _units[ad.adUnitId].state = LoadState::Idle;
    if (_isRewarded && watchedToTheEnd) OnRewardReceived.Invoke(ad.adUnitId, {"reward", 1}, ad);
    OnHidden.Invoke(ad.adUnitId, ad);
}

void SandboxAdFormat::SetExtraParameter(Unit unit, const std::string& key, const std::string& value) {
    _units[unit].extraParameters[key] = value;
}

AdInfo SandboxAdFormat::Describe(Unit unit) const {
    return {.adUnitId = unit,
            .adFormat = Name(),
            .networkName = "Sandbox",
            .networkPlacement = "sandbox_placement",
            .creativeId = "sandbox_poster",
            .revenue = _isRewarded ? 0.02 : 0.01,
            .latencyMillis = LoadMilliseconds,
            .waterfallName = "Sandbox waterfall"};
}

}  // namespace zb
