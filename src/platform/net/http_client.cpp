/*
 * Sends HTTP requests through libcurl and turns what becomes of them into an HttpResponse. Send
 * refuses an unusable address, borrows a set of connections, prepares a Transfer and blocks until
 * it ends or is stopped; Finish then picks the outcome. Threads share the pool of idle sets behind
 * a mutex, but a borrowed set belongs to one request until it is returned. Failures of the
 * transfer come back as outcomes, while an exception from the request's receiver is thrown on to
 * the caller.
 */
#include "platform/net/http_client.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <exception>
#include <memory>
#include <mutex>

#include "platform/core/log.h"
#include "platform/net/web_address.h"
#include "platform/storage/settings.h"

namespace zb {
namespace {

constexpr long BlockSize = 65536;
constexpr long MaxRedirects = 10;

// Lets unique_ptr release a C library's object with that library's own function; a null pointer is
// never passed to it.
template <auto Free>
struct FreeWith {
    void operator()(auto* resource) const { Free(resource); }
};

/// Open connections. One thread at a time may use a set, so a request borrows the one that was returned
/// last, and only requests that overlap make more.
class BorrowedConnections {
public:
    BorrowedConnections() {
        Pool& pool = ThePool();
        const std::scoped_lock lock(pool.mutex);
        if (pool.idle.empty()) pool.idle.push_back(curl_multi_init());
        _set = pool.idle.back();
        pool.idle.pop_back();
    }
    ~BorrowedConnections() {
        Pool& pool = ThePool();
        const std::scoped_lock lock(pool.mutex);
        pool.idle.push_back(_set);
    }
    BorrowedConnections(const BorrowedConnections&) = delete;
    BorrowedConnections& operator=(const BorrowedConnections&) = delete;

    /// Runs the transfer to its end; nothing if it was stopped first.
    std::optional<CURLcode> Run(CURL* transfer, const std::stop_token& stop) {
        // A stop may come from another thread while this one waits in curl_multi_poll; the wake-up
        // ends the wait at once. If the stop came earlier, the loop below doesn't start and the
        // result stays empty.
        const std::stop_callback wakeUp(stop, [this] { curl_multi_wakeup(_set); });
        std::optional<CURLcode> result;
        if (curl_multi_add_handle(_set, transfer) != CURLM_OK) return CURLE_FAILED_INIT;
        while (!result && !stop.stop_requested()) result = Advance();
        // A stopped transfer is still attached here, and its handle must leave the set before
        // either is used again or freed.
        curl_multi_remove_handle(_set, transfer);
        return result;
    }

private:
    struct Pool {
        // Runs once, before the first set is made, because ThePool builds its static object only
        // at the first call.
        Pool() { curl_global_init(CURL_GLOBAL_DEFAULT); }
        std::mutex mutex;
        std::vector<CURLM*> idle;
    };

    /// Never destroyed: closing connections politely could hold up the program's exit.
    static Pool& ThePool() {
        static Pool& pool = *new Pool;
        return pool;
    }

    std::optional<CURLcode> Advance() {
        int count = 0;
        if (curl_multi_perform(_set, &count) != CURLM_OK) return CURLE_FAILED_INIT;
        // The set holds a single transfer, so a finished message can only be about that one.
        if (const CURLMsg* done = curl_multi_info_read(_set, &count)) return done->data.result;
        // The second is just an upper bound: network activity, libcurl's own timers or a wake-up
        // end the wait sooner.
        if (curl_multi_poll(_set, nullptr, 0, 1000, nullptr) != CURLM_OK) return CURLE_FAILED_INIT;
        return std::nullopt;
    }

    CURLM* _set;
};

// One request's libcurl handle with all that it points to. libcurl keeps the addresses of this
// object, its error text and the request's body, so it can't be copied, and the request must
// outlive it.
class Transfer {
public:
    explicit Transfer(const HttpRequest& request) : _request(request) {
        Set(CURLOPT_URL, request.url.c_str());
        // The library takes 0 for no limit at all.
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::clamp(request.timeoutSeconds * 1000.0, 1.0, 2e9)));
        // Otherwise libcurl may use signals for its timeouts, which suits no program with several
        // threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // Don't wait for a name lookup that has been given up on.
        Set(CURLOPT_BUFFERSIZE, BlockSize);
        // An answer that declares its length fails before its body; Receive counts the others.
        Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
        Set(CURLOPT_ERRORBUFFER, _errorText.data());
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        SetTrust();
        SetContent();
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* Native() const { return _handle.get(); }

