/*
 * An HTTP or HTTPS server on the loopback address that gives prepared replies and notes each
 * request. The test's thread fills the replies and reads the requests, while the handlers run on
 * the server's threads, so both are guarded by one mutex. A reply can also come late, stall, break
 * off or go on without end, and Stop cuts such waits short before it joins the listener.
 */
#include "support/loopback_server.h"

#include <fmt/core.h>
#include <httplib.h>
#include <openssl/pem.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <utility>

// The packaged server library isn't instrumented, so ThreadSanitizer can't see the guards of its local
// statics and reports their first use. None of the game's code runs on the server's threads. This takes
// the place of the game's own list, so the graphics driver's line is repeated.
extern "C" const char* __tsan_default_suppressions() { return "race:libcpp-httplib.so\nrace:_dri.so\n"; }

namespace zb {
namespace {

// A key and a certificate made anew for each server, valid from an hour ago for two hours in all.
// The issuer is the subject itself, so a client accepts it only if it is given the certificate,
// which SaveCertificate writes out.
struct SelfSignedIdentity {
    SelfSignedIdentity() {
        X509* const x509 = certificate.get();
        X509_set_version(x509, X509_VERSION_3);
        X509_gmtime_adj(X509_getm_notBefore(x509), -3600);
        X509_gmtime_adj(X509_getm_notAfter(x509), 3600);
        X509_set_pubkey(x509, key.get());
        X509_NAME_add_entry_by_txt(X509_get_subject_name(x509), "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("loopback"), -1, -1, 0);
        X509_set_issuer_name(x509, X509_get_subject_name(x509));
        // Clients that connect to an IP address check it against this extension, not against the
        // common name.
        X509_EXTENSION* address = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
        X509_add_ext(x509, address, -1);
        X509_EXTENSION_free(address);
        // The signature covers the fields above, so it comes last.
        X509_sign(x509, key.get(), EVP_sha256());
    }

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), X509_free};
};

}  // namespace

struct LoopbackServer::State {
    // Looks up the whole target, query included, and answers 404 if nothing is prepared for it.
    // The reply is returned as a copy, so Serve can replace it while the old one is still being
    // sent.
    Reply Record(const httplib::Request& request) {
        const std::scoped_lock lock(mutex);
        requests.push_back({request.method, request.target, request.get_header_value("Content-Type"),
                            request.body, request.remote_port});
        const auto found = replies.find(request.target);
        return found != replies.end() ? found->second : Reply{.body = "not found", .status = 404};
    }

    // Waiting releases the mutex, so other requests go on meanwhile, and Stop ends the wait early.
    void WaitUnlessStopped(double seconds) {
        std::unique_lock lock(mutex);
        stopSignal.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return stopped; });
    }

    void Answer(const httplib::Request& request, httplib::Response& response) {
        const Reply reply = Record(request);
        WaitUnlessStopped(reply.delaySeconds);
        response.status = reply.status;
        if (reply.fault == Reply::None) {
            bytesSent += reply.body.size();
            return response.set_content(reply.body, reply.contentType);
        }
        if (reply.fault == Reply::Endless) return SendForEver(reply, response);
        // Announces the full length but writes only the first half: of "{}" a single byte.
        // Returning false then drops the connection, at once for a reply that is cut short, and
        // for a stalled one after 600 s or when the server stops.
        response.set_content_provider(reply.body.size(), reply.contentType,
                                      [this, reply](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          sink.write(reply.body.data(), reply.body.size() / 2);
                                          bytesSent += reply.body.size() / 2;
                                          if (reply.fault == Reply::Stall) WaitUnlessStopped(600);
                                          return false;
                                      });
    }

    void SendForEver(const Reply& reply, httplib::Response& response) {
        // 256 MiB, well above the 1 MiB and 32 MiB limits that the update tests expect. It ends
        // the sending if a client never hangs up.
        constexpr std::size_t Bound = std::size_t{256} << 20;
        response.set_chunked_content_provider(
            reply.contentType,
            [this, body = reply.body, sent = std::size_t{0}](std::size_t, httplib::DataSink& sink) mutable {
                if (sent >= Bound || !sink.write(body.data(), body.size())) return false;
                sent += body.size();
                bytesSent += body.size();
                // After the body itself, blocks of 64 KiB repeat its last byte, so "{" goes on as
                // 65,536 more braces a block. The body must not be empty, or there would be no
                // last byte.
                body.assign(65536, body.back());
                return true;
            });
    }

    SelfSignedIdentity identity;
    std::unique_ptr<httplib::Server> server;
    std::string url;
    std::thread listener;

    std::mutex mutex;
    std::condition_variable stopSignal;
    bool stopped = false;
    std::map<std::string, Reply> replies;
    std::vector<SeenRequest> requests;
    std::atomic<std::size_t> bytesSent = 0;
};

