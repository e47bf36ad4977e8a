/*
 * Picks the sign's layout by the number of stages, dresses it in the sprites and label style of
 * the difficulty, and moves the progress bar. Init has to come first, because it chooses the bar
 * that Fill works on.
 */
#include "gameplay/display/ball_sign_controller.h"

#include "platform/text/label.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"

namespace zb {

void BallSignController::Init(const LevelData& levelData) {
    UpdateImagesForDifficulty(levelData.difficulty);
    _stageCount = levelData.GetStageCount();
    stagedRoot->SetActive(_stageCount > 1);
    nonStagedRoot->SetActive(_stageCount < 2);
    staged2Root->SetActive(_stageCount == 2);
    staged3Root->SetActive(_stageCount == 3);
    // On a level of one stage there is no bar, and Fill returns early.
    _activeFillImage = _stageCount == 2 ? staged2Fill : _stageCount == 3 ? staged3Fill : nullptr;
    Fill(0, 0);
}

void BallSignController::UpdateRemainingMoves(int moves) {
    // Both labels get the number, so it doesn't matter which layout is showing.
    for (const auto& label : {stagedBallsText, nonStagedBallsText}) label->SetText(std::to_string(moves));
}

void BallSignController::Fill(int stageIndex, float duration) {
    if (!_activeFillImage) return;
    if (duration == 0)
        _activeFillImage->SetFillAmount(FillTarget(stageIndex));
    else
        Tween::Fill(*_activeFillImage, FillTarget(stageIndex), duration);
}

// With three stages, the indices 0, 1 and 2 give 0.297, 0.634 and 1: the last stage falls through
// to a full bar.
float BallSignController::FillTarget(int stageIndex) const {
    if (_stageCount == 2 && stageIndex == 0) return Staged2Value0;
    if (_stageCount == 3 && stageIndex == 0) return Staged3Value0;
    if (_stageCount == 3 && stageIndex == 1) return Staged3Value1;
    return 1;
}

void BallSignController::UpdateImagesForDifficulty(LevelDifficulty difficulty) {
    // `at` throws for a difficulty without an entry instead of reading past the array.
    const auto index = static_cast<std::size_t>(difficulty);
    nonStagedBGImage->SetSprite(nonStagedBGSprites.at(index));
    stagedBGImage->SetSprite(stagedBGSprites.at(index));
    for (const auto& image : ballsTextBGImages) image->SetSprite(ballsTextBGSprites.at(index));
    dots2BGImage->SetSprite(dots2BGSprites.at(index));
    dots3BGImage->SetSprite(dots3BGSprites.at(index));

    // This is a copy, so writing each label's size into it leaves the shared style unchanged.
    LabelStyle style = textMaterials.at(index);
    for (const auto& label :
         {stagedBallsText, nonStagedBallsText, stagedBallsTitleText, nonStagedBallsTitleText}) {
        style.size = label->Style().size;
        label->SetStyle(style);
    }
}

}  // namespace zb
