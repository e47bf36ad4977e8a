/*
 * Fills one leaderboard row from its data and gives the first three ranks a badge.
 */
#include "meta/menu/leaderboard_item.h"

#include "platform/text/label.h"
#include "platform/ui/image.h"

namespace zb {

namespace {
constexpr int LastRankWithBadge = 3;
}

void LeaderboardItem::Prepare(const LeaderboardDataItem& dataItem) {
    usernameText->SetText(dataItem.username);
    levelText->SetText(std::to_string(dataItem.level));
    rankText->SetText(std::to_string(dataItem.rank));

    const bool hasBadge = dataItem.rank <= LastRankWithBadge;
    badgeGO->SetActive(hasBadge);
    // Rank 1 takes sprite 0. With only two sprites, rank 3 is clamped to 2 and takes sprite 1.
    if (hasBadge)
        badgeImage->SetSprite(
            badgeSprites[std::clamp<std::ptrdiff_t>(dataItem.rank, 1, std::ssize(badgeSprites)) - 1]);
}

}  // namespace zb