LoopbackServer::LoopbackServer(Scheme scheme) : _state(std::make_unique<State>()) {
    State& state = *_state;
    if (scheme == Https)
        state.server =
            std::make_unique<httplib::SSLServer>(state.identity.certificate.get(), state.identity.key.get());
    else
        state.server = std::make_unique<httplib::Server>();

    const auto answer = [&state](const auto& request, auto& response) { state.Answer(request, response); };
    // Stopping waits this long for the client's idle connections.
    state.server->Get(".*", answer).Post(".*", answer).set_keep_alive_timeout(1);
    // Binding comes before the thread starts, so the port the system picked is already in the
    // address when the constructor returns.
    state.url = fmt::format("{}://127.0.0.1:{}", scheme == Https ? "https" : "http",
                            state.server->bind_to_any_port("127.0.0.1"));
    state.listener = std::thread([&state] { state.server->listen_after_bind(); });
    while (!state.server->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() { Stop(); }

std::string LoopbackServer::Url(const std::string& target) const { return _state->url + target; }

void LoopbackServer::SaveCertificate(const Path& file) const {
    const std::unique_ptr<BIO, decltype(&BIO_free)> output(BIO_new_file(file.c_str(), "w"), BIO_free);
    PEM_write_bio_X509(output.get(), _state->identity.certificate.get());
}

std::string LoopbackServer::SettingsJson() const {
    return fmt::format(R"({{"storeHost": "{0}", "geoServiceBaseUrl": "{0}", "apiBaseUrl": "{0}"}})", Url());
}

void LoopbackServer::Serve(const std::string& target, Reply reply) {
    const std::scoped_lock lock(_state->mutex);
    _state->replies[target] = std::move(reply);
}

// The whole object path is one segment of the target, so its slashes are escaped: "levels/a b.zip"
// becomes "levels%2Fa%20b.zip". Only slashes and spaces are handled; other special characters stay
// as they are.
void LoopbackServer::ServeObject(const std::string& objectPath, Reply reply, const std::string& bucket) {
    std::string escaped;
    for (const char c : objectPath) escaped += c == '/' ? "%2F" : c == ' ' ? "%20" : std::string(1, c);
    Serve("/v0/b/" + bucket + "/o/" + escaped + "?alt=media", std::move(reply));
}

// Returns a copy made under the lock, so CountRequests can walk it while new requests come in.
std::vector<SeenRequest> LoopbackServer::Requests() const {
    const std::scoped_lock lock(_state->mutex);
    return _state->requests;
}

std::size_t LoopbackServer::BytesSent() const { return _state->bytesSent; }

int LoopbackServer::CountRequests(std::string_view partOfTarget) const {
    return static_cast<int>(std::ranges::count_if(Requests(), [&](const SeenRequest& request) {
        return request.target.find(partOfTarget) != std::string::npos;
    }));
}

// Can be called more than once: the destructor calls it again, and the exchanged flag makes that
// second call return.
void LoopbackServer::Stop() {
    {
        const std::scoped_lock lock(_state->mutex);
        if (std::exchange(_state->stopped, true)) return;
    }
    // Wakes the handlers that are holding back a reply. Without this the join could wait for a
    // stalled one for up to 600 s. The mutex is free again by now, as the handlers need it to wake
    // up.
    _state->stopSignal.notify_all();
    _state->server->stop();
    _state->listener.join();
}

}  // namespace zb
