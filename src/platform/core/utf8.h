#pragma once

#include <cstddef>
#include <string_view>

namespace zb {

/// Well-formed UTF-8: no overlong form, no surrogate, nothing past U+10FFFF. This is what the JSON writer
/// keeps as it is and what the log lets through.
struct Utf8 {
    /// The bytes of the character that `text` begins with; 0 if it begins with none. `text` is not empty.
    static std::size_t CharacterLength(std::string_view text);
    static bool IsValid(std::string_view text);
};

}  // namespace zb
