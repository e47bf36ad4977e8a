#pragma once

#include "platform/storage/settings.h"

namespace zb {

/// The addresses of the pages on our web site.
struct WebPages {
    static std::string Privacy() { return Settings::Text("webSite") + "/privacy"; }
    static std::string Terms() { return Settings::Text("webSite") + "/termsofservice"; }
};

}  // namespace zb
