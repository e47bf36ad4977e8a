/*
 * Builds the three windows that close a purchase from one shared recipe. A constant Result holds
 * what differs between them, and BuildResult turns it into a panel with a picture, a mark, a
 * message and two ways out. The public function runs the recipe once for each result and stores
 * the popup in the controller's matching field. A new outcome therefore needs a constant and a
 * field, but no new layout.
 */
#include "scenes/popups/purchase_result_popups.h"

#include "meta/popups/basic_popup.h"
#include "meta/shop/purchased_goods_picture.h"
#include "scenes/kit/kit.h"
#include "scenes/shop/product_cards.h"
#include "services/store/iap_library.h"

namespace zb {
namespace {

struct Result {
    const char* name;
    const char* headline;
    const char* message;
    const char* art;
    /// A small icon on the picture's corner that says how it went, and what the player feels as it lands.
    const char* mark;
    // May be null, as in Cancelled; BuildResult then lets the mark pop in without a feel.
    kit::Feel feel;
    kit::Hue hue;
    bool celebrates = false;
};

constexpr Result Succeeded{"PurchaseSuccessPopup", "Thank You!", "Your purchase was successful. Enjoy!",
                           "shop/bundle_1",        "check",      &AnimationHaptics::PlaySuccess,
                           kit::Hue::Blue,         true};
constexpr Result Failed{
    "PurchaseFailedPopup", "Purchase Failed", "Something went wrong. Please try again later.",
    "icons/shop",          "warning",         &AnimationHaptics::PlayFailure,
    kit::Hue::Red};
constexpr Result Cancelled{"PurchaseCancelledPopup",
                           "Cancelled",
                           "The purchase was cancelled. You were not charged.",
                           "icons/shop",
                           "cross",
                           nullptr,
                           kit::Hue::Blue};

// Gives the component the picture on the stage and one picture for each product in the library,
// keyed by product type. The names come from ProductArt, so a new product needs a case there
// unless it is a coin pack.
void ShowWhatWasBought(BasicPopup& popup, Image& picture) {
    auto& goods = popup.Object().Add<PurchasedGoodsPicture>();
    goods.picture = picture;
    for (const IAPItemData& product : IAPLibrary::Items())
        goods.productPictures.emplace_back(product.IAPItemType, kit::Art(ProductArt(product.IAPItemType)));
}

BasicPopup& BuildResult(kit::Node layer, const Result& result) {
    auto& popup = kit::Popup<BasicPopup>(layer, result.name);
    const auto panel = kit::Panel(popup, result.headline, {940, 1160}, result.hue);

    auto& stage = kit::Inset(panel, {760, 460}, kit::Top(380));
    if (result.celebrates)
        kit::Sunburst(stage, 520, {}, White);
    else
        kit::Glow(stage, 500, {}, White);
    auto& picture = kit::Picture(stage, result.art, Vec2(result.celebrates ? 420 : 330));
    kit::PopIn(picture, 0.05f);
    if (result.celebrates) ShowWhatWasBought(popup, picture);
    // The offset follows the picture's size, 250 to the right for the 420 picture and 170 for the
    // 330 one, so the mark stays near its upper right corner. Its delay of 0.25 lets it land after
    // the picture, which starts at 0.05.
    auto& mark = kit::Icon(stage, result.mark, 170, kit::At(result.celebrates ? 250 : 170, -110));
    if (result.feel)
        kit::PopIn(mark, 0.25f, result.feel);
    else
        kit::PopIn(mark, 0.25f);
    kit::Sway(mark);
    if (result.celebrates) kit::Twinkle(stage, {620, 360});

    kit::Text(panel, result.message, kit::Wrapped(kit::OnCream(58)), {760, 200}, kit::Below(stage, 26));
    popup.continueButton = kit::Button(panel, "Continue", kit::Bottom(205));
    popup.closeButton = kit::CloseButton(panel);
    return popup;
}

}  // namespace

void BuildPurchaseResultPopups(PopupController& popups, kit::Node layer) {
    popups.purchaseSuccessPopup = BuildResult(layer, Succeeded);
    popups.purchaseFailedPopup = BuildResult(layer, Failed);
    popups.purchaseCancelledPopup = BuildResult(layer, Cancelled);
}

}  // namespace zb
