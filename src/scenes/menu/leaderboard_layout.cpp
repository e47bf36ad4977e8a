/*
 * Builds the leaderboard page out of kit pieces and stores handles to them in LeaderboardPage. The
 * two tabs share one builder, and the list comes back as the object from which the rows are to
 * hang. No row is made at this point: the page gets BuildRow as a template to make them with.
 */
#include "meta/menu/leaderboard_page.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/stack_layout.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/menu_layouts.h"

namespace zb {

namespace {

using kit::Hue;

constexpr Vec2 RowSize{980, 170};
constexpr Vec2 TabSize{480, 150};

void BuildRow(SceneObject& root) {
    root.Add<AnchoredRect>().SetExtraSize(RowSize);
    auto& item = root.Add<LeaderboardItem>();
    auto& card = kit::Card(root, RowSize);

    item.badgeImage = kit::Picture(card, "", Vec2(140), kit::Left(100, 2));
    item.badgeGO = item.badgeImage->Object();
    item.badgeSprites = {kit::Art("icons/rank_1"), kit::Art("icons/rank_2"), kit::Art("icons/rank_3")};
    item.rankText = kit::Text(card, "", kit::Outlined(58, kit::Brown), {90, 80}, kit::Left(100, 14));
    item.usernameText =
        kit::Text(card, "", kit::Aligned(kit::OnCream(58), TextAlign::Left), {540, 90}, kit::Left(470, 10));
    kit::Text(card, "Level", kit::OnCream(34), {160, 44}, kit::Right(120, 46));
    item.levelText = kit::Text(card, "", kit::Outlined(58, Hue::Blue), {160, 76}, kit::Right(120, -8));
}

/// Gives the tab's button and sets `hider` to the dull face that covers it.
Handle<VuskButton> BuildTab(kit::Node page, const std::string& caption, float x, Handle<SceneObject>& hider) {
    const auto tab = kit::Button(page, caption, kit::Top(450, x), Hue::Green, TabSize);
    auto& dull = kit::Picture(tab, "kit/button_grey", TabSize);
    dull.borderScale = tab.face.borderScale;
    // First among the children, so the grey face lies over the green one but under the caption,
    // which stays readable on a dulled tab.
    dull.Object().SetSiblingIndex(0);
    hider = dull.Object();
    return tab;
}

SceneObject& BuildList(kit::Node page) {
    auto& frame = kit::Picture(page, "kit/inset_dark", {1040, 1540}, kit::Top(1325));
    auto& view = kit::Group(frame, "List", {1040, 1516});
    // The image draws nothing but catches the pointer, so a drag that starts in the gap between
    // two rows still scrolls.
    view.Object().Add<Image>(Sprite{}, Transparent).catchesPointer = true;
    view.Object().Add<RectClip>();

    auto& rows = kit::Group(view, "Rows", {RowSize.x, 0}, kit::Top(0));
    // With the pivot on the top edge, a list that starts at height 0 grows downwards from the top
    // of the view. A centred pivot would push the first rows out above it.
    rows.SetPivot({0.5f, 1});
    rows.Object().Add<StackLayout>(StackLayout::Direction::Down, 14).padding = {0, 18, 0, 18};
    view.Object().Add<ScrollView>().content = rows;
    return rows.Object();
}

}  // namespace

BasePage& BuildLeaderboardPage(kit::Node canvas) {
    auto& page = BuildTitledPage(canvas, "LeaderboardPage", "Leaderboard").Add<LeaderboardPage>();
    page.worldTabButton = BuildTab(page, "World", -255, page.worldTabHider);
    page.countryTabButton = BuildTab(page, "Country", 255, page.countryTabHider);
    page.contentRoot = BuildList(page);
    page.itemTemplate = {"LeaderboardRow", BuildRow};
    return page;
}

}  // namespace zb
