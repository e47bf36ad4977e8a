#pragma once

#include <utility>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "services/store/iap_types.h"

namespace zb {

class Image;

/// Shows, on the thanks for a purchase, what the player has just bought: the last purchase of the record.
class PurchasedGoodsPicture final : public Component {
public:
    Handle<Image> picture;
    /// A product that has no picture here shows the one that `picture` was made with.
    std::vector<std::pair<IAPItemType, Sprite>> productPictures;

private:
    void OnEnable() override;

    Sprite _otherPicture;
};

}  // namespace zb
