#pragma once

#include "platform/animation/curve.h"
#include "platform/core/event.h"
#include "platform/scene/object_template.h"

namespace zb {

class ParticleSystem;
class AnchoredRect;

/// Sits on a coin counter and flies coins into it from the middle of the screen.
class CoinCollectTarget final : public Component {
public:
    /// A child of this object, anchored like the coins: to its middle.
    Handle<AnchoredRect> targetTransform;
    ObjectTemplate coinCollectTemplate;
    ObjectTemplate amountTextTemplate;
    Handle<ParticleSystem> hitParticle;
    /// Pulses at each hit.
    Handle<AnchoredRect> scaledTransform;
    Curve collectXCurve;
    Curve collectYCurve;

    /// The coins start one by one over `windowLength` seconds, under the label "+`shownCount`".
    /// Either action may be empty. Outside a canvas nothing happens.
    void Play(int count, float windowLength, int shownCount, Action onSingleHit, Action onLastHit);

    /// Flies a reward that is held back from the counters; each coin releases its share as it lands.
    void PlayReward(int amount, float windowLength, Action onLastHit = {});

private:
    void ShowAmount(SceneObject& canvas, int shownCount);
    void FlyCoin(SceneObject& canvas, float start, Action onHit);
};

}  // namespace zb
