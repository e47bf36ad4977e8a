#include "app/back_ends.h"

#include "platform/review/sandbox_review_service.h"

namespace zb {

void InstallBackEnds() { ReviewService::Install(std::make_shared<SandboxReviewService>()); }

}  // namespace zb
