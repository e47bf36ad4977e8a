#pragma once

#include <string>

namespace zb {

struct UserHelper {
    /// Made and saved at the first call, and never replaced.
    static std::string GetUserId();
};

}  // namespace zb
