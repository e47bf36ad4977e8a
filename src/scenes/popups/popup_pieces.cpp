/*
 * Makes the parts that popups and pages have in common, from the sunken showcase to the coins that
 * fly into a counter. StreakWarning is put together from Showcase and Message. The builders for
 * the flying coin and its amount are not called directly but handed to CoinCollectTarget as
 * templates.
 */
#include "scenes/popups/popup_pieces.h"

#include "gameplay/streak_helper.h"
#include "meta/coins/coin_collect_target.h"
#include "platform/ui/canvas.h"

namespace zb {

namespace {

void BuildFlyingCoin(SceneObject& root) {
    root.Add<AnchoredRect>().SetExtraSize(Vec2(120));
    root.Add<Image>(kit::Art("icons/coin"));
}

// The pivot lies 1.9 * 220 = 418 above the bottom edge, so the top edge, at 220, is 198 below the
// starting point.
void BuildAmountText(SceneObject& root) {
    auto& rect = root.Add<AnchoredRect>();
    rect.SetExtraSize({600, 220});
    // It starts from the same point as the coins, and hangs below them so that they never cover it.
    rect.SetPivot({0.5f, 1.9f});
    root.Add<Label>("", kit::Outlined(160, kit::Hue::Orange));
}

}  // namespace

Image& DifficultyTag(kit::Node parent, const DifficultyLook& look, kit::Place place) {
    const auto tag = kit::Tag(parent, look.name, look.hue, {480, 108}, place);
    for (const kit::Place& end : {kit::Left(-4, 8), kit::Right(-4, 8)})
        kit::Sway(kit::Icon(tag, look.icon, 116, end), 7, 1.8f);
    return tag.plate;
}

Image& Showcase(kit::Node parent, float height, kit::Place place) {
    auto& inset = kit::Inset(parent, {PanelInnerWidth, height}, place);
    // Smaller by 12 on each side, so that the clipped rays do not paint over the rim of the inset.
    auto& light = kit::Group(inset, "Light", {PanelInnerWidth - 24, height - 24});
    light.Object().Add<RectClip>();
    kit::Sunburst(light, PanelInnerWidth, {}, White.WithAlpha(0.85f));
    return inset;
}

Label& Message(kit::Node parent, std::string text, kit::Place place) {
    return kit::Text(parent, std::move(text), kit::Wrapped(kit::OnCream(56)), {PanelInnerWidth, 160}, place);
}

std::vector<Sprite> StreakGiftSprites() {
    std::vector<Sprite> sprites;
    // Runs up to and including MaxStreak, since a streak of 0 has a picture too: the list gets
    // MaxStreak + 1 entries.
    for (int streak = 0; streak <= StreakHelper::MaxStreak; ++streak)
        sprites.push_back(kit::Art("icons/gift_" + std::to_string(streak)));
    return sprites;
}

Image& StreakWarning(kit::Node page, std::string message) {
    auto& showcase = Showcase(page, 440, kit::Top(220));
    auto& gift = kit::Picture(showcase, "", Vec2(380), kit::At(0, 10));
    kit::Sway(gift, 5, 0.9f);
    kit::Pulse(kit::Icon(showcase, "warning", 170, kit::At(190, -105)), 0.1f, 0.9f);
    Message(page, std::move(message), kit::Below(showcase, 20));
    return gift;
}

CoinCollectTarget& AddCoinCollectTarget(const kit::CoinCounterParts& counter) {
    auto& target = counter.root.Object().Add<CoinCollectTarget>();
    target.targetTransform = counter.icon.GetRect();
    target.scaledTransform = counter.icon.GetRect();
    target.hitParticle = kit::SparkleBurst(counter.icon, 110);
    target.coinCollectTemplate = {"FlyingCoin", BuildFlyingCoin};
    target.amountTextTemplate = {"CoinAmount", BuildAmountText};
    // The coins dip and swing out before they shoot up into the counter.
    target.collectXCurve = {{0, 0, -0.8f}, {1, 1, 1.4f}};
    // The negative slope at the start takes the value below 0, away from the counter, before it
    // climbs to 1.
    target.collectYCurve = {{0, 0, -0.7f}, {1, 1, 2.6f}};
    return target;
}

}  // namespace zb
