/*
 * Accepts an address by its scheme alone, compared without regard to case, and by there being
 * something after it.
 */
#include "platform/net/web_address.h"

#include <algorithm>
#include <cctype>

namespace zb {
namespace {

bool StartsWithScheme(std::string_view address, std::string_view scheme) {
    const auto sameLetter = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    return address.size() > scheme.size() &&
           std::ranges::equal(address.substr(0, scheme.size()), scheme, sameLetter);
}

}  // namespace

bool WebAddress::IsValid(std::string_view address) {
    return StartsWithScheme(address, "http://") || IsSecure(address);
}

bool WebAddress::IsSecure(std::string_view address) { return StartsWithScheme(address, "https://"); }

}  // namespace zb
