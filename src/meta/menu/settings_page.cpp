/*
 * Connects the settings page to the saved switches, a support mail, two legal pages and a tap
 * counter that reveals a line of debug text. Prepare copies the saved states to the switches and
 * binds the buttons at every visit. A click on a switch flips the setting and puts the state that
 * the toggle returns on the button, so the button follows the setting and keeps no state of its
 * own here.
 */
#include "meta/menu/settings_page.h"

#include <fmt/core.h>

#include "foundation/buttons/on_off_button.h"
#include "foundation/buttons/setting_switches.h"
#include "foundation/player_state/save_data.h"
#include "foundation/sound/audio_helper.h"
#include "foundation/utils/user_helper.h"
#include "foundation/utils/version_helper.h"
#include "foundation/utils/web_pages.h"
#include "platform/core/frame_time.h"
#include "platform/engine/application.h"
#include "platform/net/http_client.h"
#include "platform/storage/settings.h"
#include "platform/text/label.h"

namespace zb {

namespace {
constexpr int DebugTapsNeeded = 3;
}

std::string SettingsPage::PrivacyUrl() { return WebPages::Privacy(); }

std::string SettingsPage::TermsUrl() { return WebPages::Terms(); }

std::string SettingsPage::ContactMail() { return Settings::Text("contactMail"); }

std::string SettingsPage::ContactSubject() { return "Zumbleroo Support Request: " + UserHelper::GetUserId(); }

void SettingsPage::OpenMail(std::string_view address, std::string_view subject, std::string_view body) {
    // The subject and the body are escaped because a space or an & in them would break the query
    // part of the URL. The address goes in as it stands, so it must already be fit for a URL.
    Application::OpenUrl(fmt::format("mailto:{}?subject={}&body={}", address, EscapeUriComponent(subject),
                                     EscapeUriComponent(body)));
}

void SettingsPage::Prepare() {
    musicButton->SetState(SaveData::MusicOn());
    sfxButton->SetState(SaveData::SfxOn());
    hapticButton->SetState(SaveData::HapticOn());
    musicButton->Bind(*this, &SettingsPage::OnMusicButtonClicked);
    sfxButton->Bind(*this, &SettingsPage::OnSfxButtonClicked);
    hapticButton->Bind(*this, &SettingsPage::OnHapticButtonClicked);

    supportButton->Bind(*this, &SettingsPage::OnSupportClicked);
    privacyButton->Bind(*this, &SettingsPage::OnPrivacyClicked);
    termsButton->Bind(*this, &SettingsPage::OnTermsClicked);

    debugText->SetText(UserHelper::GetUserId() + " / " + VersionHelper::GetVersion());
    // Hidden again at every visit, even if taps had revealed it during the last one.
    debugText->Object().SetActive(false);
    debugButton->Bind(*this, &SettingsPage::OnDebugTap);
}

void SettingsPage::OnMusicButtonClicked() { musicButton->SetState(ToggleMusic()); }

void SettingsPage::OnSfxButtonClicked() { sfxButton->SetState(ToggleSfx()); }

void SettingsPage::OnHapticButtonClicked() { hapticButton->SetState(ToggleHaptics()); }

void SettingsPage::OnSupportClicked() { OpenMail(ContactMail(), ContactSubject(), ""); }

void SettingsPage::OnPrivacyClicked() { Application::OpenUrl(PrivacyUrl()); }

void SettingsPage::OnTermsClicked() { Application::OpenUrl(TermsUrl()); }

// Counts taps in a window that starts with the first one and does not move with later ones. Taps
// at 0, 0.3 and 0.5 s trigger at the third. With taps at 0, 0.3 and 0.7 s, the third comes more
// than 0.6 s after the first, so it starts a new count at 1.
void SettingsPage::OnDebugTap() {
    // Unscaled time keeps the window the same length for the player whatever the game's time scale
    // is.
    const double now = Time::UnscaledNow();
    if (_debugTapCount == 0 || now - _debugFirstTapTime > DebugTapWindow) {
        _debugTapCount = 0;
        _debugFirstTapTime = now;
    }
    if (++_debugTapCount < DebugTapsNeeded) return;
    // The count starts over, so it takes three more taps to hide the text again.
    _debugTapCount = 0;
    OnMultiTapTriggered();
}

void SettingsPage::OnMultiTapTriggered() { debugText->Object().SetActive(!debugText->Object().IsActive()); }

}  // namespace zb
