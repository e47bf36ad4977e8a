/*
 * Reads the version text, trims it and caches it. An empty cache means not loaded yet; "unknown"
 * is cached too, so a missing resource is logged once.
 */
#include "foundation/utils/version_helper.h"

#include "foundation/utils/text_utils.h"
#include "platform/core/log.h"
#include "platform/storage/resources.h"

namespace zb {

std::string VersionHelper::GetVersion() {
    if (_cachedVersion.empty()) {
        const auto text = Resources::LoadText(VersionResourcePath);
        if (!text) Log::Error("VersionHelper: version.txt not found in Resources.");
        _cachedVersion = text ? Trim(*text) : "unknown";
    }
    return _cachedVersion;
}

}  // namespace zb
