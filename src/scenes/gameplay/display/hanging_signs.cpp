/*
 * Builds the boards that hang on ropes: the ball sign, with a plain and a staged layout, and the
 * stage sign that is hoisted in and out of view. HangingBoard makes the shared shape, and small
 * helpers add the title, count and progress bars. The builders store references to these parts in
 * the controllers, which therefore have them all before play uses them. The code here sets up the
 * starting state; showing a layout or playing a clip is left to others.
 */
#include "scenes/gameplay/display/hanging_signs.h"

#include "gameplay/display/ball_sign_controller.h"
#include "gameplay/game_controller.h"
#include "gameplay/tutorials/tutorial_intro.h"
#include "gameplay/tutorials/tutorial_staged_level.h"
#include "platform/animation/animator.h"
#include "platform/animation/ease.h"
#include "scenes/gameplay/tutorials/tint_layout.h"
#include "scenes/kit/kit.h"

namespace zb {
namespace {

constexpr float BallSignWidth = 264;
constexpr Vec2 StageSignSize{420, 200};
/// How far above its place the stage sign is out of sight.
constexpr float StageSignLift = 680;

/// A board on two ropes that reach well past the top of the screen. Its parent holds the three together.
Image& HangingBoard(kit::Node parent, std::string name, const std::string& art, Vec2 size, kit::Place place) {
    auto& sign = kit::Group(parent, std::move(name), size, place);
    const float length = kit::Art("kit/rope").Size().y;
    for (const float side : {-1.0f, 1.0f})
        for (const float piece : {0.0f, 1.0f, 2.0f})
            kit::Picture(sign, "kit/rope", kit::Top(-length * (piece + 0.4f), side * (size.x / 2 - 56)));
    return kit::Picture(sign, art, size);
}

Label& Title(kit::Node board) {
    return kit::Text(board, "Balls left", kit::Outlined(40), {190, 50}, kit::Top(58));
}

Label& Count(kit::Node board, BallSignController& sign) {
    auto& plate = kit::Picture(board, "level/count_blue", kit::Top(130));
    // Each layout adds its plate to the same list, the plain one first, as BuildBallSign builds it
    // first.
    sign.ballsTextBGImages.emplace_back(plate);
    kit::Icon(plate, "cannonball", 66, kit::Left(42));
    return kit::Text(plate, "", kit::Outlined(76), {106, 80}, kit::Right(62, 2));
}

struct StageProgress {
    SceneObject& root;
    Image& bar;
    Image& dots;
};

StageProgress Progress(kit::Node board) {
    auto& root = kit::Group(board, "StageProgress", Vec2(0), kit::Top(208, -6));
    auto& bar = kit::ProgressBar(root, {180, 40});
    // The bar and the dots are both under the hidden root, so showing the root is enough to show
    // them.
    return {kit::Hidden(root), bar, kit::Picture(root, "level/dots2_blue")};
}

void BuildPlainLayout(BallSignController& sign) {
    auto& board = HangingBoard(sign, "Plain", "kit/sign_blue", {BallSignWidth, 232},
                               PlaceOf(TutorialIntro::BallCountHole));
    sign.nonStagedRoot = board.Object().Parent();
    sign.nonStagedBGImage = board;
    sign.nonStagedBallsTitleText = Title(board);
    sign.nonStagedBallsText = Count(board, sign);
}

void BuildStagedLayout(BallSignController& sign) {
    auto& board = HangingBoard(sign, "Staged", "kit/sign_blue", {BallSignWidth, 294},
                               PlaceOf(TutorialStagedLevel::ProgressHole, {0, 12}));
    // Starts hidden, which leaves the plain layout as the one in view.
    sign.stagedRoot = kit::Hidden(*board.Object().Parent());
    sign.stagedBGImage = board;
    sign.stagedBallsTitleText = Title(board);
    sign.stagedBallsText = Count(board, sign);

    // Both progress displays take the same place on the board, so no more than one is meant to
    // show at a time.
    const StageProgress two = Progress(board);
    sign.staged2Root = two.root;
    sign.staged2Fill = two.bar;
    sign.dots2BGImage = two.dots;
    const StageProgress three = Progress(board);
    sign.staged3Root = three.root;
    sign.staged3Fill = three.bar;
    sign.dots3BGImage = three.dots;
}

/// Moves the sign between two heights above its place, with a swing that dies away.
AnimationClip Hoist(float from, float to, float duration, Ease ease, float swingDegrees) {
    // The sine makes one and a half swings while its width shrinks to nothing. With 6 degrees the
    // sign leans 5 at a sixth of the way, -3 at half and 1 at five sixths, and it hangs straight
    // at both ends. The values are captured by copy because the clip outlives this call.
    return {
        duration, [=](SceneObject& sign, float progress) {
            sign.Get<AnchoredRect>().SetAnchoredPosition({0, Lerp(from, to, Eased(ease, progress))});
            sign.SetLocalRotation(Euler(0, 0, swingDegrees * (1 - progress) * std::sin(progress * 3 * Pi)));
        }};
}

}  // namespace

BallSignController& BuildBallSign(kit::Node topPanel) {
    auto& sign = kit::Cover(topPanel, "BallSign").Object().Add<BallSignController>();
    BuildPlainLayout(sign);
    BuildStagedLayout(sign);

    sign.nonStagedBGSprites = sign.stagedBGSprites = kit::ArtByDifficulty("kit/sign");
    sign.ballsTextBGSprites = kit::ArtByDifficulty("level/count");
    sign.dots2BGSprites = kit::ArtByDifficulty("level/dots2");
    sign.dots3BGSprites = kit::ArtByDifficulty("level/dots3");
    // This overwrites elements and adds none, so textMaterials must already have room for every
    // hue.
    std::ranges::transform(kit::DifficultyHues, sign.textMaterials.begin(),
                           [](kit::Hue hue) { return kit::Outlined(0, hue); });
    return sign;
}

void BuildStageSign(kit::Node screen, GameController& game) {
    // The clips write the sign's anchored position outright. The hook carries the real place on
    // the screen, so that a height of 0 means hanging there.
    auto& hook =
        kit::Group(screen, "StageSignHook", Vec2(0), PlaceOf(TutorialStagedLevel::StageSignHole, {0, -50}));
    auto& board = HangingBoard(hook, "StageSign", "kit/sign_wood", StageSignSize, kit::At(0, StageSignLift));
    game.stageSignText =
        kit::Text(board, "", kit::Outlined(80, kit::Hue::Orange), {340, 110}, kit::At(0, 12));

    // The animator goes on the group, so the ropes travel with the board.
    auto& animator = board.Object().Parent()->Add<Animator>();
    animator.playAutomatically = false;
    // Opening starts at the lift where the board was built and closing returns it there. OutBack
    // runs a little past the end before settling, and InBack dips a little before rising.
    animator.AddState("StageSignOpenAnim", Hoist(StageSignLift, 0, 0.7f, Ease::OutBack, 6));
    animator.AddState("StageSignCloseAnim", Hoist(0, StageSignLift, 0.45f, Ease::InBack, 0));
    game.stageSignAnimator = animator;
}

}  // namespace zb
