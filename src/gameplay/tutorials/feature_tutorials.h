#pragma once

#include "gameplay/tutorials/tutorial_card.h"

namespace zb {

/// A card with fixed texts, due on the first level that has its feature in any stage.
class FeatureTutorial : public TutorialCard {
public:
    void Play(TutorialManager& manager, StepCallback onStepComplete) override;
    bool ShouldPlay(const LevelData& levelData) override;

protected:
    explicit FeatureTutorial(SeenFlag flag) : _seenFlag(flag) {}

private:
    virtual bool HasFeature(const LevelData& levelData) const = 0;

    SeenFlag _seenFlag;
};

class TutorialBlocker final : public FeatureTutorial {
public:
    TutorialBlocker() : FeatureTutorial(&TutorialProgressData::tutorialBlockerDone) {}

private:
    bool HasFeature(const LevelData& levelData) const override;
};

class TutorialHorizontalTable final : public FeatureTutorial {
public:
    TutorialHorizontalTable() : FeatureTutorial(&TutorialProgressData::tutorialHorizontalTableDone) {}

private:
    bool HasFeature(const LevelData& levelData) const override;
};

class TutorialVerticalTable final : public FeatureTutorial {
public:
    TutorialVerticalTable() : FeatureTutorial(&TutorialProgressData::tutorialVerticalTableDone) {}

private:
    bool HasFeature(const LevelData& levelData) const override;
};

class TutorialRotatingTable final : public FeatureTutorial {
public:
    TutorialRotatingTable() : FeatureTutorial(&TutorialProgressData::tutorialRotatingTableDone) {}

private:
    bool HasFeature(const LevelData& levelData) const override;
};

class TutorialWormhole final : public FeatureTutorial {
public:
    TutorialWormhole() : FeatureTutorial(&TutorialProgressData::tutorialWormholeDone) {}

    /// Pops up in place of `itemIcon`, so the icon can be more than one picture.
    Handle<SceneObject> itemIconTransform;

private:
    bool HasFeature(const LevelData& levelData) const override;
    SceneObject& Icon() const override;
};

}  // namespace zb
