/*
 * Logs an address to open even when no opener is set.
 */
#include "platform/engine/application.h"

#include "platform/core/log.h"

namespace zb {

void Application::OpenUrl(const std::string& url) {
    Log::Info("[Application] Opening {}", url);
    if (_urlOpener) _urlOpener(url);
}

}  // namespace zb
