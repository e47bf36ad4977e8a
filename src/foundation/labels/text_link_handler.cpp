#include "foundation/labels/text_link_handler.h"

#include "platform/core/log.h"
#include "platform/engine/application.h"
#include "platform/storage/settings.h"

namespace zb {

void TextLinkHandler::OnPointerClick(const PointerEvent& event) {
    const auto link = text->LinkAt(event.position);
    if (!link) return;
    Log::Info("Clicked link: {}", *link);
    if (*link == "privacy") Application::OpenUrl(Settings::Text("webSite") + "/privacy");
    if (*link == "terms") Application::OpenUrl(Settings::Text("webSite") + "/termsofservice");
}

}  // namespace zb
