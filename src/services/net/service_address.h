#pragma once

#include <string_view>

#include "platform/core/log.h"

namespace zb {

/// How a failed request to a service is logged. A service left without an address in the settings, as they
/// ship, is no fault: it only keeps the game offline.
inline LogLevel FailureLevel(std::string_view serviceAddress) {
    return serviceAddress.empty() ? LogLevel::Info : LogLevel::Warning;
}

}  // namespace zb
