#pragma once

#include <cstdint>

#include "foundation/registry/service_locator.h"
#include "platform/core/event.h"

namespace zb {

/// Hears the engine's focus and pause notices as one, and leaves the name OnPause to the derived class.
class ForegroundService : public ServiceBehaviour {
private:
    virtual void SetInForeground(bool inForeground) = 0;

    void OnFocus(bool hasFocus) final { SetInForeground(hasFocus); }
    void OnPause(bool paused) final { SetInForeground(!paused); }
};

/// Counts and reports the player's sessions. Nobody knows that a session is over when the game leaves the
/// foreground, so its end is saved then and reported at the next launch or after a long absence.
class SessionHelper final : public ForegroundService {
public:
    static constexpr std::int64_t SessionTimeoutSec = 300;

    /// Each is raised once when the game leaves the foreground, or comes back.
    static inline Event<> OnPause, OnResume;

    static void Initialize();
    /// 1 during the first session.
    static int GetSessionId();
    /// Days since the install, as of this session's start.
    static int GetDayId();

private:
    void OnFrame() override;
    void SetInForeground(bool inForeground) override;

    void StartNewSession();
    void CheckForRetention();
    void LeaveForeground();
    void ReturnFromBackground();

    static void SendFirstSessionEvent();
    static void FlushPendingSessionEndIfAny();
    static void ClearPendingSessionEnd();

    static inline Handle<SessionHelper> _instance;

    bool _paused = false;
    bool _isActiveTimeCounting = false;
    float _activeDurationSec = 0;
    std::int64_t _lastFocusOutUnixSec = 0;
    int _currentDayId = 0;
};

}  // namespace zb
