#pragma once

#include <functional>
#include <string>

#include "platform/net/http_client.h"
#include "platform/storage/json.h"

// What the clients of our own JSON services have in common.
namespace zb {

inline constexpr const char* JsonContentTypeHeader = "Content-Type: application/json";

inline std::string DescribeHttpFailure(const HttpResponse& response, const std::string& body) {
    return "HTTP " + std::to_string(response.status) + " - " + response.error + " - Body: " + body;
}

/// Gives a successful answer's body to `onOk` as a record; an empty body is an empty record. If either the
/// reading or `onOk` throws, `onError` hears of it. Both may be empty.
template <class Answer>
void DeliverJson(const std::string& body, const std::function<void(const Answer&)>& onOk,
                 const std::function<void(const std::string&)>& onError) {
    try {
        const Answer answer = body.empty() ? Answer() : ParseRecord<Answer>(body).value_or(Answer());
        if (onOk) onOk(answer);
    } catch (const std::exception&) {
        if (onError) onError("Failed to parse JSON. Body: " + body);
    }
}

}  // namespace zb
