/*
 * Lays out the shop as a menu page and as a popup, along with the window that sells No Ads. The
 * page and the popup share BuildStall, which fills scrolling shelves with sections of product
 * cards and then puts the awning, the plank and the name over them. The sections it returns are
 * stored in the page or popup, which adds its own counters and, for the popup, a lower plank and a
 * close button.
 */
#include "scenes/shop/shop_layouts.h"

#include "meta/menu/shop_page.h"
#include "meta/shop/no_ads_popup.h"
#include "meta/shop/shop_popup.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/stack_layout.h"
#include "scenes/kit/kit.h"
#include "scenes/popups/popup_pieces.h"
#include "scenes/shop/product_cards.h"

namespace zb {

namespace {

using kit::Hue;
using enum IAPItemType;

constexpr float Gap = 24;
// The common height of the stall's name, the counters and the close button, so that they line up
// on the upper plank.
constexpr float FasciaMiddle = 108;
/// Beyond these the goods slide under the awning, and under the menu's bar or the stall's counter.
constexpr float ShelvesTop = 390;
constexpr float ShelvesBottom = 310;
constexpr float StaggerDelay = 0.04f;

// The height starts at 0, and the layout stacks the children downwards with Gap between them.
AnchoredRect& Column(kit::Node parent, std::string name, kit::Place place = {}) {
    auto& column = kit::Group(parent, std::move(name), {Screen::Width, 0}, place);
    column.Object().Add<StackLayout>(StackLayout::Direction::Down, Gap);
    return column;
}

// The header is added before any goods, so it heads the section's column.
ShopSection& Section(kit::Node list, ShopSectionType type, const std::string& title, Hue hue) {
    auto& section = Column(list, title + "Section").Object().Add<ShopSection>();
    section.sectionType = type;
    auto& header = kit::Group(section, "Header", {Screen::Width, 150});
    kit::Ribbon(header, title, hue, kit::At(0, 0), 680);
    section.header = header.Object();
    return section;
}

void Stock(ShopSection& section, ShopItemBase& item) {
    // The delay is read before the item joins the list, so the first item of a section gets 0 and
    // the third 0.08. Swapping the two lines would delay every item by one step more.
    kit::PopIn(item, StaggerDelay * static_cast<float>(section.items.size()));
    section.items.emplace_back(item);
}

std::vector<Handle<ShopSection>> BuildSections(kit::Node list) {
    auto& starter = Section(list, ShopSectionType::Starter, "Offers", Hue::Red);
    Stock(starter, BuildBundleCard(starter, StarterPack));

    auto& bundles = Section(list, ShopSectionType::Bundle, "Bundles", Hue::Purple);
    for (const IAPItemType type : {Bundle1, Bundle2, Bundle3}) Stock(bundles, BuildBundleCard(bundles, type));

    auto& coins = Section(list, ShopSectionType::Coin, "Coins", Hue::Orange);
    // The first pair is spelled out because the list's element type is deduced from it; bare
    // braces alone would not compile.
    for (const auto& [left, right] : {std::pair(Coin1, Coin2), {Coin3, Coin4}, {Coin5, Coin6}}) {
        auto& row = kit::Group(coins, "Row", {BundleCardSize.x, CoinCardSize.y});
        // The cards hang under the row but are stocked in the section, so the stagger runs on
        // across rows: Coin5 is the fifth item and waits 0.16. A row is as wide as a bundle card,
        // 1030, which leaves 30 between two cards of 500.
        Stock(coins, BuildCoinCard(row, left, kit::Left(CoinCardSize.x / 2)));
        Stock(coins, BuildCoinCard(row, right, kit::Right(CoinCardSize.x / 2)));
    }
    return {starter, bundles, coins};
}

/// Gives the list that scrolls.
AnchoredRect& BuildShelves(kit::Node stall) {
    // Adding half the height to ShelvesTop puts the viewport's upper edge exactly at ShelvesTop,
    // and its lower edge ShelvesBottom above the screen's end.
    constexpr Vec2 Size{Screen::Width, Screen::Height - ShelvesTop - ShelvesBottom};
    auto& viewport = kit::Group(stall, "Shelves", Size, kit::Top(ShelvesTop + Size.y / 2));
    // The invisible image gives the viewport a surface to touch, so that a drag can also begin in
    // the gaps between cards.
    viewport.Object().Add<Image>(Sprite{}, Transparent).catchesPointer = true;

    auto& list = Column(viewport, "Goods", kit::Top(0));
    // With the pivot on its upper edge, the list hangs from the top of the viewport and grows
    // downwards.
    list.SetPivot({0.5f, 1});
    list.Object().Get<StackLayout>().padding = {.bottom = 10, .top = 10};
    viewport.Object().Add<ScrollView>().content = list;
    return list;
}

/// A plank that is wider than the screen and hangs over its top or bottom edge.
void Plank(kit::Node stall, kit::Place place) {
    // It catches the pointer so that a tap on the wood does not reach goods that have slid beneath
    // it.
    kit::Picture(stall, "kit/sign_wood", {Screen::Width + 140, 320}, place).catchesPointer = true;
}

/// A counter, a little smaller than usual so that it leaves the stall's name some air.
void FitOnFascia(kit::Node counter) { counter.object.SetLocalScale(0.86f); }

/// A fairground stall that fills the screen.
std::vector<Handle<ShopSection>> BuildStall(kit::Node stall) {
    kit::Backdrop(stall, "screens/backdrop");
    // The shelves must be built before the awning and the plank, which are drawn over them and
    // hide goods that scroll past the top.
    auto sections = BuildSections(BuildShelves(stall));
    kit::Picture(stall, "shop/awning", kit::Top(245));
    Plank(stall, kit::Top(70));
    kit::Headline(stall, "Shop", kit::Golden(108), {270, 150}, kit::Top(FasciaMiddle - 6), 10);
    return sections;
}

}  // namespace

BasePage& BuildShopPage(kit::Node canvas) {
    // The page starts hidden, and the stall is built under it in that state.
    auto& page = kit::Hidden(kit::Cover(canvas, "ShopPage")).Add<ShopPage>();
    page.sections = BuildStall(page);
    FitOnFascia(kit::LifeCounter(page, kit::TopLeft(210, FasciaMiddle), kit::Plus::No));
    FitOnFascia(kit::CoinCounter(page, kit::TopRight(192, FasciaMiddle)));
    return page;
}

BasePopup& BuildShopPopup(kit::Node layer) {
    auto& popup = kit::Popup<ShopPopup>(layer, "ShopPopup");
    popup.sections = BuildStall(popup);
    Plank(popup, kit::Bottom(70));
    FitOnFascia(kit::CoinCounter(popup, kit::TopLeft(210, FasciaMiddle)));
    popup.closeButton = kit::CloseButton(popup, kit::TopRight(105, FasciaMiddle));
    return popup;
}

BasePopup& BuildNoAdsPopup(kit::Node layer) {
    auto& popup = kit::Popup<NoAdsPopup>(layer, "NoAdsPopup");
    const auto panel = kit::Panel(popup, "No Ads", {PanelWidth, 1200}, Hue::Purple, kit::At(0, 20));

    auto& showcase = Showcase(panel, 440, kit::Top(370));
    auto& icon = kit::Icon(showcase, "no_ads", 370);
    kit::PopIn(icon);
    kit::Sway(icon, 6, 2);
    kit::Twinkle(showcase, {620, 340});
    auto& message =
        Message(panel, "Play without ad breaks between levels, for good!", kit::Below(showcase, 24));
    kit::Text(panel, "You can still watch ads for rewards.", kit::OnCream(42), {PanelInnerWidth, 64},
              kit::Below(message, 8));

    // The button's parts serve twice: the whole as the purchase button, its empty label as the
    // price text.
    const auto buy = BuyButton(panel, NoAds, MainButtonPlace, kit::ButtonSize);
    kit::Pulse(buy, 0.03f);
    popup.purchaseButton = buy;
    popup.priceText = buy.label;
    popup.closeButton = kit::CloseButton(panel);
    return popup;
}

}  // namespace zb
