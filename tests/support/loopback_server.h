#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/storage/files.h"

namespace zb {

struct Reply {
    enum Fault {
        None,
        /// The headers and half of the body, then silence.
        Stall,
        /// The headers and half of the body, then the connection closes.
        CutShort,
        /// The headers with no length, the body, then its last byte over and over until the client gives up
        /// (or 256 MiB have gone).
        Endless
    };

    std::string body;
    int status = 200;
    Fault fault = None;
    std::string contentType = "application/json";
    double delaySeconds = 0;
};

struct SeenRequest {
    std::string method, target, contentType, body;
    /// The same for requests that shared a connection.
    int clientPort;
};

/// A real HTTP server on 127.0.0.1. What it hasn't been told to serve is a 404.
class LoopbackServer {
public:
    enum Scheme { Http, Https };

    explicit LoopbackServer(Scheme scheme = Http);
    ~LoopbackServer();

    /// Scheme, host and port, followed by `target`.
    std::string Url(const std::string& target = {}) const;
    /// Writes the server's self-signed certificate, for the "caFile" setting.
    void SaveCertificate(const Path& file) const;
    /// Settings that point every service here, as a JSON object.
    std::string SettingsJson() const;

    /// `target` is matched as the client sends it: escaped, and with its query.
    void Serve(const std::string& target, Reply reply);
    /// Serves an object of the cloud file store.
    void ServeObject(const std::string& objectPath, Reply reply, const std::string& bucket = "zumbleroo");

    std::vector<SeenRequest> Requests() const;
    /// The bytes of every body that the server has sent, whole or not.
    std::size_t BytesSent() const;
    int CountRequests(std::string_view partOfTarget) const;

    /// Connections are refused from here on.
    void Stop();

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace zb
