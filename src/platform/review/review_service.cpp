/*
 * Holds the one service for the whole program; Get throws until one is installed, and installing
 * another replaces it.
 */
#include "platform/review/review_service.h"

#include <stdexcept>

namespace zb {

namespace {
std::shared_ptr<ReviewService> installed;
}

void ReviewService::Install(std::shared_ptr<ReviewService> service) { installed = std::move(service); }

std::shared_ptr<ReviewService> ReviewService::Get() {
    if (!installed) throw std::runtime_error("No review service is available.");
    return installed;
}

}  // namespace zb
