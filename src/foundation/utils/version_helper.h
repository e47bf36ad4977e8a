#pragma once

#include <string>
#include <string_view>

namespace zb {

class VersionHelper {
public:
    static constexpr std::string_view VersionResourcePath = "version";

    /// "unknown" if the resource is missing. Main thread only.
    static std::string GetVersion();

private:
    static inline std::string _cachedVersion;
};

}  // namespace zb
