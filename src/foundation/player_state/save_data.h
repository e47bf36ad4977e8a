/*
 * Holds each persistent value in a SaveItem, which pairs its default with a save behaviour, and
 * offers static accessors to the loaded instance. A read takes the item's value, and a write goes
 * through SetValue. Tutorial progress and purchases can also be edited in place, and such an edit
 * must be reported separately. ForEachItem presents the items under their keys, so a new value
 * needs a field, accessors and a visit there.
 */
#pragma once

#include <cstdint>
#include <string>

#include "foundation/player_state/persisted_ab_entries.h"
#include "foundation/player_state/persisted_purchases.h"
#include "foundation/player_state/save_item.h"
#include "foundation/player_state/tutorial_progress_data.h"

namespace zb {

/// The whole persistent state of the player. A new one holds the defaults; the static accessors reach the
/// one that the save service has loaded. Main thread only.
class SaveData {
public:
    static int Coins() { return Loaded()._coins; }
    // Sets no floor of its own, so whoever spends coins has to check the balance first.
    static void SetCoins(int value) { Loaded()._coins.SetValue(value); }
    static int PrelevelRocket() { return Loaded()._prelevelRocket; }
    static void SetPrelevelRocket(int value) { Loaded()._prelevelRocket.SetValue(value); }
    /// The level to play next, from 1.
    static int Level() { return Loaded()._level; }
    static void SetLevel(int value) { Loaded()._level.SetValue(value); }
    // Refers to the string inside the loaded data; copy it if the old value must outlast a change.
    static const std::string& UserId() { return Loaded()._userId; }
    static void SetUserId(const std::string& value) { Loaded()._userId.SetValue(value); }
    static int LifeCount() { return Loaded()._lifeCount; }
    // LifeHelper's setter adds the floor at 0 and tells the trackers; a direct call here does
    // neither, and labels would stay at the old count.
    static void SetLifeCount(int value) { Loaded()._lifeCount.SetValue(value); }
    /// When the running refill period began, in Unix seconds.
    static int LifeTimerStart() { return Loaded()._lifeTimerStart; }
    // LifeHelper::Check moves a start that lies in the future back to now while lives are missing.
    static void SetLifeTimerStart(int value) { Loaded()._lifeTimerStart.SetValue(value); }
    static bool MusicOn() { return Loaded()._musicOn; }
    static void SetMusicOn(bool value) { Loaded()._musicOn.SetValue(value); }
    static bool SfxOn() { return Loaded()._sfxOn; }
    static void SetSfxOn(bool value) { Loaded()._sfxOn.SetValue(value); }
    static bool HapticOn() { return Loaded()._hapticOn; }
    static void SetHapticOn(bool value) { Loaded()._hapticOn.SetValue(value); }
    /// Report an edit with SaveService::HandleChange.
    static TutorialProgressData& TutorialProgress() { return Loaded()._tutorialProgress.InPlace(); }
    // Replaces the whole record through SetValue, so unlike an edit through TutorialProgress() it
    // goes by the item's own save behaviour.
    static void SetTutorialProgress(const TutorialProgressData& value) {
        Loaded()._tutorialProgress.SetValue(value);
    }
    /// How many sessions have been started.
    static int SessionId() { return Loaded()._sessionId; }
    static void SetSessionId(int value) { Loaded()._sessionId.SetValue(value); }
    /// The tries of the current level.
    static int TryCount() { return Loaded()._tryCount; }
    static void SetTryCount(int value) { Loaded()._tryCount.SetValue(value); }
    static bool HasNoAds() { return Loaded()._hasNoAds; }
    static void SetHasNoAds(bool value) { Loaded()._hasNoAds.SetValue(value); }
    /// A UTC day number; -1 until it is known.
    static int InstallDay() { return Loaded()._installDay; }
    static void SetInstallDay(int value) { Loaded()._installDay.SetValue(value); }
    /// The last retention day that was reported; -1 for none.
    static int LastLoggedDayId() { return Loaded()._lastLoggedDayId; }
    static void SetLastLoggedDayId(int value) { Loaded()._lastLoggedDayId.SetValue(value); }
    /// The session whose end has not been reported yet; 0 for none.
    static int PendingSessionId() { return Loaded()._pendingSessionId; }
    static void SetPendingSessionId(int value) { Loaded()._pendingSessionId.SetValue(value); }
    // In Unix seconds, and 64 bits wide, whereas the life times in this class are int. It belongs
    // to the session in PendingSessionId.
    static std::int64_t PendingSessionEndUnixSec() { return Loaded()._pendingSessionEndUnixSec; }
    static void SetPendingSessionEndUnixSec(std::int64_t value) {
        Loaded()._pendingSessionEndUnixSec.SetValue(value);
    }
    static float PendingSessionActiveDurationSec() { return Loaded()._pendingSessionActiveDurationSec; }
    static void SetPendingSessionActiveDurationSec(float value) {
        Loaded()._pendingSessionActiveDurationSec.SetValue(value);
    }
    // Const, so an enrolment is added by copying the list, extending the copy and passing it to
    // SetABEntries.
    static const PersistedABEntries& ABEntries() { return Loaded()._abEntries; }
    static void SetABEntries(const PersistedABEntries& value) { Loaded()._abEntries.SetValue(value); }
    /// Report an edit with SaveService::HandleChange.
    static PersistedPurchases& Purchases() { return Loaded()._purchases.InPlace(); }
    // Overwrites all the records. To add one purchase, append through Purchases() and report the
    // edit.
    static void SetPurchases(const PersistedPurchases& value) { Loaded()._purchases.SetValue(value); }
    static int StreakCount() { return Loaded()._streakCount; }
    static void SetStreakCount(int value) { Loaded()._streakCount.SetValue(value); }
    static const std::string& BuildEnvironment() { return Loaded()._buildEnvironment; }
    static void SetBuildEnvironment(const std::string& value) { Loaded()._buildEnvironment.SetValue(value); }
    static const std::string& Campaign() { return Loaded()._campaign; }
    static void SetCampaign(const std::string& value) { Loaded()._campaign.SetValue(value); }
    static const std::string& Country() { return Loaded()._country; }
    static void SetCountry(const std::string& value) { Loaded()._country.SetValue(value); }
    static const std::string& Segment() { return Loaded()._segment; }
    static void SetSegment(const std::string& value) { Loaded()._segment.SetValue(value); }
    static int RateUsLastShownLevel() { return Loaded()._rateUsLastShownLevel; }
    static void SetRateUsLastShownLevel(int value) { Loaded()._rateUsLastShownLevel.SetValue(value); }
    /// In Unix seconds.
    static int UnlimitedLifeEnd() { return Loaded()._unlimitedLifeEnd; }
    // Goes together with UnlimitedLifeTime. Raised alone it has no lasting effect: with 100
    // seconds left and an end 500 away, the next check pulls the end back to 100 away.
    static void SetUnlimitedLifeEnd(int value) { Loaded()._unlimitedLifeEnd.SetValue(value); }
    /// The seconds that are left.
    static int UnlimitedLifeTime() { return Loaded()._unlimitedLifeTime; }
    // Raised alone it is undone as well: with 500 seconds stored and an end 100 away, the next
    // check stores 100.
    static void SetUnlimitedLifeTime(int value) { Loaded()._unlimitedLifeTime.SetValue(value); }
    static bool SeenRewardedEgoOnce() { return Loaded()._seenRewardedEgoOnce; }
    static void SetSeenRewardedEgoOnce(bool value) { Loaded()._seenRewardedEgoOnce.SetValue(value); }

