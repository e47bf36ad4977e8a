#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"

namespace zb {

struct RichCharacter {
    char32_t code = 0;
    std::optional<Color> color;
    bool isUnderlined = false;
    /// An index into RichText::links.
    std::optional<std::size_t> link;
};

/// A label's text, taken apart into characters and what its tags say about them.
struct RichText {
    std::vector<RichCharacter> characters;
    std::vector<std::string> links;
    std::string plain;

    /// Anything that is not a known tag stays text. A byte that is not UTF-8 becomes a question mark.
    static RichText Parse(std::string_view text);
};

}  // namespace zb
