#pragma once

#include "meta/popups/base_popup.h"

namespace zb {

class CoinCollectTarget;
class ParticleSystem;
class AnchoredRect;

/// Celebrates a win and moves on by itself. It is never closed: it goes with its scene.
class WinPopup final : public BasePopup {
public:
    static constexpr float AutoCloseTime = 1.8f;

    Handle<ParticleSystem> winParticles;
    Handle<CoinCollectTarget> coinTarget;
    Handle<AnchoredRect> coinPanel;

    void Prepare(const OpenParameters& openParameters) override;
    void PlayPopupOpenAnimation() override {}

private:
    Routine WinRoutine();
    Routine CollectCoinsRoutine();
    void MoveOn();

    bool _willSkipMenu = false;
    bool _coinsLanded = false;
};

}  // namespace zb
