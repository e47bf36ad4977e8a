/*
 * Builds each coin's flight as one tween sequence: the coin pops up on the root canvas at a common
 * origin, scatters, moves under this object and follows two curves to the target. The starts are
 * staggered, and the coins of one call share a hit callback whose counter finds the last landing.
 * A reward runs the same flight with a fixed number of coins, each releasing its part of the
 * amount held back.
 */
#include "meta/coins/coin_collect_target.h"

#include <fmt/core.h>

#include "foundation/haptics/haptic_manager.h"
#include "foundation/inventory/inventory_helper.h"
#include "foundation/sound/audio_helper.h"
#include "foundation/utils/ui_utils.h"
#include "platform/core/random.h"
#include "platform/particles/particle_system.h"
#include "platform/text/label.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace zb {

namespace {

constexpr int RewardCoinCount = 10;
constexpr Vec2 Origin{0, -243};
constexpr float SpreadRadius = 100;
constexpr float AmountEndY = -153;
constexpr float FlightDuration = 0.6f;
constexpr float PulseDuration = 0.05f;
constexpr Vec3 Pulse{0.1f};

AnchoredRect& SpawnAtOrigin(const ObjectTemplate& recipe, SceneObject& canvas) {
    auto& rect = recipe.Instantiate(&canvas).Get<AnchoredRect>();
    rect.SetAnchoredPosition(Origin);
    // At scale 0 a coin with a late start stays unseen until its sequence scales it up.
    rect.Object().SetLocalScale(0);
    return rect;
}

}  // namespace

void CoinCollectTarget::Play(int count, float windowLength, int shownCount, Action onSingleHit,
                             Action onLastHit) {
    Canvas* canvas = UIUtils::GetRootCanvas(*targetTransform);
    if (!canvas) return;

    ServiceLocator::Get<AudioHelper>().PlaySfx(AudioType::CoinAppear);
    ShowAmount(canvas->Object(), shownCount);

    // The counter sits behind a shared pointer because each coin gets its own copy of this
    // callback and the copies must count together. With a count of 3, the third landing runs the
    // last action, right after its single one.
    const Action onHit = [this, count, onSingleHit = std::move(onSingleHit), onLastHit = std::move(onLastHit),
                          hits = std::make_shared<int>(0)] {
        if (onSingleHit) onSingleHit();
        hitParticle->Play();
        ServiceLocator::Get<AudioHelper>().PlaySfx(AudioType::CoinHit);
        if (++*hits == count && onLastHit) onLastHit();
    };
    // Ten coins over 1 second start at 0, 0.1 and so on up to 0.9, so the last start falls short
    // of the window's end. A count of 0 flies nothing and runs neither action.
    for (int i = 0; i < count; ++i)
        FlyCoin(canvas->Object(), static_cast<float>(i) / static_cast<float>(count) * windowLength, onHit);
}

void CoinCollectTarget::PlayReward(int amount, float windowLength, Action onLastHit) {
    // Runs at each landing: an amount of 50 releases 5 coins ten times.
    const auto releaseShare = [amount] {
        InventoryHelper::ReduceDelayedAmount({InventoryItemType::Coin, amount / RewardCoinCount});
    };
    Play(RewardCoinCount, windowLength, amount, releaseShare, std::move(onLastHit));
}

void CoinCollectTarget::ShowAmount(SceneObject& canvas, int shownCount) {
    AnchoredRect& rect = SpawnAtOrigin(amountTextTemplate, canvas);
    auto& label = rect.Object().Get<Label>();
    label.SetText(fmt::format("+{}", shownCount));
    label.SetColor(White);
    // The fade ends at 1.5 seconds, so the label is gone while it is still rising.
    Sequence(label)
        .Insert(0, Tween::Scale(rect.Object(), 1, 0.3f).SetEase(Ease::OutBack))
        .Insert(0, Tween::AnchoredMoveY(rect, AmountEndY, 2))
        .Insert(1.2f, Tween::Fade(label, 0, 0.3f));
}

void CoinCollectTarget::FlyCoin(SceneObject& canvas, float start, Action onHit) {
    const Handle<AnchoredRect> coin = SpawnAtOrigin(coinCollectTemplate, canvas);
    const Vec2 spreadPoint = Origin + Random().InsideUnitCircle() * SpreadRadius;
    const Vec2 target = targetTransform->AnchoredPosition();
    const auto land = [coin, onHit = std::move(onHit)] {
        HapticManager::PlayEmphasis(0.3f, 0.3f);
        // Falls between the end of the scatter at 0.19 and the start of the flight at 0.2. The
        // scatter point is in the canvas's coordinates and the target in this object's, so the
        // parent has to change between the two moves.
        coin->Object().Get<Image>().SetEnabled(false);
        onHit();
    };

    // The offsets hang together: the flight ends at 0.2 + 0.6 = 0.8, where the hit and the pulse
    // begin, and the pulse is taken back at 0.8 + 0.05 = 0.85. A new FlightDuration or
    // PulseDuration needs the later offsets moved as well.
    Sequence(*this)
        .Insert(start, Tween::Scale(coin->Object(), 1, 0.1f).SetEase(Ease::InCubic))
        .Insert(start, Tween::AnchoredMove(*coin, spreadPoint, 0.19f).SetEase(Ease::Linear))
        .InsertCallback(start + 0.195f, [this, coin] { coin->Object().SetParent(&Object()); })
        .Insert(start + 0.2f, Tween::AnchoredMoveX(*coin, target.x, FlightDuration).SetEase(collectXCurve))
        .Insert(start + 0.2f, Tween::AnchoredMoveY(*coin, target.y, FlightDuration).SetEase(collectYCurve))
        .Insert(start + 0.8f, Tween::ScaleBy(scaledTransform->Object(), Pulse, PulseDuration))
        .InsertCallback(start + 0.8f, land)
        .Insert(start + 0.85f, Tween::ScaleBy(scaledTransform->Object(), -Pulse, PulseDuration));
}

}  // namespace zb
