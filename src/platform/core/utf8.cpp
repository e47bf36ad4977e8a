#include "platform/core/utf8.h"

namespace zb {

std::size_t Utf8::CharacterLength(std::string_view text) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    // Of each lead byte, the length and the range of the byte after it, which rules out overlong forms,
    // surrogates and what lies past U+10FFFF.
    struct Form {
        unsigned char first, last;
        std::size_t length;
        unsigned char secondLeast, secondMost;
    };
    constexpr Form Forms[] = {{0xC2, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF},
                              {0xE1, 0xEC, 3, 0x80, 0xBF}, {0xED, 0xED, 3, 0x80, 0x9F},
                              {0xEE, 0xEF, 3, 0x80, 0xBF}, {0xF0, 0xF0, 4, 0x90, 0xBF},
                              {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F}};
    for (const Form& form : Forms) {
        if (lead < form.first || lead > form.last) continue;
        if (text.size() < form.length || byte(1) < form.secondLeast || byte(1) > form.secondMost) return 0;
        for (std::size_t at = 2; at < form.length; ++at)
            if ((byte(at) & 0xC0) != 0x80) return 0;
        return form.length;
    }
    return 0;
}

bool Utf8::IsValid(std::string_view text) {
    while (!text.empty()) {
        const std::size_t length = CharacterLength(text);
        if (length == 0) return false;
        text.remove_prefix(length);
    }
    return true;
}

}  // namespace zb
