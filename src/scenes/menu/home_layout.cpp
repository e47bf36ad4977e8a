/*
 * Builds the home page: the fair, the cart, a play button for each difficulty, the ad button and
 * the counters. The cart's two animation clips are functions of progress that pose it through a
 * shared CartRig, with sounds attached as events. Play buttons start hidden, and the coin
 * counter's collect target goes to the menu controller.
 */
#include "foundation/sound/animation_audio.h"
#include "meta/coins/coin_collect_target.h"
#include "meta/menu/home_page.h"
#include "meta/menu/menu_car.h"
#include "meta/menu/menu_controller.h"
#include "platform/animation/ease.h"
#include "scenes/menu/menu_layouts.h"
#include "scenes/popups/popup_pieces.h"

namespace zb {

namespace {

using kit::Hue;

void BuildFair(kit::Node page) {
    kit::Backdrop(page, "screens/home");
    // Drifts from 250 to 420 and back in 26 seconds. The other cloud takes 19 and goes the other
    // way, so the two don't move in step.
    kit::Bob(kit::Picture(page, "screens/cloud", {260, 130}, kit::Top(440, 250)), {170, 0}, 26);
    kit::Bob(kit::Picture(page, "screens/cloud", {200, 100}, kit::Top(800, -170)), {-150, 0}, 19);

    auto& logo = kit::Picture(page, "screens/logo", kit::Top(590));
    kit::PopIn(logo);
    kit::Bob(logo, {0, 18}, 3.2f);
    kit::Sway(logo, 1.2f, 5);
    // A child of the logo, so it pops, floats and rocks along with it.
    kit::Twinkle(logo, {900, 260});
    kit::Twinkle(page, {460, 320}, kit::Top(1300));
}

// The cart rolls in from the right to stand before the crates, and leaves to the left, towards the levels.
// Its sounds are a roll whose knocks slow down to a stop and a jolt before a roll that speeds up: the
// motions keep to their timing.
constexpr Vec2 CartSize{380, 280};
constexpr kit::Place CartPlace = kit::Bottom(805, 330);
// Sets both the wheels' drawn size and how far they turn, which keeps them from seeming to slip.
constexpr float WheelRadius = 56;
constexpr float ArriveDelay = 0.25f;
constexpr float RollIn = 0.88f;  // The arrival's stopping knock.
constexpr float Settle = 0.45f;
constexpr float ArriveDistance = 450;
constexpr float DepartJolt = 0.04f;  // The departure's first knock, before the wheels turn.
constexpr float RollOut = 0.9f;
constexpr float DepartDistance = 1150;

// The clips capture this by value, so it must be complete, wheels included, before they are made.
struct CartRig {
    Handle<AnchoredRect> cart;
    Handle<SceneObject> bed;
    std::array<Handle<SceneObject>, 2> wheels;
    // Offsets count from this fixed position and don't add up from frame to frame, so replaying a
    // clip causes no drift.
    Vec2 rest;

