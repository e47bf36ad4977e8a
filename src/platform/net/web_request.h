#pragma once

#include "platform/net/http_client.h"
#include "platform/tasks/task.h"

namespace zb {

/// A request in flight, for a routine to poll. Dropping it abandons the request.
class WebRequest {
public:
    explicit WebRequest(HttpRequest request) : _refusal(HttpClient::Refusal(request.url)) {
        if (_refusal) return;
        _task = Task<HttpResponse>::Run([request = std::move(request)](const std::stop_token& stop) {
            return HttpClient::Send(request, stop);
        });
    }
    ~WebRequest() {
        if (_task) _task->Cancel();
    }
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    bool IsDone() const { return !_task || _task->IsCompleted(); }
    /// Blocks until it is done.
    const HttpResponse& Response() const { return _task ? _task->Result() : *_refusal; }

private:
    std::optional<HttpResponse> _refusal;
    std::optional<Task<HttpResponse>> _task;
};

}  // namespace zb
