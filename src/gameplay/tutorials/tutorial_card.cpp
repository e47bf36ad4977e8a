/*
 * Shows a card and closes it on a tap. ShowCard activates the object and starts a routine that
 * darkens the tint, shrinks the pieces and starts their pop-up sequence. The routine then waits
 * for the tap, not for the sequence to end, before it reports to the manager.
 */
#include "gameplay/tutorials/tutorial_card.h"

#include "foundation/labels/text_effects.h"
#include "gameplay/tutorials/tutorial_manager.h"
#include "gameplay/tutorials/tutorial_tint.h"
#include "platform/particles/particle_system.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"

namespace zb {
namespace {

constexpr Color PanelColor{0.1f, 0.1f, 0.1f, 253 / 255.0f};
constexpr float HeadlineStartScale = 0.0001f;
constexpr float ReadingTime = 1;

}  // namespace

void TutorialCard::ShowCard(TutorialManager& manager) {
    Show();
    StartRoutine(Run(manager));
}

// Shrinking and popping both go through this, so an override swaps the animated object in both
// places.
SceneObject& TutorialCard::Icon() const { return itemIcon->Object(); }

Routine TutorialCard::Run(Handle<TutorialManager> manager) {
    tint->SetColor(PanelColor);
    // Replaces the endless hole that Show opened, at once because the duration is 0.
    tint->Set(0.5f, 0.5f, 0, 0, 0);
    ShrinkPieces();
    PopPiecesUp();
    co_await WaitForTap(ReadingTime);
    manager->OnTutorialEnd();
}

void TutorialCard::ShrinkPieces() {
    newItemTitleEffects->SetLocalScale(HeadlineStartScale);
    for (const auto& piece : {Handle(Icon()), titleEffects, descriptionEffects, continueEffects})
        piece->SetLocalScale(0);
    newItemTitleEffects->Get<TextEffects>().RefreshMeshes();
    for (const auto& particles : iconParticles) {
        particles->Stop();
        particles->Clear();
    }
}

void TutorialCard::PopPiecesUp() {
    Sequence sequence(*this);
    float start = 0;
    // Each piece starts halfway through the one before.
    const auto pop = [&](SceneObject& piece, const Curve& curve, float duration) {
        sequence.Insert(start, Tween::Scale(piece, 1, duration).SetEase(curve));
        // With durations 0.4 and 0.6, the second piece starts at 0.2 and the third at 0.5.
        start += duration / 2;
    };

    pop(*newItemTitleEffects, newItemTitleScaleCurve, newItemTitleScaleTime);
    pop(*titleEffects, titleScaleCurve, titleScaleTime);
    // Must come before the icon's pop, which moves `start` on: here `start` plus the full duration
    // is the moment the icon is done.
    sequence.InsertCallback(start + iconScaleDuration, [this] {
        for (const auto& particles : iconParticles) particles->Play();
    });
    pop(Icon(), iconScaleCurve, iconScaleDuration);
    pop(*descriptionEffects, descriptionScaleCurve, descriptionScaleTime);
    pop(*continueEffects, continueScaleCurve, continueScaleTime);
}

}  // namespace zb
