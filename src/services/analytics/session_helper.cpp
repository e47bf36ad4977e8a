/*
 * Numbers the player's sessions, adds up their time in the foreground and logs their start, end
 * and retention day. Initialize reports an end left in the save, then opens a session; OnFrame
 * adds time while counting is on. Leaving the foreground writes a provisional end to the save.
 * Coming back either withdraws it or, after SessionTimeoutSec, reports it and opens the next
 * session. The pending values in SaveData thus carry an end from one launch to the next.
 */
#include "services/analytics/session_helper.h"

#include "foundation/device/device_performance_classifier.h"
#include "foundation/player_state/save_data.h"
#include "foundation/registry/kept_object.h"
#include "foundation/time/time_util.h"
#include "foundation/utils/common_utils.h"
#include "foundation/utils/saturate.h"
#include "platform/core/clock.h"
#include "platform/core/frame_time.h"
#include "platform/device/device.h"
#include "services/analytics/analytics_manager.h"

namespace zb {
namespace {

std::int64_t NowUnixSeconds() { return Clock::Current().UnixMilliseconds() / 1000; }

}  // namespace

void SessionHelper::Initialize() {
    _instance = CreateKept<SessionHelper>("SessionHelper");
    // The old end goes out before StartNewSession raises the session number and logs the new
    // start.
    FlushPendingSessionEndIfAny();
    _instance->StartNewSession();
}

int SessionHelper::GetSessionId() { return SaveData::SessionId(); }

int SessionHelper::GetDayId() { return _instance ? _instance->_currentDayId : 0; }

void SessionHelper::OnFrame() {
    if (_isActiveTimeCounting) _activeDurationSec += Time::UnscaledDeltaTime();
}

void SessionHelper::StartNewSession() {
    _activeDurationSec = 0;
    _paused = false;
    _isActiveTimeCounting = true;
    _lastFocusOutUnixSec = 0;
    // Raised before any event is logged, so GetSessionId already gives the new number while they
    // go out.
    SaveData::SetSessionId(SaturatingAdd(SaveData::SessionId(), 1));
    if (SaveData::SessionId() == 1) SendFirstSessionEvent();
    AnalyticsManager::LogEvent(AnalyticsEvents::SessionStart);
    CheckForRetention();
}

void SessionHelper::SendFirstSessionEvent() {
    AnalyticsManager::LogEvent(AnalyticsEvents::AppFirstOpen,
                               {{"utc_install_time_ms", Clock::Current().UnixMilliseconds()}});
    AnalyticsManager::LogEvent(AnalyticsEvents::UserInfo,
                               {{"platform", CommonUtils::GetPlatformString()},
                                {"device_name", Device::Info().model},
                                {"os_version", Device::Info().operatingSystem},
                                {"device_tier", ToString(DevicePerformanceClassifier::GetTier())}});
}

void SessionHelper::CheckForRetention() {
    const int today = TimeUtil::GetDayCountSinceEpoch();
    if (SaveData::InstallDay() < 0) SaveData::SetInstallDay(today);
    // Set before the early return, so GetDayId is right even when nothing is logged. An install on
    // day 20000 and a session on day 20003 give 3; a second session that day finds 3 saved and
    // logs nothing.
    _currentDayId = today - SaveData::InstallDay();
    if (SaveData::LastLoggedDayId() >= _currentDayId) return;
    SaveData::SetLastLoggedDayId(_currentDayId);
    AnalyticsManager::LogEvent(AnalyticsEvents::VuskRetention, {{"day_id", _currentDayId}});
}

// _paused lets the first of the focus and pause notices through and drops the repeat. Handlers run
// before the state changes: during OnResume, GetSessionId still gives the old session.
void SessionHelper::SetInForeground(bool inForeground) {
    if (inForeground && _paused) {
        OnResume.Invoke();
        ReturnFromBackground();
    } else if (!inForeground && !_paused) {
        OnPause.Invoke();
        LeaveForeground();
    }
}

void SessionHelper::LeaveForeground() {
    _paused = true;
    _isActiveTimeCounting = false;
    _lastFocusOutUnixSec = NowUnixSeconds();
    SaveData::SetPendingSessionId(SaveData::SessionId());
    SaveData::SetPendingSessionEndUnixSec(_lastFocusOutUnixSec);
    SaveData::SetPendingSessionActiveDurationSec(_activeDurationSec);
}

void SessionHelper::ReturnFromBackground() {
    _paused = false;
    _isActiveTimeCounting = true;
    if (_lastFocusOutUnixSec <= 0) return;
    // After 299 seconds away the session continues and _activeDurationSec goes on from where it
    // stood; after 300 it has ended.
    if (NowUnixSeconds() - _lastFocusOutUnixSec >= SessionTimeoutSec) {
        FlushPendingSessionEndIfAny();
        StartNewSession();
    } else if (SaveData::PendingSessionId() == SaveData::SessionId()) {
        // The session goes on, so its saved end must go, or a launch after a crash would report a
        // stale one.
        ClearPendingSessionEnd();
    }
}

void SessionHelper::FlushPendingSessionEndIfAny() {
    const std::int64_t endedAt = SaveData::PendingSessionEndUnixSec();
    if (endedAt <= 0) return;
    // The first two take the place of common parameters: the event belongs to the session that ended.
    AnalyticsParameters parameters;
    // Seconds become milliseconds by adding digits to the text: 1700000000 gives "1700000000000".
    parameters.Set({"orig_ts_ms", std::to_string(endedAt) + "000"});
    if (SaveData::PendingSessionId() > 0) parameters.Set({"session_id", SaveData::PendingSessionId()});
    parameters.Set({"session_length_sec", SaveData::PendingSessionActiveDurationSec()});
    AnalyticsManager::LogEvent(AnalyticsEvents::SessionEnd, std::move(parameters));
    // Without this the same end would be reported again.
    ClearPendingSessionEnd();
}

void SessionHelper::ClearPendingSessionEnd() {
    SaveData::SetPendingSessionId(0);
    SaveData::SetPendingSessionEndUnixSec(0);
    SaveData::SetPendingSessionActiveDurationSec(0);
}

}  // namespace zb