    /// Calls `visit(key, item)` for every item, in the order of the file.
    template <class Visitor>
    void ForEachItem(Visitor visit) {
        // The key is what identifies an item to the visitor, so renaming one cuts the item off
        // from data stored under the old name. The C++ field can be renamed freely.
        visit("coins", _coins);
        visit("prelevel_rocket", _prelevelRocket);
        visit("level", _level);
        visit("user_id", _userId);
        visit("life_count", _lifeCount);
        visit("life_timer_start", _lifeTimerStart);
        visit("music_on", _musicOn);
        visit("sfx_on", _sfxOn);
        visit("haptic_on", _hapticOn);
        visit("tutorial_progress", _tutorialProgress);
        visit("session_id", _sessionId);
        visit("try_count", _tryCount);
        visit("has_no_ads", _hasNoAds);
        visit("install_day", _installDay);
        visit("last_logged_day_id", _lastLoggedDayId);
        visit("pending_session_id", _pendingSessionId);
        visit("pending_session_end_unix_sec", _pendingSessionEndUnixSec);
        visit("pending_session_active_duration_sec", _pendingSessionActiveDurationSec);
        visit("ab_entries", _abEntries);
        visit("purchases", _purchases);
        visit("streak_count", _streakCount);
        visit("build_environment", _buildEnvironment);
        visit("campaign", _campaign);
        visit("country", _country);
        visit("segment", _segment);
        visit("rate_us_last_shown_level", _rateUsLastShownLevel);
        visit("unlimited_life_end", _unlimitedLifeEnd);
        visit("unlimited_life_time", _unlimitedLifeTime);
        // An item left out of this list would still work through its accessors, but no visitor
        // would ever see it.
        visit("seen_rewarded_ego_once", _seenRewardedEgoOnce);
    }

private:
    using enum SaveBehaviour;

