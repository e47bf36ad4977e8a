/*
 * Decides whether a page of the end-game offer is shown: the offer itself always, the streak
 * warning only during a streak.
 */
#include "meta/popups/ego_content_item.h"

#include "gameplay/game_controller.h"

namespace zb {

bool EgoContentItem::ShouldShow() const {
    switch (contentType) {
        case EgoContentType::EndGameOffer: return true;
        case EgoContentType::StreakWarning:
            return ServiceLocator::Get<GameController>().GetActiveStreakCount() > 0;
    }
    return false;
}

}  // namespace zb
