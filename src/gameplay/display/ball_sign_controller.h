#pragma once

#include <array>
#include <vector>

#include "gameplay/levels/level_data.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/text/label_style.h"

namespace zb {

class Image;
class Label;

/// The sign that shows the balls left and, on a level of two or three stages, how far along the player is.
class BallSignController final : public Component {
public:
    // How full the bar is during each stage but the last.
    static constexpr float Staged2Value0 = 0.45f;
    static constexpr float Staged3Value0 = 0.297f;
    static constexpr float Staged3Value1 = 0.634f;

    Handle<SceneObject> stagedRoot, nonStagedRoot;
    Handle<SceneObject> staged2Root, staged3Root;
    Handle<Image> staged2Fill, staged3Fill;
    Handle<Label> stagedBallsText, nonStagedBallsText;
    Handle<Label> stagedBallsTitleText, nonStagedBallsTitleText;
    Handle<Image> nonStagedBGImage, stagedBGImage;
    std::vector<Handle<Image>> ballsTextBGImages;
    Handle<Image> dots2BGImage, dots3BGImage;

    // These are indexed by LevelDifficulty.
    std::array<Sprite, 3> nonStagedBGSprites, stagedBGSprites, ballsTextBGSprites, dots2BGSprites,
        dots3BGSprites;
    /// Each label keeps its own size.
    std::array<LabelStyle, 3> textMaterials;

    void Init(const LevelData& levelData);
    void UpdateRemainingMoves(int moves);
    /// Takes the bar to where it stands during that stage; at once for a duration of 0.
    void Fill(int stageIndex, float duration);
    void UpdateImagesForDifficulty(LevelDifficulty difficulty);

private:
    float FillTarget(int stageIndex) const;

    Handle<Image> _activeFillImage;
    int _stageCount = 0;
};

}  // namespace zb