    HttpResponse Finish(std::optional<CURLcode> result) {
        // Comes first, since libcurl knows the receiver's exception only as a failed write.
        if (_receiverError) std::rethrow_exception(_receiverError);
        _response.status = Status();
        const char* contentType = nullptr;
        curl_easy_getinfo(Native(), CURLINFO_CONTENT_TYPE, &contentType);
        if (contentType) _response.contentType = contentType;

        if (!result) return Ended(HttpOutcome::Cancelled, "The request was cancelled.");
        // Receive stops an oversized answer with a write error, so this has to be tested before
        // the general failure below.
        if (_tooLarge || *result == CURLE_FILESIZE_EXCEEDED)
            return Ended(HttpOutcome::TooLarge,
                         fmt::format("The answer is larger than {}.", Log::Size(_request.maxBodyBytes)));
        if (*result != CURLE_OK)
            return Ended(
                *result == CURLE_OPERATION_TIMEDOUT ? HttpOutcome::TimedOut : HttpOutcome::NetworkError,
                _errorText[0] ? _errorText.data() : curl_easy_strerror(*result));
        if (!HasSuccessStatus())
            return Ended(HttpOutcome::ErrorStatus,
                         fmt::format("The server answered with status {}.", Status()));
        return Ended(HttpOutcome::Success, {});
    }

private:
    // The option goes through a variadic C function that converts nothing, so the value must
    // already have the type libcurl expects; hence 1L and the casts to curl_off_t.
    void Set(CURLoption option, auto value) { curl_easy_setopt(Native(), option, value); }

    void SetTrust() {
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MaxRedirects);
        // A request that starts out encrypted can't be redirected to plain http.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, WebAddress::IsSecure(_request.url) ? "https" : "http,https");
        // This takes the place of the system's bundle only; its folder of authorities is still searched.
        if (const std::string caFile = Settings::Text("caFile"); !caFile.empty())
            Set(CURLOPT_CAINFO, caFile.c_str());
    }

    void SetContent() {
        for (const std::string& header : _request.headers)
            _headers.reset(curl_slist_append(_headers.release(), header.c_str()));
        Set(CURLOPT_HTTPHEADER, _headers.get());
        if (!_request.body) return;
        // The explicit size lets the body contain zero bytes. libcurl doesn't copy the body, and
        // setting it makes the request a POST.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body->size()));
        Set(CURLOPT_POSTFIELDS, _request.body->data());
    }

    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        // Subtracting can't wrap, as the count never passes the limit. With a limit of 100 and 90
        // received, a block of 10 is taken and one of 11 refused.
        if (size > self._request.maxBodyBytes - self._received) {
            self._tooLarge = true;
            return CURL_WRITEFUNC_ERROR;
        }
        self._received += size;
        try {
            // The receiver gets only the body of a 2xx answer; an error's body is collected in the
            // response instead.
            if (self._request.receiver && self.HasSuccessStatus())
                self._request.receiver({data, size});
            else
                self._response.body.append(data, size);
            return size;
        } catch (...) {
            // An exception must not travel through libcurl's C code, so it is kept for Finish.
            self._receiverError = std::current_exception();
            return CURL_WRITEFUNC_ERROR;
        }
    }

    int Status() const {
        long status = 0;
        curl_easy_getinfo(Native(), CURLINFO_RESPONSE_CODE, &status);
        return static_cast<int>(status);
    }
    bool HasSuccessStatus() const { return Status() / 100 == 2; }

    // Moves the response out, so a Transfer can be finished only once.
    HttpResponse Ended(HttpOutcome outcome, std::string error) {
        _response.outcome = outcome;
        _response.error = std::move(error);
        return std::move(_response);
    }

    const HttpRequest& _request;
    HttpResponse _response;
    std::exception_ptr _receiverError;
    std::size_t _received = 0;
    bool _tooLarge = false;
    std::array<char, CURL_ERROR_SIZE> _errorText{};
    std::unique_ptr<curl_slist, FreeWith<curl_slist_free_all>> _headers;
    // Declared last and so destroyed first, while the headers and the error text it refers to
    // still exist.
    std::unique_ptr<CURL, FreeWith<curl_easy_cleanup>> _handle{curl_easy_init()};
};

}  // namespace

HttpResponse HttpClient::Send(const HttpRequest& request, const std::stop_token& stop) {
    if (auto refusal = Refusal(request.url)) return *refusal;
    // Must come before the transfer: the pool sets libcurl up before the first handle is made, and
    // on return the handle is gone before another thread can borrow the set.
    BorrowedConnections connections;
    Transfer transfer(request);
    return transfer.Finish(connections.Run(transfer.Native(), stop));
}

std::optional<HttpResponse> HttpClient::Refusal(std::string_view url) {
    if (WebAddress::IsValid(url)) return std::nullopt;
    return HttpResponse{.outcome = HttpOutcome::NetworkError, .error = "The service has no address."};
}

std::string EscapeUriComponent(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        // The test for ASCII keeps the C locale's idea of letters out of it: a space becomes %20,
        // and each byte of a UTF-8 "é" is escaped, giving %C3%A9.
        if ((byte < 0x80 && std::isalnum(byte)) || std::string_view("-._~").find(character) != text.npos)
            escaped += character;
        else
            escaped += fmt::format("%{:02X}", byte);
    }
    return escaped;
}

}  // namespace zb
