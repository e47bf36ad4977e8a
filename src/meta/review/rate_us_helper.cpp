/*
 * Checks whether the player's level is a rating milestone and, if so, makes a two-step request:
 * ask the platform for a ReviewInfo, then launch the dialog with it. The second step runs in a
 * listener that the platform calls back, outside the try block that started the request.
 */
#include "meta/review/rate_us_helper.h"

#include <functional>

#include "foundation/player_state/save_data.h"
#include "platform/core/log.h"
#include "platform/review/review_service.h"

namespace zb {

/// May be called on a platform thread, so its action must leave the game's state alone.
class RateUsHelper::OnCompleteListenerProxy final : public ReviewRequestListener {
public:
    using Completion = std::function<void(const std::optional<ReviewInfo>&)>;

    explicit OnCompleteListenerProxy(Completion onComplete) : _onComplete(std::move(onComplete)) {}

    void OnComplete(const std::optional<ReviewInfo>& result) override {
        // Catches here because the caller is the platform, and RequestAndroidReview may have
        // returned long before.
        try {
            _onComplete(result);
        } catch (const std::exception& error) {
            Log::Error("[RateUs] Android review launch failed: {}", error.what());
        }
    }

private:
    Completion _onComplete;
};

void RateUsHelper::TryShowRateUs() {
    const int level = SaveData::Level();
    if (!ShouldShowRateUs(level)) return;
    // Recorded before the request, so a failed one is not repeated at the next menu entry on the
    // same level.
    MarkRateUsShown(level);
    RequestAndroidReview();
}

bool RateUsHelper::IsRateUsLevel(int level) {
    // True for 22, 72, 122 and so on. The lower bound matters: -28 would also leave a remainder of
    // 0.
    return level >= FirstRateUsLevel && (level - FirstRateUsLevel) % RateUsLevelInterval == 0;
}

bool RateUsHelper::HasSeenRateUsForLevel(int level) { return level == SaveData::RateUsLastShownLevel(); }

bool RateUsHelper::ShouldShowRateUs(int level) {
    return IsRateUsLevel(level) && !HasSeenRateUsForLevel(level);
}

void RateUsHelper::MarkRateUsShown(int level) { SaveData::SetRateUsLastShownLevel(level); }

void RateUsHelper::RequestAndroidReview() {
    try {
        ReviewService& service = ReviewService::Current();
        service.RequestReview(std::make_shared<OnCompleteListenerProxy>([&service](const auto& info) {
            // Without an info there is nothing to launch, and the request ends silently.
            if (info) service.LaunchReview(*info);
        }));
    } catch (const std::exception& error) {
        Log::Error("[RateUs] Android review request failed: {}", error.what());
    }
}

}  // namespace zb
