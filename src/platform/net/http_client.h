#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace zb {

/// What the body of an answer may hold, by what it is. Past its limit a request stops at once.
struct BodyLimit {
    /// A JSON document of our services: the largest is the configuration, of a few kilobytes.
    static constexpr std::size_t Document = std::size_t{1} << 20;
    /// A level collection's archive: a few hundred levels take a few megabytes, unpacked.
    static constexpr std::size_t Archive = std::size_t{32} << 20;
};

struct HttpRequest {
    std::string url;
    /// Real time for the whole request, its body included.
    float timeoutSeconds = 30;
    /// Each as "Name: value".
    std::vector<std::string> headers;
    /// Makes it a POST.
    std::optional<std::string> body;
    /// Takes the body of a successful answer as it arrives, in place of HttpResponse::body. What it throws
    /// ends the request and comes out of Send.
    std::function<void(std::string_view block)> receiver;
    /// Bytes, whatever the status; the answers to errors too.
    std::size_t maxBodyBytes = BodyLimit::Document;
};

enum class HttpOutcome {
    /// A whole answer with a 2xx status.
    Success,
    ErrorStatus,
    NetworkError,
    TimedOut,
    Cancelled,
    /// The body would hold more than the request allows.
    TooLarge
};

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::NetworkError;
    /// 0 when no answer arrived.
    int status = 0;
    /// What went wrong, in words; empty on success.
    std::string error;
    std::string contentType;
    std::string body;

    bool Succeeded() const { return outcome == HttpOutcome::Success; }
    /// The body in UTF-8, whichever character set the answer declared, without a byte-order mark.
    std::string Text() const;
};

/// The process's one HTTP client. It keeps connections open between requests and always verifies
/// certificates, against the system's authorities and the "caFile" setting. Any thread may use it.
class HttpClient {
public:
    /// Blocks until the request is over.
    static HttpResponse Send(const HttpRequest& request, const std::stop_token& stop = {});

    /// The failure that Send gives at once for what is no WebAddress, which is what a service left
    /// empty in the settings leads to. Asking first saves a thread and keeps an offline launch repeatable.
    static std::optional<HttpResponse> Refusal(std::string_view url);
};

/// Percent-encodes everything but letters, digits and "-._~".
std::string EscapeUriComponent(std::string_view text);

}  // namespace zb
