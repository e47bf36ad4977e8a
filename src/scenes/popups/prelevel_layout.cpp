/*
 * Builds the popup shown before a level. Each difficulty gets two complete panels, one without the
 * streak and one with it, so a panel is picked rather than recoloured. BuildShared makes what the
 * two have in common and writes it into their base class, and the plain and streak builders add
 * the strip under the difficulty. The rocket button carries the looks of its states as children on
 * one spot, with handles to them in PrelevelBoosterSelectButton.
 */
#include "meta/prelevel/prelevel_booster_select_button.h"
#include "meta/prelevel/prelevel_popup_no_streak_content.h"
#include "meta/prelevel/prelevel_popup_streak_content.h"
#include "platform/animation/animator.h"
#include "scenes/popups/popup_layouts.h"
#include "scenes/popups/popup_pieces.h"

namespace zb {

namespace {

using kit::Hue;

constexpr Vec2 PanelSize{PanelWidth, 1360};
/// The strip under the difficulty, which holds the goal or the streak.
constexpr Vec2 StripSize{PanelInnerWidth, 240};
// The centre is 390 down and the strip 240 high, so it runs from 270 to 510 under the panel's top.
constexpr kit::Place StripPlace = kit::Top(390);

PrelevelBoosterSelectButton& BuildRocketButton(kit::Node parent, kit::Place place) {
    constexpr Vec2 Size{280};
    constexpr kit::Place Corner = kit::BottomRight(18, 34);
    constexpr kit::Place Foot = kit::Bottom(14);

    const auto button = kit::PictureButton(parent, "RocketButton", "", Size, place);
    auto& booster = button.button.Object().Add<PrelevelBoosterSelectButton>();
    booster.button = button;
    booster.boosterIconSprites = {kit::Art("icons/rocket")};
    booster.boosterIconLockedSprites = {kit::Art("icons/rocket_locked")};

    // Makes a card with an icon and files the icon in the list given. The unselected and selected
    // tiles share a list, so one choice of sprite can reach both.
    const auto tile = [&](Hue hue, std::vector<Handle<Image>>& icons) -> SceneObject& {
        auto& card = kit::Card(button, Size, hue);
        icons.emplace_back(kit::Picture(card, "", Vec2(204), kit::At(0, 16)));
        return card.Object();
    };
    booster.unselectedBG = tile(Hue::Blue, booster.boosterIconImages);
    booster.selectedBG = tile(Hue::Green, booster.boosterIconImages);
    booster.lockedBG = tile(Hue::Grey, booster.boosterIconLockedImages);
    // back() is the icon of the green tile, as that one was added last; the locked tile's icon
    // went to the other list. Another tile added to this list before this line would get the sway
    // instead.
    kit::Sway(booster.boosterIconImages.back(), 8, 0.7f);
    kit::Twinkle(booster.selectedBG, Size);

    // One parent for the lock and the level text, so that they go on and off together.
    auto& lockedFrame = kit::Cover(button, "LockedFrame");
    kit::Icon(lockedFrame, "lock", 108, kit::TopRight(6, 44));
    booster.lockedUnlockLevelText = kit::Tag(lockedFrame, "", Hue::Orange, {270, 88}, Foot).label;
    booster.lockedFrame = lockedFrame.Object();

    // The count, the plus and the check share the corner, and "Free" shares the foot with the
    // unlock level, so they can be read only if one at a time is shown in each place.
    const auto count = kit::Badge(button, "", Hue::Red, Corner, 112);
    booster.countText = count.label;
    booster.countSign = count.plate.Object();

    auto& plus = kit::Picture(button, "kit/round_green", Vec2(116), Corner);
    kit::Icon(plus, "plus", 72, kit::At(0, 6));
    booster.plusSign = plus.Object();

    booster.selectedSign = kit::Icon(button, "check", 140, Corner).Object();
    kit::PopIn(booster.selectedSign);
    booster.freeSign = kit::Tag(button, "Free", Hue::Orange, {200, 88}, Foot).plate.Object();
    kit::Pulse(booster.freeSign, 0.08f, 1);
    return booster;
}

/// What both kinds of content have. Gives the caption over the boosters.
Label& BuildShared(PrelevelPopupContentBase& content, const kit::LabelledPlate& panel,
                   const DifficultyLook& look, float boosterY) {
    content.headerText = panel.label;
    DifficultyTag(panel, look, kit::Top(198));

    // From 540 to 1000 under the panel's top, 30 below the strip. The play button begins at 1360 -
    // 205 - 100 = 1055.
    auto& shelf = Showcase(panel, 460, kit::Top(770));
    auto& caption = kit::Text(shelf, "Select a booster", kit::OnCream(54), {640, 80}, kit::Top(64));
    content.boosterButtons = {BuildRocketButton(shelf, kit::At(0, boosterY))};

    const auto play = kit::Button(panel, "Play", MainButtonPlace, Hue::Green, {620, 200});
    kit::Pulse(play, 0.03f);
    content.playButton = play;
    content.playButtonText = play.label;
    content.closeButton = kit::CloseButton(panel);
    return caption;
}

PrelevelPopupNoStreakContent& BuildPlainContent(kit::Node popup, const DifficultyLook& look) {
    const auto panel = kit::Panel(popup, "", PanelSize, look.hue);
    auto& content = kit::Hidden(panel).Add<PrelevelPopupNoStreakContent>();
    // The caption is kept here so that the content can change it; BuildStreakContent lets it go.
    content.selectBoosterText = BuildShared(content, panel, look, 0).Object();

    auto& goal = kit::Group(panel, "Goal", StripSize, StripPlace);
    kit::PopIn(kit::Picture(goal, "screens/cannon", {290, 256}, kit::Left(145)), 0.05f);
    kit::Text(goal, "Knock everything off the tables!", kit::Wrapped(kit::OnCream(56)), {460, 220},
              kit::Right(230));
    return content;
}

void BuildStreakPanels(PrelevelPopupStreakContent& content, kit::Node panel) {
    constexpr kit::Place GiftPlace = kit::Left(130, 12);

    auto& streak = kit::Card(panel, StripSize, Hue::Orange, StripPlace);
    streak.Object().SetName("StreakPanel");
    streak.catchesPointer = true;
    content.streakPanel = streak.GetRect();
    kit::Glow(streak, 250, GiftPlace, White);
    content.streakGiftImage = kit::Picture(streak, "", Vec2(210), GiftPlace);
    content.streakGiftSprites = StreakGiftSprites();
    kit::Sway(content.streakGiftImage);
    kit::Text(streak, "Win Streak", kit::Outlined(62, Hue::Orange), {420, 84}, kit::At(105, 58));
    content.streakStatusFiller = kit::ProgressBar(streak, {460, 80}, kit::At(105, -32));
    content.streakStatusText =
        kit::Text(streak, "", kit::Outlined(52, kit::Brown), {200, 70}, kit::At(105, -30));

    // Has the size and place of the streak card, so that either can stand in for the other. Its
    // gift is fixed to the picture for a streak of 0.
    auto& locked = kit::Card(panel, StripSize, Hue::Grey, StripPlace);
    content.lockedStreakPanel = locked.Object();
    kit::Icon(locked, "gift_0", 210, GiftPlace);
    kit::Icon(locked, "lock", 104, kit::Left(200, -34));
    content.lockText = kit::Text(locked, "", kit::Outlined(58, Hue::Grey), {440, 170}, kit::At(105, 12));
}

Animator& BuildStreakTooltip(kit::Node panel) {
    const auto bubble =
        kit::Bubble(panel, "Each win in a row adds a free rocket, up to 3. One loss and they are gone!",
                    {840, 330}, {}, kit::Tail::Up);
    AnchoredRect& rect = bubble.plate.GetRect();
    // Hung by its top edge: -390 - (120 + 30) = -540, so the bubble begins 30 under the strip, and
    // a change in its height moves just the lower edge.
    rect.SetPivot({0.5f, 1});
    rect.SetAnchor({0.5f, 1});
    rect.SetAnchoredPosition(StripPlace.offset - Vec2(0, StripSize.y / 2 + 30));

    auto& animator = kit::Hidden(bubble).Add<Animator>();
    // Shrinks from full size to nothing as t goes from 0 to 1.
    animator.AddState(PrelevelPopupStreakContent::TooltipCloseState,
                      {0.1f, [](SceneObject& tooltip, float t) { tooltip.SetLocalScale(1 - t); }});
    // OutBack runs a little past 1 before it settles, so the bubble grows too large for a moment
    // and springs back.
    animator.AddState(
        PrelevelPopupStreakContent::TooltipOpenState,
        {0.2f, [](SceneObject& tooltip, float t) { tooltip.SetLocalScale(Eased(Ease::OutBack, t)); }});
    return animator;
}

PrelevelPopupStreakContent& BuildStreakContent(kit::Node popup, const DifficultyLook& look) {
    const auto panel = kit::Panel(popup, "", PanelSize, look.hue);
    auto& content = kit::Hidden(panel).Add<PrelevelPopupStreakContent>();
    // The caption stays in this content, with its lower edge 104 under the shelf's top. The -40
    // moves the rocket's upper edge from 90 to 130, clear of it.
    BuildShared(content, panel, look, -40);
    BuildStreakPanels(content, panel);
    // Beside the streak panel, not on it: in the tutorial, the whole panel must take the tap.
    content.infoButton = kit::RoundButton(panel, "InfoButton", "info", kit::Top(290, 358), Hue::Blue, 96);
    content.infoTooltipAnimator = BuildStreakTooltip(panel);
    return content;
}

}  // namespace

BasePopup& BuildPrelevelPopup(kit::Node layer, PrelevelPopupType type) {
    auto& popup = kit::Popup<PrelevelPopup>(layer, "PrelevelPopup");
    popup.type = type;
    if (type == PrelevelPopupType::TryAgain) kit::LifeCounter(popup, PopupCoinsPlace, kit::Plus::No);
    // Both lists follow DifficultyLooks, so the difficulty's number is the index in either: 1 is
    // Hard. Three looks make six panels, which start hidden.
    for (const DifficultyLook& look : DifficultyLooks) {
        popup.noStreakContents.emplace_back(BuildPlainContent(popup, look));
        popup.streakContents.emplace_back(BuildStreakContent(popup, look));
    }
    return popup;
}

}  // namespace zb