    // The accessors all pass through here, so a SaveData constructed elsewhere is not affected by
    // them; only ForEachItem works on the object it is called on.
    static SaveData& Loaded() { return SaveService::Data(); }

    // The first value is what a new player starts with, the second tells how a change gets saved.
    SaveItem<int> _coins{1000, SaveAtFrameEnd};
    SaveItem<int> _prelevelRocket{3, SaveAtFrameEnd};
    SaveItem<int> _level{1, SaveAtFrameEnd};
    // Identity, campaign, country, segment and experiment entries take SaveNow; the gameplay
    // counters wait for the end of the frame.
    SaveItem<std::string> _userId{"", SaveNow};
    // Equals LifeHelper::MaxLifeCount, so a new player starts full. The number is written out
    // here, so a change to the maximum has to be made in both places.
    SaveItem<int> _lifeCount{5, SaveAtFrameEnd};
    // With full lives a start of 0 does no more than trigger a refill capped at the maximum. The
    // first loss, from 5 to 4, stamps the real start.
    SaveItem<int> _lifeTimerStart{0, SaveAtFrameEnd};
    // The three settings switches are the only items that take Dirty.
    SaveItem<bool> _musicOn{true, Dirty};
    SaveItem<bool> _sfxOn{true, Dirty};
    SaveItem<bool> _hapticOn{true, Dirty};
    SaveItem<TutorialProgressData> _tutorialProgress{TutorialProgressData::GetDefault(), SaveAtFrameEnd};
    SaveItem<int> _sessionId{0, SaveAtFrameEnd};
    SaveItem<int> _tryCount{0, SaveAtFrameEnd};
    SaveItem<bool> _hasNoAds{false, SaveAtFrameEnd};
    // Not 0, because 0 is itself a valid day number.
    SaveItem<int> _installDay{-1, SaveAtFrameEnd};
    SaveItem<int> _lastLoggedDayId{-1, SaveAtFrameEnd};
    // Can mean none because the session count also starts at 0, before any session has begun.
    SaveItem<int> _pendingSessionId{0, SaveAtFrameEnd};
    SaveItem<std::int64_t> _pendingSessionEndUnixSec{0, SaveAtFrameEnd};
    SaveItem<float> _pendingSessionActiveDurationSec{0, SaveAtFrameEnd};
    SaveItem<PersistedABEntries> _abEntries{PersistedABEntries::GetDefault(), SaveNow};
    // Has the same behaviour as the coins and rockets, so goods and the order that paid for them,
    // changed in one frame, are due to be saved at the same point.
    SaveItem<PersistedPurchases> _purchases{PersistedPurchases::GetDefault(), SaveAtFrameEnd};
    SaveItem<int> _streakCount{0, SaveAtFrameEnd};
    SaveItem<std::string> _buildEnvironment{"", SaveAtFrameEnd};
    SaveItem<std::string> _campaign{"", SaveNow};
    SaveItem<std::string> _country{"", SaveNow};
    SaveItem<std::string> _segment{"", SaveNow};
    SaveItem<int> _rateUsLastShownLevel{0, SaveAtFrameEnd};
    SaveItem<int> _unlimitedLifeEnd{0, SaveAtFrameEnd};
    // At 0 the check in TimedInventoryHelper returns at once, so the end above is not looked at
    // until time is granted.
    SaveItem<int> _unlimitedLifeTime{0, SaveAtFrameEnd};
    SaveItem<bool> _seenRewardedEgoOnce{false, SaveAtFrameEnd};
};

}  // namespace zb
