#pragma once

#include "gameplay/tutorials/tutorial_card.h"
#include "gameplay/world/object_type.h"

namespace zb {

class Label;

struct GenericItemTutorialMap {
    /// None for the kinds that need no card, and for the wormhole, which has its own.
    static GenericItemTutorialType GetTutorialTypeToShow(ObjectType objectType);
};

/// The one card that introduces each family of objects in turn, filled in from GenericItemTutorialData.
class GenericItemTutorial final : public TutorialCard {
public:
    Handle<Label> itemTitle;
    Handle<Label> descriptionText;

    /// Shows the family that ShouldPlay found. One without a row ends at once, and stays due.
    void Play(TutorialManager& manager, StepCallback onStepComplete) override;
    bool ShouldPlay(const LevelData& levelData) override;

private:
    GenericItemTutorialType _nextTypeToPlay = GenericItemTutorialType::None;
};

}  // namespace zb
