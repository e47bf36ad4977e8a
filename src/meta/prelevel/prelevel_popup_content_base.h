#pragma once

#include <vector>

#include "gameplay/prelevel_booster_helper.h"
#include "meta/prelevel/prelevel_popup.h"

namespace zb {

class Label;
class PrelevelBoosterSelectButton;
class VuskButton;

/// One look of the pre-level popup; there is one for each difficulty, with and without streaks.
class PrelevelPopupContentBase : public Component {
public:
    Handle<Label> headerText;
    Handle<VuskButton> playButton;
    Handle<VuskButton> closeButton;
    std::vector<Handle<PrelevelBoosterSelectButton>> boosterButtons;
    Handle<Label> playButtonText;

    virtual void Prepare(PrelevelPopup& popup, int level, PrelevelPopupType type, int currentStreak,
                         int maxStreak) = 0;
    /// In the order of the buttons.
    std::vector<PrelevelBoosterType> GetSelectedBoosters() const;

    void PlayClicked() { _masterPopup->PlayClicked(); }
    void CloseClicked() { _masterPopup->CloseClicked(); }

protected:
    /// The header, the two buttons and the boosters.
    void PrepareShared(PrelevelPopup& popup, int level, PrelevelPopupType type);
    void StartRocketTutorialIfDue(int level);

private:
    Handle<PrelevelPopup> _masterPopup;
};

}  // namespace zb
