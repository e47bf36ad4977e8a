/*
 * Builds the canvas for the tutorials of a level, and the manager that holds them. Message places
 * a speech bubble by the geometry of a hole in the tint, and MessageToTapAway and PointingHand add
 * the prompt and the hand. BuildIntro and BuildStagedLevel make a cover, then its tint, then the
 * panels over it, and store these in their component.
 */
#include "scenes/gameplay/tutorials/level_tutorials.h"

#include "gameplay/tutorials/tutorial_intro.h"
#include "gameplay/tutorials/tutorial_manager.h"
#include "gameplay/tutorials/tutorial_staged_level.h"
#include "gameplay/tutorials/tutorial_tint.h"
#include "platform/ui/canvas.h"
#include "scenes/gameplay/tutorials/feature_cards.h"
#include "scenes/gameplay/tutorials/tint_layout.h"
#include "scenes/kit/kit.h"
#include "scenes/sorting_orders.h"

namespace zb {
namespace {

constexpr Vec2 BubbleSize{900, 260};
constexpr float BubbleGap = 90;
/// The first level's pile stands taller than the intro's hole, and shows whole below its message.
constexpr float IntroBubbleGap = 290;

/// A speech bubble in the middle of the screen's width, whose tail points at a hole `gap` away from it.
Image& Message(kit::Node screen, std::string text, const TutorialBase::Hole& hole, kit::Tail tail,
               float gap = BubbleGap) {
    // Only the tail follows the hole sideways; the bubble keeps to the middle, so a hole near an
    // edge can't push it off the screen.
    const Vec2 target = PlaceOf(hole).offset;
    // Measured to the bubble's centre, hence the half height. For a radius of 100 and the usual
    // gap it is 100 + 90 + 130 = 320, which leaves exactly 90 between the hole's rim and the
    // bubble.
    const float distance = RadiusOf(hole) + gap + BubbleSize.y / 2;
    // The tail points at the hole, so a tail that goes up means a bubble below it.
    const kit::Place place = kit::At(0, target.y + (tail == kit::Tail::Up ? -distance : distance));
    auto& bubble = kit::Bubble(screen, std::move(text), BubbleSize, place, tail, target.x).plate;
    kit::PopIn(bubble, 0.1f);
    return bubble;
}

/// A message below its hole, with a prompt that comes up as the tutorial begins to take taps.
SceneObject& MessageToTapAway(kit::Node screen, std::string text, const TutorialBase::Hole& hole) {
    auto& bubble = Message(screen, std::move(text), hole, kit::Tail::Up);
    // A child of the bubble, so it shows and hides together with it.
    auto& prompt = kit::Text(bubble, "Tap to continue", kit::Outlined(60), {800, 90}, kit::Bottom(-100));
    kit::PopIn(prompt, 0.75f);
    kit::Pulse(prompt, 0.06f);
    return bubble.Object();
}

SceneObject& PointingHand(kit::Node screen, const TutorialBase::Hole& hole) {
    // Set to the right of the hole's centre and below it, so that the hand doesn't cover what it
    // points at.
    auto& hand = kit::Icon(screen, "hand", 260, PlaceOf(hole, {105, -130}));
    hand.Object().Rotate(axis::Forward, 25);
    kit::PopIn(hand, 0.25f);
    kit::Bob(hand, {26, -56}, 0.9f);
    return hand.Object();
}

TutorialIntro& BuildIntro(kit::Node screen) {
    auto& intro = kit::Cover(screen, "IntroTutorial").Object().Add<TutorialIntro>();
    intro.tint = AddTint<TutorialTint>(intro);
    intro.tapPanel = Message(intro, "Tap to fire the cannon!\nKnock everything down.", TutorialIntro::TapHole,
                             kit::Tail::Down, IntroBubbleGap)
                         .Object();
    // The panel serves as the step: the tint is fitted to the screen while the panel is enabled,
    // and is square again for the ball count message. The tint must already be assigned here.
    FitToScreenDuring(*intro.tapPanel, *intro.tint);
    intro.hand = PointingHand(intro, TutorialIntro::TapHole);
    intro.ballCountPanel = MessageToTapAway(intro, "Clear the table before\nyou run out of balls!",
                                            TutorialIntro::BallCountHole);
    return intro;
}

TutorialStagedLevel& BuildStagedLevel(kit::Node screen) {
    // Starts hidden, unlike the intro.
    auto& staged = kit::Hidden(kit::Cover(screen, "StagedLevelTutorial")).Add<TutorialStagedLevel>();
    staged.tint = AddTint<TutorialTint>(staged);
    staged.savePanel = MessageToTapAway(staged, "This level comes in stages.\nSave some balls for later!",
                                        TutorialStagedLevel::StageSignHole);
    staged.checkPanel = MessageToTapAway(staged, "Check this bar to see\nhow far you have come!",
                                         TutorialStagedLevel::ProgressHole);
    return staged;
}

}  // namespace

void BuildLevelTutorials() {
    auto& screen = Canvas::Create("LevelTutorials", sorting_order::LevelTutorials);
    auto& manager = screen.Object().Add<TutorialManager>();
    // The staged level's tutorial has a handle of its own and stays out of the list below.
    manager.stagedLevelTutorial = BuildStagedLevel(screen);
    // The intro heads the list, and the cards follow it in their own order of priority.
    manager.tutorials = {BuildIntro(screen)};
    for (const auto& card : BuildFeatureCards(screen)) manager.tutorials.push_back(card);
}

}  // namespace zb
