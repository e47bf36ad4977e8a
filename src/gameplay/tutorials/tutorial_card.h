#pragma once

#include <vector>

#include "gameplay/tutorials/tutorial_base.h"
#include "platform/animation/curve.h"

namespace zb {

class Image;
class ParticleSystem;

/// Introduces something new on a dark panel: its pieces pop up one after another, and a tap closes it.
class TutorialCard : public TutorialBase {
public:
    /// The headline, which carries a TextEffects.
    Handle<SceneObject> newItemTitleEffects;
    Curve newItemTitleScaleCurve;
    float newItemTitleScaleTime = 0;

    Handle<SceneObject> titleEffects;
    Curve titleScaleCurve;
    float titleScaleTime = 0;

    Handle<Image> itemIcon;
    Curve iconScaleCurve;
    float iconScaleDuration = 0;
    /// They play when the icon has popped up.
    std::vector<Handle<ParticleSystem>> iconParticles;

    Handle<SceneObject> descriptionEffects;
    Curve descriptionScaleCurve;
    float descriptionScaleTime = 0;

    Handle<SceneObject> continueEffects;
    Curve continueScaleCurve;
    float continueScaleTime = 0;

protected:
    void ShowCard(TutorialManager& manager);
    virtual SceneObject& Icon() const;

private:
    Routine Run(Handle<TutorialManager> manager);
    void ShrinkPieces();
    void PopPiecesUp();
};

}  // namespace zb
