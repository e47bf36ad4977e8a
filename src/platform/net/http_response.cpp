/*
 * Turns the body of an answer into UTF-8 text. The character set is read from the content type and
 * iconv does the conversion; where that fails, the bytes are handed over as they came.
 */
#include <iconv.h>

#include <algorithm>
#include <cctype>

#include "platform/net/http_client.h"
#include "platform/storage/files.h"

namespace zb {
namespace {

/// In lower case; empty if the type names none.
std::string CharsetOf(std::string contentType) {
    constexpr std::string_view Key = "charset=";
    std::ranges::transform(contentType, contentType.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::size_t key = contentType.find(Key);
    if (key == std::string::npos) return {};
    std::string charset = contentType.substr(key + Key.size());
    std::erase(charset, '"');
    // The name ends at the first character that can't be part of one: "text/html;
    // charset=ISO-8859-1; a=b" gives "iso-8859-1".
    return charset.substr(0, charset.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-_"));
}

/// Nothing if the character set is unknown, or the bytes aren't in it.
std::optional<std::string> ToUtf8(std::string bytes, const std::string& charset) {
    const iconv_t converter = iconv_open("UTF-8", charset.c_str());
    if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    // UTF-8 takes at most four bytes for a character. What stays unused is counted in `room` and
    // cut off below.
    std::string text(bytes.size() * 4, '\0');
    char* from = bytes.data();
    char* to = text.data();
    std::size_t unread = bytes.size(), room = text.size();
    iconv(converter, &from, &unread, &to, &room);
    iconv_close(converter);
    // iconv stops at the first sequence that is invalid or cut short, and leaves it unread.
    if (unread > 0) return std::nullopt;
    text.resize(text.size() - room);
    return text;
}

}  // namespace

std::string HttpResponse::Text() const {
    const std::string charset = CharsetOf(contentType);
    std::string text = charset.empty() || charset == "utf-8" ? body : ToUtf8(body, charset).value_or(body);
    if (text.starts_with(ByteOrderMark)) text.erase(0, ByteOrderMark.size());
    return text;
}

}  // namespace zb
