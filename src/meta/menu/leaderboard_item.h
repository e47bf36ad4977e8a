/*
 * Holds the entries of a leaderboard and the component that displays one of them as a row.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/scene_object.h"

namespace zb {

class Image;
class Label;

// The rank counts from 1, as the choice of the badge expects.
struct LeaderboardDataItem {
    int rank = 0;
    std::string username;
    int level = 0;
};

struct LeaderboardData {
    std::vector<LeaderboardDataItem> data;
};

/// One row of the leaderboard.
class LeaderboardItem final : public Component {
public:
    /// For the ranks 1 to 3.
    std::vector<Sprite> badgeSprites;
    Handle<SceneObject> badgeGO;
    Handle<Image> badgeImage;
    Handle<Label> rankText, usernameText, levelText;

    // May be called again on the same row: it overwrites the texts and switches the badge on or
    // off each time.
    void Prepare(const LeaderboardDataItem& dataItem);
};

}  // namespace zb
