#pragma once

#include "platform/core/log.h"
#include "platform/review/review_service.h"

namespace zb {

/// The desktop has no store to rate the game in: every request is granted, and the dialog is a log line.
class SandboxReviewService final : public ReviewService {
public:
    void RequestReview(std::shared_ptr<ReviewRequestListener> listener) override {
        listener->OnComplete(ReviewInfo{"sandbox"});
    }
    void LaunchReview(const ReviewInfo&) override { Log::Info("[Review] Sandbox: review requested."); }
};

}  // namespace zb
