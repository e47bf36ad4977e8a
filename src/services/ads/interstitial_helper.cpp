/*
 * Takes an interstitial from request to result. Show checks the rules, asks the loader for a ready
 * unit, opens a show in the reporter and hands the unit to the mediation, whose hidden or
 * display-failed notice ends it later. These paths all meet in OnAdEnd, which restores the music
 * and calls the callback that Show stored. Initialize must run first, because it subscribes to the
 * notices and starts the timer and the loader.
 */
#include "services/ads/interstitial_helper.h"

#include "foundation/player_state/save_data.h"
#include "foundation/sound/audio_helper.h"
#include "platform/core/log.h"
#include "services/ab_testing/controlled_key_helper.h"
#include "services/ads/no_ads_helper.h"

namespace zb {
namespace {

// The comparison is strict, so level 24 is still without interstitials and level 25 is the first
// with them.
constexpr int LastLevelWithoutInterstitials = 24;

}  // namespace

bool InterstitialHelper::IsInterEnabled() {
    return ControlledKeyHelper::GetBool(ControlledKeys::InterEnabled);
}

bool InterstitialHelper::IsUserLevelEnoughForInter() {
    return SaveData::Level() > LastLevelWithoutInterstitials;
}

// These texts go into the reports, while the log uses the member names from ToString. None gives
// an empty text.
std::string_view InterstitialHelper::GetSourceString(InterShowSource source) {
    switch (source) {
        case InterShowSource::LevelWin: return "level_win";
        case InterShowSource::LevelLose: return "level_lose";
        case InterShowSource::LevelQuit: return "level_quit";
        default: return "";
    }
}

void InterstitialHelper::Initialize(AdUnits units) {
    AdFormat& format = AdMediation::Current().Interstitial();
    // The handlers are attached before the loader starts, so that the notice of the first load
    // finds them in place.
    format.OnLoaded.Add(std::bind_front(&InterstitialHelper::OnInterstitialLoaded, this));
    format.OnLoadFailed.Add(std::bind_front(&InterstitialHelper::OnInterstitialLoadFailed, this));
    format.OnHidden.Add(std::bind_front(&InterstitialHelper::OnInterstitialHidden, this));
    format.OnDisplayFailed.Add(std::bind_front(&InterstitialHelper::OnInterstitialAdFailedToDisplay, this));
    format.onRevenuePaid = std::bind_front(&InterstitialHelper::OnInterstitialAdRevenuePaid, this);
    _interTimer.Initialize();
    _loader.Start(format, std::move(units));
}

void InterstitialHelper::Show(AdCallback onComplete, InterShowSource source) {
    Log::Info("[InterstitialHelper] Show requested: source={}", ToString(source));
    // Stored before the checks, because OnAdEnd takes it from here even when no ad is shown.
    _onComplete = std::move(onComplete);
    if (const auto reason = FindSkipReason()) {
        SendAdSkipEvent(source, *reason);
        return OnAdEnd(AdShowResult::Skipped);
    }
    const auto unit = _loader.GetReadyAdUnitId();
    // A missing ad is reported as a skip, yet the caller gets Failed and not Skipped, since no
    // rule forbade it.
    if (!unit) {
        SendAdSkipEvent(source, "ad_not_ready");
        return OnAdEnd(AdShowResult::Failed);
    }
    // The show is opened before the mediation is called, so that a notice sent during that call
    // already carries the new id.
    _reporter.BeginShow(GetSourceString(source), _loader.LastLoadedAdInfo());
    ServiceLocator::Get<AudioHelper>().StopMusic();
    AdMediation::Current().Interstitial().Show(*unit);
}

// The order decides which reason is reported when several apply: a player at level 10 with the
// entitlement gives "has_no_ads", not "level_not_enough".
std::optional<std::string_view> InterstitialHelper::FindSkipReason() const {
    if (NoAdsHelper::HasNoAds()) return "has_no_ads";
    if (!IsInterEnabled()) return "inter_disabled";
    if (!IsUserLevelEnoughForInter()) return "level_not_enough";
    if (!IsInterTimerAllowing()) return "inter_timer_block";
    return std::nullopt;
}

void InterstitialHelper::SendAdSkipEvent(InterShowSource source, std::string_view reason) const {
    _reporter.SendSkip(reason, GetSourceString(source));
}

void InterstitialHelper::OnAdEnd(AdShowResult result) {
    Log::Info("[InterstitialHelper] OnAdEnd: result={}", ToString(result));
    // A failed or skipped request keeps the seconds counted so far, so the next one need not wait
    // afresh.
    if (result == AdShowResult::Success) _interTimer.OnInterstitialEnd();
    ServiceLocator::Get<AudioHelper>().PlayMusicForCurrentScene();
    // The member is emptied before the call, so a callback may request another show without its
    // new callback being lost.
    if (const AdCallback onComplete = std::exchange(_onComplete, nullptr)) onComplete(result);
}

void InterstitialHelper::OnInterstitialLoaded(Unit unit, Info info) {
    Log::Info("[InterstitialHelper] OnInterstitialLoaded: adUnitId={}", unit);
    _loader.OnLoaded(info);
    _reporter.SendLoad(info);
}

void InterstitialHelper::OnInterstitialLoadFailed(Unit unit, const AdError& error) {
    Log::Info("[InterstitialHelper] OnInterstitialLoadFailed: adUnitId={}, code={}, message={}", unit,
              ToString(error.code), error.message);
    _reporter.SendLoadFail(unit, error);
    _loader.OnLoadFailed(unit);
}

void InterstitialHelper::OnInterstitialHidden(Unit unit, Info info) {
    Log::Info("[InterstitialHelper] OnInterstitialHidden: adUnitId={}", unit);
    _reporter.SendComplete(info, false);
    // The next load is requested before OnAdEnd runs the caller's code, so an exception there
    // cannot prevent it.
    LoadInterstitial();
    OnAdEnd(AdShowResult::Success);
}

void InterstitialHelper::OnInterstitialAdFailedToDisplay(Unit unit, const AdError& error, Info info) {
    Log::Info("[InterstitialHelper] OnInterstitialAdFailedToDisplay: adUnitId={}, code={}, message={}", unit,
              ToString(error.code), error.message);
    // Without ad information this event is left out, but the reload and the Failed result still
    // follow.
    _reporter.SendFail(info, error);
    LoadInterstitial();
    OnAdEnd(AdShowResult::Failed);
}

void InterstitialHelper::OnInterstitialAdRevenuePaid(Unit unit, Info info) const {
    Log::Info("[InterstitialHelper] OnInterstitialAdRevenuePaid: adUnitId={}, hasAdInfo={}", unit,
              info ? "True" : "False");
    _reporter.QueueRevenue(unit, info);
}

}  // namespace zb