    /// `offset` along x from the cart's place; the wheels turn as far as it has rolled.
    void Pose(float offset, float bedDegrees) const {
        cart->SetAnchoredPosition(rest + Vec2(offset, 0));
        bed->SetLocalRotation(Euler(0, 0, bedDegrees));
        for (const auto& wheel : wheels)
            wheel->SetLocalRotation(Euler(0, 0, -offset / WheelRadius * RadiansToDegrees));
    }
};

AnimationEvent CartSound(float time, AudioType sound) {
    return {time, [sound](SceneObject& cart) { cart.Get<AnimationAudio>().Play(sound); }};
}

AnimationClip CartArrive(const CartRig& rig) {
    const auto pose = [rig](SceneObject&, float progress) {
        // Turns progress back into seconds of the clip's 0.25 + 0.88 + 0.45 = 1.58.
        const float time = progress * (ArriveDelay + RollIn + Settle);
        // Stays 0 during the delay, so the cart waits 450 to the right. Halfway through the roll
        // it is 0.75, which leaves 112.5 to go.
        const float rolled = Eased(Ease::OutQuad, Clamp01((time - ArriveDelay) / RollIn));
        // The load pitches forward at the stop and rocks back.
        const float since = std::max(time - ArriveDelay - RollIn, 0.0f);
        // One full swing that fades out: 3.75 degrees a quarter of the way through, -1.25 at three
        // quarters and level at the end.
        const float rock =
            time > ArriveDelay + RollIn ? 5 * std::sin(since / Settle * 2 * Pi) * (1 - since / Settle) : 0;
        rig.Pose(ArriveDistance * (1 - rolled), rock);
    };
    return {ArriveDelay + RollIn + Settle, pose, false, {CartSound(ArriveDelay, AudioType::CartArrive)}};
}

AnimationClip CartDepart(const CartRig& rig) {
    const auto pose = [rig](SceneObject&, float progress) {
        const float time = progress * (DepartJolt + RollOut);
        const float rolled = Eased(Ease::InQuad, Clamp01((time - DepartJolt) / RollOut));
        // The bed tips to -3 degrees within the jolt, before the cart moves, and levels out as it
        // rolls. Halfway through the roll the cart is at -287.5 and the bed at -2.25.
        rig.Pose(-DepartDistance * rolled, -3 * Clamp01(time / DepartJolt) * (1 - rolled));
    };
    return {DepartJolt + RollOut, pose, false, {CartSound(0, AudioType::CartDepart)}};
}

void BuildCart(kit::Node page) {
    auto& cart = kit::Group(page, "MenuCar", CartSize, CartPlace);
    auto& bed = kit::Group(cart, "Bed", CartSize);
    kit::Picture(bed, "screens/cart", CartSize);
    auto& car = cart.Object().Add<MenuCar>();
    // Sits on the bed, so the number rocks with the load, while the wheels hang on the cart itself
    // and don't.
    car.levelNoText = kit::Text(bed, "", kit::Outlined(44, Hue::Red), {200, 50}, kit::At(20, -40));

    CartRig rig{cart, bed.Object(), {}, cart.AnchoredPosition()};
    for (std::size_t i = 0; i < rig.wheels.size(); ++i)
        rig.wheels[i] =
            &kit::Picture(cart, "screens/cart_wheel", Vec2(2 * WheelRadius), kit::At(i == 0 ? -72 : 112, -78))
                 .Object();

    // The clips' sound events look this component up on the cart.
    cart.Object().Add<AnimationAudio>();
    auto& animator = cart.Object().Add<Animator>();
    animator.AddState(MenuCar::ArriveState, CartArrive(rig));
    animator.AddState(MenuCar::DepartState, CartDepart(rig));
    car.animator = animator;
}

void AddPlayButton(HomePage& page, const DifficultyLook& look, bool isNormal) {
    const auto button =
        kit::IconButton(page, "play", "Play", kit::Bottom(510), isNormal ? Hue::Green : look.hue, {760, 240});
    kit::PopIn(button, 0.1f);
    kit::Pulse(button);
    if (!isNormal) DifficultyTag(button, look, kit::Top(-28));
    // Both lists grow together, so a button and its level text share an index, in the order of
    // DifficultyLooks.
    page.playButtons.push_back(button);
    page.levelTexts.push_back(button.label);
    kit::Hidden(button);
}

Handle<VuskButton> BuildNoAdsButton(kit::Node page) {
    const auto button = kit::PictureButton(page, "NoAdsButton", "", Vec2(190), kit::TopLeft(130, 870));
    kit::Glow(button, 300, {}, White);
    kit::Sway(kit::Icon(button, "no_ads", 170), 7, 2);
    // Centred 8 below the button's edge, the tag hangs 43 out of it. Catching the pointer makes
    // that part respond to touch too.
    kit::Tag(button, "No Ads", Hue::Red, {200, 70}, kit::Bottom(-8)).plate.catchesPointer = true;
    kit::PopIn(button, 0.2f);
    return button;
}

}  // namespace

BasePage& BuildHomePage(kit::Node canvas, MenuController& menu) {
    auto& page = kit::Cover(canvas, "HomePage").Object().Add<HomePage>();
    BuildFair(page);
    BuildCart(page);
    // The loop must go by reference: the first look is recognised by its address, which a copy
    // wouldn't share.
    for (const DifficultyLook& look : DifficultyLooks)
        AddPlayButton(page, look, &look == &DifficultyLooks.front());
    page.noAdsButton = BuildNoAdsButton(page);

    kit::LifeCounter(page, kit::TopLeft(260, 130));
    const auto coins = kit::CoinCounter(page, kit::TopRight(250, 130), kit::Plus::Yes);
    coins.root.Object().Add<HomeCoinPanelController>().button = coins.button;
    menu.coinPanelCollectTarget = AddCoinCollectTarget(coins);
    return page;
}

}  // namespace zb
