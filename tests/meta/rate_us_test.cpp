/*
 * Checks at which levels a review is asked for and that a broken review service does no more than
 * write to the log. The last test installs its own service and plays the answers by hand.
 */
#include "foundation/player_state/save_data.h"
#include "meta/review/rate_us_helper.h"
#include "platform/review/review_service.h"
#include "support/engine_test.h"

namespace zb {
namespace {

using RateUs = EngineTest;

/// Leaves the answer to the test, and fails at launching.
struct BrokenReviews final : ReviewService {
    void RequestReview(std::shared_ptr<ReviewRequestListener> listener) override {
        // Kept so that the test can answer when it likes, and more than once.
        waiting = std::move(listener);
    }
    void LaunchReview(const ReviewInfo&) override { throw std::runtime_error("no window"); }

    std::shared_ptr<ReviewRequestListener> waiting;
};

TEST_F(RateUs, MilestonesAreEveryFiftiethLevelFrom22) {
    for (const int level : {22, 72, 122}) EXPECT_TRUE(RateUsHelper::IsRateUsLevel(level)) << level;
    // -28 is 22 - 50, so a bare check that (level - 22) % 50 is 0 would let it through.
    for (const int level : {-28, 21, 71, 73, 100}) EXPECT_FALSE(RateUsHelper::IsRateUsLevel(level)) << level;
}

TEST_F(RateUs, AMissingServiceIsLoggedAndUsesTheMilestoneUp) {
    SaveData::SetLevel(72);
    RateUsHelper::TryShowRateUs();
    RateUsHelper::TryShowRateUs();
    // Two attempts but one error: the first uses the milestone up although its request failed.
    EXPECT_EQ(log.Count(LogLevel::Error, "[RateUs] Android review request failed: "), 1);
}

TEST_F(RateUs, ARefusalLaunchesNothingAndAFailedLaunchIsOnlyLogged) {
    ReviewService::Install(std::make_unique<BrokenReviews>());
    RateUsHelper::RequestReview();
    const auto listener = static_cast<BrokenReviews&>(ReviewService::Current()).waiting;

    // A refusal logs nothing. The answer after it reaches LaunchReview, whose exception must end
    // in the log.
    listener->OnComplete(std::nullopt);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    listener->OnComplete(ReviewInfo{});
    EXPECT_TRUE(log.Has(LogLevel::Error, "[RateUs] "));
}

}  // namespace
}  // namespace zb
