#pragma once

namespace zb {

/// Asks the platform for its rating dialog at milestone levels, once each, whatever comes of it.
class RateUsHelper {
public:
    static constexpr int FirstRateUsLevel = 22;
    static constexpr int RateUsLevelInterval = 50;

    /// Called on every entry to the menu.
    static void TryShowRateUs();

    static bool IsRateUsLevel(int level);
    static bool HasSeenRateUsForLevel(int level);
    static bool ShouldShowRateUs(int level);
    static void MarkRateUsShown(int level);

    static void RequestReview() { RequestAndroidReview(); }
    /// Failures are logged and go no further.
    static void RequestAndroidReview();

private:
    class OnCompleteListenerProxy;
};

}  // namespace zb
