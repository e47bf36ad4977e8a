/*
 * Looks up the link under a tap and opens the page that matches its id; a tap beside the links
 * does nothing, and other ids are only logged.
 */
#include "foundation/labels/text_link_handler.h"

#include "foundation/utils/web_pages.h"
#include "platform/core/log.h"
#include "platform/engine/application.h"

namespace zb {

void TextLinkHandler::OnPointerClick(const PointerEvent& event) {
    const auto link = text->LinkAt(event.position);
    if (!link) return;
    Log::Info("Clicked link: {}", *link);
    if (*link == "privacy") Application::OpenUrl(WebPages::Privacy());
    if (*link == "terms") Application::OpenUrl(WebPages::Terms());
}

}  // namespace zb
