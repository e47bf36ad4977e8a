/*
 * Takes a rewarded ad from the player's request to its result. Show stores the callback and the
 * reward, sets _adAlive and hands a ready unit to the mediation. The reward, hidden and
 * display-failed notices then compete: the first one reports, ends the show through OnAdEnd, which
 * clears the mark, and loads the next ad, while later ones find the mark cleared and return.
 */
#include "services/ads/rewarded_helper.h"

#include "platform/core/errors.h"

namespace zb {

std::string_view RewardedHelper::GetSourceString(RewardedShowSource source) {
    switch (source) {
        case RewardedShowSource::MoreLives: return "more_lives";
        case RewardedShowSource::RewardedEgo: return "rewarded_ego";
    }
    // Reached just for a value outside the enum, as the switch covers both members.
    return "";
}

void RewardedHelper::Initialize(AdUnits units) {
    AdFormat& format = AdMediation::Current().Rewarded();
    // As with interstitials, the handlers must be in place before the loader starts.
    format.OnLoaded.Add(std::bind_front(&RewardedHelper::OnRewardedAdLoadedEvent, this));
    format.OnLoadFailed.Add(std::bind_front(&RewardedHelper::OnRewardedAdLoadFailedEvent, this));
    format.OnRewardReceived.Add(std::bind_front(&RewardedHelper::OnRewardedAdReceivedRewardEvent, this));
    format.OnHidden.Add(std::bind_front(&RewardedHelper::OnRewardedAdHiddenEvent, this));
    format.OnDisplayFailed.Add(std::bind_front(&RewardedHelper::OnRewardedAdFailedToDisplayEvent, this));
    format.onRevenuePaid = std::bind_front(&RewardedHelper::OnRewardedAdRevenuePaidEvent, this);
    _loader.Start(format, std::move(units));
}

void RewardedHelper::Show(AdCallback onComplete, RewardedShowSource source, RewardedReward reward) {
    Log::Info("[RewardedHelper] Show requested: source={}, rewardType={}, rewardAmount={}", ToString(source),
              ToString(reward.Type), reward.Amount);
    _onComplete = std::move(onComplete);
    const auto unit = _loader.GetReadyAdUnitId();
    // With nothing ready the callback gets Failed before Show returns, and no analytics event is
    // sent.
    if (!unit) return OnAdEnd(AdShowResult::Failed);

    // Set before the mediation is called, so that an ending notice sent during that call is not
    // ignored.
    _adAlive = true;
    // The reward that the game promised is kept for the report. The label and amount in the
    // mediation's own notice are just logged.
    _lastReward = reward;
    _reporter.BeginShow(GetSourceString(source), _loader.LastLoadedAdInfo());
    AdMediation::Current().Rewarded().Show(*unit);
}

void RewardedHelper::OnAdEnd(AdShowResult result) {
    Log::Info("[RewardedHelper] OnAdEnd: result={}", ToString(result));
    // Cleared before the callback runs, because the callback may open a new show that sets it
    // again.
    _adAlive = false;
    // The reload that follows is the only one there will be, so the caller's fault must not skip it.
    if (const AdCallback onComplete = std::exchange(_onComplete, nullptr))
        Guarded([&] { onComplete(result); });
}

void RewardedHelper::OnRewardedAdLoadedEvent(Unit unit, Info info) {
    Log::Info("[RewardedHelper] OnRewardedAdLoadedEvent: adUnitId={}", unit);
    _loader.OnLoaded(info);
    _reporter.SendLoad(info);
}

void RewardedHelper::OnRewardedAdLoadFailedEvent(Unit unit, const AdError& error) {
    Log::Info("[RewardedHelper] OnRewardedAdLoadFailedEvent: adUnitId={}, code={}, message={}", unit,
              ToString(error.code), error.message);
    _reporter.SendLoadFail(unit, error);
    _loader.OnLoadFailed(unit);
}

void RewardedHelper::OnRewardedAdReceivedRewardEvent(Unit unit, const AdReward& reward, Info info) {
    Log::Info("[RewardedHelper] OnRewardedAdReceivedRewardEvent: adUnitId={}, label={}, amount={}", unit,
              reward.label, reward.amount);
    if (!_adAlive) return;
    // Both reports come before OnAdEnd, whose callback may begin another show and so replace the
    // show id and _lastReward.
    _reporter.SendComplete(info, true);
    // Without ad information neither event is sent, but the caller still gets Success.
    if (info) _reporter.SendRewardGranted(_lastReward);
    OnAdEnd(AdShowResult::Success);
    LoadRewardedAd();
}

void RewardedHelper::OnRewardedAdHiddenEvent(Unit unit, Info info) {
    Log::Info("[RewardedHelper] OnRewardedAdHiddenEvent: adUnitId={}", unit);
    // After an earned reward the mark is already cleared, so closing the ad changes nothing. If it
    // is still set, the player left early, which gives rewarded 0 and Failed.
    if (!_adAlive) return;
    _reporter.SendComplete(info, false);
    OnAdEnd(AdShowResult::Failed);
    LoadRewardedAd();
}

void RewardedHelper::OnRewardedAdFailedToDisplayEvent(Unit unit, const AdError& error, Info info) {
    Log::Info("[RewardedHelper] OnRewardedAdFailedToDisplayEvent: adUnitId={}, code={}, message={}", unit,
              ToString(error.code), error.message);
    if (!_adAlive) return;
    _reporter.SendFail(info, error);
    OnAdEnd(AdShowResult::Failed);
    LoadRewardedAd();
}

void RewardedHelper::OnRewardedAdRevenuePaidEvent(Unit unit, Info info) const {
    Log::Info("[RewardedHelper] OnRewardedAdRevenuePaidEvent: adUnitId={}, hasAdInfo={}", unit,
              info ? "True" : "False");
    // The extra parameter marks the revenue as coming from this format. It does not tell whether
    // the reward was earned.
    _reporter.QueueRevenue(unit, info, {{"rewarded", 1}});
}

}  // namespace zb
