#pragma once

#include <string_view>

namespace zb {

/// The one rule for the addresses of the game's services, which the settings check and the HTTP client
/// keeps to: "http://" or "https://", the scheme in any case, and something after it.
class WebAddress {
public:
    static bool IsValid(std::string_view address);
    /// Whether it is valid and asks for https.
    static bool IsSecure(std::string_view address);
};

}  // namespace zb
