#pragma once

#include <functional>
#include <string>

#include "platform/core/log.h"
#include "platform/net/http_client.h"
#include "platform/storage/json.h"

// What the clients of our own JSON services have in common.
namespace zb {

inline constexpr const char* JsonContentTypeHeader = "Content-Type: application/json";

// The texts given to `onError` quote the body only as an excerpt, since a caller may well log them.

inline std::string DescribeHttpFailure(const HttpResponse& response, const std::string& body) {
    return "HTTP " + std::to_string(response.status) + " - " + response.error +
           " - Body: " + Log::Excerpt(body);
}

/// Gives a successful answer's body to `onOk` as a record; the text "null" is an empty record, and an
/// empty body is no record at all. If either the reading or `onOk` throws, `onError` hears of it. Both may
/// be empty.
template <class Answer>
void DeliverJson(const std::string& body, const std::function<void(const Answer&)>& onOk,
                 const std::function<void(const std::string&)>& onError) {
    try {
        const Answer answer = ParseRecord<Answer>(body).value_or(Answer());
        if (onOk) onOk(answer);
    } catch (const std::exception&) {
        if (onError) onError("Failed to parse JSON. Body: " + Log::Excerpt(body));
    }
}

}  // namespace zb
