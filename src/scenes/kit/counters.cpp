/*
 * Builds the coin and life pills, which trackers keep up to date once they are wired to their
 * labels. Both share the pill, the icon's place and the text's place, and their button is a blank
 * face over the whole pill that carries the plus sign. The life pill holds two sets of icon and
 * time, between which its controller chooses.
 */
#include "scenes/kit/counters.h"

#include "foundation/inventory/inventory_tracker.h"
#include "foundation/lives/life_button_controller.h"
#include "foundation/lives/life_trackers.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/pictures.h"

namespace zb::kit {
namespace {

constexpr float IconSize = 128;
// The centre lies at -146, so the icon reaches from -210 to -82 and sticks out 20 beyond the
// counter's left edge.
constexpr Place IconPlace = At(-CounterSize.x / 2 + 44, 4);

AnchoredRect& Pill(Node parent, std::string name, Place place) {
    auto& root = Group(parent, std::move(name), CounterSize, place);
    // The picture is 30 narrower than the counter and moved right by half of that, so it ends
    // flush on the right and leaves the gap under the icon.
    Picture(root, "kit/pill", CounterSize - Vec2(30, 0), At(15, 0));
    return root;
}

Label& PillText(Node pill, Plus plus) {
    constexpr float Start = 114;
    // With a plus sign the text runs from 114 to 288, without one to 350.
    const float end = CounterSize.x - (plus == Plus::Yes ? 92.0f : 30.0f);
    return Text(pill, "", OnCream(56), {end - Start, 76}, Left((Start + end) / 2, 9));
}

Image& PlusSign(Node button) {
    auto& sign = Picture(button, "kit/round_green", Vec2(98), Right(40, 3));
    Icon(sign, "plus", 62, At(0, 5));
    return sign;
}

}  // namespace

CoinCounterParts CoinCounter(Node parent, Place place, Plus plus) {
    auto& root = Pill(parent, "CoinCounter", place);
    CoinCounterParts parts{root, Icon(root, "coin", IconSize, IconPlace), PillText(root, plus), nullptr};

    auto& tracker = root.Object().Add<InventoryTracker>();
    tracker.trackedType = InventoryItemType::Coin;
    tracker.trackText = parts.amount;

    if (plus == Plus::Yes) {
        const auto button = PictureButton(root, "CoinButton", "", CounterSize);
        // Placed on the button's face, so the sign squashes when the pill is tapped, while the
        // pill itself keeps still.
        PlusSign(button);
        parts.button = button;
    }
    return parts;
}

AnchoredRect& LifeCounter(Node parent, Place place, Plus plus) {
    auto& root = Pill(parent, "LifeCounter", place);

    auto& heart = Icon(root, "heart", IconSize, IconPlace);
    // A child of the heart, so the number disappears with it when the endless heart takes over.
    auto& count = Text(heart, "", Outlined(62, Hue::Red), {80, 84}, At(0, 8));
    count.Object().Add<LifeCountTracker>().countText = count;
    auto& refillTime = PillText(root, plus);
    refillTime.Object().Add<LifeTimerTracker>().timeText = refillTime;

    auto& endlessHeart = Icon(root, "heart_infinite", IconSize, IconPlace);
    Pulse(endlessHeart, 0.08f, 1);
    // Has the full width even on a counter with a plus sign.
    auto& endlessTime = PillText(root, Plus::No);
    endlessTime.Object().Add<UnlimitedLifeTimerTracker>().timeText = endlessTime;

    // The controller shows and hides the button itself, so a counter without one hides the button's parent.
    auto& buttonSlot = Cover(root, "ButtonSlot");
    buttonSlot.Object().SetActive(plus == Plus::Yes);
    // Made for either kind of counter, so that the controller's handles to the button and the sign
    // are set in both.
    const auto button = PictureButton(buttonSlot, "LifeButton", "", CounterSize);

    auto& controller = root.Object().Add<LifeButtonController>();
    controller.button = button;
    controller.plusGO = PlusSign(button).Object();
    controller.normalLifeIcon = heart.Object();
    controller.normalLifeCounter = refillTime.Object();
    // The endless pair starts hidden, as it lies in the same place as the normal one.
    controller.unlimitedLifeIcon = Hidden(endlessHeart);
    controller.unlimitedLifeCounter = Hidden(endlessTime);
    return root;
}

}  // namespace zb::kit
