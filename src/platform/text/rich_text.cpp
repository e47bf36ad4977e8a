/*
 * Splits tagged UTF-8 text into characters in one pass from front to back. `next` holds the
 * current look: a known tag changes it, and each character takes a copy. Each turn removes at
 * least one byte, so the loop ends on malformed input too.
 */
#include "platform/text/rich_text.h"

#include <bit>
#include <charconv>

namespace zb {
namespace {

struct Decoded {
    char32_t code;
    std::size_t length;
};

// Needs at least one byte. The lead byte's leading ones give the length: 0xE2 has three. A single
// one marks a continuation byte, which cannot come first.
std::optional<Decoded> DecodeUtf8(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) return Decoded{lead, 1};
    if (length == 1 || length > 4 || length > text.size()) return std::nullopt;

    // Keeps the lead byte's payload. For E2 82 AC that is 2, then 0x82, then 0x20AC.
    char32_t code = lead & (0x7fu >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xc0) != 0x80) return std::nullopt;
        code = code << 6 | static_cast<char32_t>(byte & 0x3f);
    }
    return Decoded{code, length};
}

std::optional<Color> ParseColor(std::string_view digits) {
    std::uint32_t rgb = 0;
    const char* end = digits.data() + digits.size();
    // A stray character stops from_chars before `end`, so only six hex digits pass.
    if (digits.size() != 6 || std::from_chars(digits.data(), end, rgb, 16).ptr != end) return std::nullopt;
    return Color::Hex(rgb);
}

/// Changes the look of the characters to come; false if `tag` is none of ours.
bool ApplyTag(std::string_view tag, RichCharacter& look, std::vector<std::string>& links) {
    constexpr std::string_view ColorTag = "color=#";
    constexpr std::string_view LinkTag = "link=\"";
    if (tag == "u" || tag == "/u") {
        look.isUnderlined = tag == "u";
    } else if (tag == "/color") {
        // There is no stack: closing an inner colour returns to the label's own, not to the outer
        // tag's.
        look.color.reset();
    } else if (tag == "/link") {
        look.link.reset();
    } else if (tag.starts_with(ColorTag) && ParseColor(tag.substr(ColorTag.size()))) {
        look.color = ParseColor(tag.substr(ColorTag.size()));
    } else if (tag.starts_with(LinkTag) && tag.size() > LinkTag.size() && tag.ends_with('"')) {
        look.link = links.size();
        links.emplace_back(tag.substr(LinkTag.size(), tag.size() - LinkTag.size() - 1));
    } else {
        return false;
    }
    return true;
}

}  // namespace

RichText RichText::Parse(std::string_view text) {
    RichText rich;
    RichCharacter next;
    while (!text.empty()) {
        const std::size_t tagEnd = text.front() == '<' ? text.find('>') : text.npos;
        if (tagEnd != text.npos && ApplyTag(text.substr(1, tagEnd - 1), next, rich.links)) {
            text.remove_prefix(tagEnd + 1);
            continue;
        }
        // After an unknown tag only its `<` is taken as text, so in `a < b <u>c` the real tag is
        // still found.
        const auto decoded = DecodeUtf8(text);
        next.code = decoded ? decoded->code : U'?';
        rich.characters.push_back(next);
        rich.plain += decoded ? text.substr(0, decoded->length) : "?";
        text.remove_prefix(decoded ? decoded->length : 1);
    }
    return rich;
}

}  // namespace zb
