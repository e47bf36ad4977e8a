#pragma once

#include <array>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace zb {

class Image;
class OnOffButton;
class VuskButton;
struct LevelData;

/// The switches and the way out of a level, folded away behind one button.
class GameplaySettingsController final : public Component {
public:
    Handle<VuskButton> settingsButton, exitButton;
    Handle<OnOffButton> musicButton, sfxButton, hapticButton;
    /// Dims the level behind the open panel. `tintButton` lies on it.
    Handle<SceneObject> tint;
    Handle<VuskButton> tintButton;
    Handle<Image> settingsButtonBGImage;
    /// Indexed by LevelDifficulty.
    std::array<Sprite, 3> settingsButtonBGSprites;

    void Init(const LevelData& levelData);

    void SetVisible(bool on);
    void SetStates();
    void SetCallbacks();

    void OnSettingsClick();
    void OnTintClicked();
    void OnExitClicked();
    void OnMusicButtonClicked();
    void OnSfxButtonClicked();
    void OnHapticButtonClicked();

private:
    void Close();
    Routine CloseNextFrame();

    bool _open = false;
};

}  // namespace zb
