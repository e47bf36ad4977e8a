#pragma once

#include <string>
#include <string_view>

#include "meta/menu/base_page.h"

namespace zb {

class Label;
class OnOffButton;
class VuskButton;

/// The three switches, support and the legal pages. Three quick taps on a hidden button show the player's id
/// and the version, for support.
class SettingsPage final : public BasePage {
public:
    static constexpr float DebugTapWindow = 0.6f;

    Handle<OnOffButton> musicButton, sfxButton, hapticButton;
    Handle<VuskButton> supportButton, termsButton, privacyButton;
    Handle<VuskButton> debugButton;
    Handle<Label> debugText;

    static std::string PrivacyUrl();
    static std::string TermsUrl();
    static std::string ContactMail();
    static std::string ContactSubject();
    static void OpenMail(std::string_view address, std::string_view subject, std::string_view body);

    void Prepare() override;

    void OnMusicButtonClicked();
    void OnSfxButtonClicked();
    void OnHapticButtonClicked();
    void OnSupportClicked();
    void OnPrivacyClicked();
    void OnTermsClicked();
    void OnDebugTap();
    void OnMultiTapTriggered();

private:
    int _debugTapCount = 0;
    double _debugFirstTapTime = 0;
};

}  // namespace zb
