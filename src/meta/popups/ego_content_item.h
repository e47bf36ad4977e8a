#pragma once

#include "platform/scene/component.h"

namespace zb {

enum class EgoContentType { EndGameOffer, StreakWarning };

/// Marks one page of the end-game offer.
class EgoContentItem final : public Component {
public:
    EgoContentType contentType = EgoContentType::EndGameOffer;

    bool ShouldShow() const;
};

}  // namespace zb
