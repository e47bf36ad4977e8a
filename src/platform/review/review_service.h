#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/back_end.h"

namespace zb {

/// What the platform hands out to allow one showing of its rating dialog.
struct ReviewInfo {
    std::string token;
};

class ReviewRequestListener {
public:
    virtual ~ReviewRequestListener() = default;
    /// Any thread. Empty if the platform refused.
    virtual void OnComplete(const std::optional<ReviewInfo>& result) = 0;
};

/// The platform's in-app review. Whether the player sees a dialog is the platform's decision.
class ReviewService : public BackEnd<ReviewService> {
public:
    virtual void RequestReview(std::shared_ptr<ReviewRequestListener> listener) = 0;
    /// Any thread: the service moves to its interface thread by itself.
    virtual void LaunchReview(const ReviewInfo& info) = 0;
};

}  // namespace zb
