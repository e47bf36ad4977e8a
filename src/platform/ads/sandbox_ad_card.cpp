/*
 * Shows an imitation full-screen ad for the sandbox. ShowSandboxAdCard builds the screen and hands
 * its bar, label and buttons to an AdCountdown, which updates them every frame until the time is
 * up. Skipping or closing removes the screen and tells the caller whether the ad was watched to
 * the end.
 */
#include "platform/ads/sandbox_ad_card.h"

#include <fmt/core.h>

#include "platform/core/frame_time.h"
#include "platform/stand_in/sandbox_ui.h"

namespace zb {
namespace {

using namespace sandbox;

constexpr float InterstitialSeconds = 3;
constexpr float RewardedSeconds = 5;

constexpr Color Dusk = Color::Hex(0x161B29);
constexpr Color Slate = Color::Hex(0x2E3650);
constexpr Color Haze = Color::Hex(0xAAB3C8);
constexpr float BarHeight = 24;

/// Counts only while the application is running, as a video would.
class AdCountdown final : public Component {
public:
    bool isRewarded = false;
    Handle<AnchoredRect> bar;
    Handle<Label> status;
    Handle<SceneObject> skipButton;
    Handle<SceneObject> closeButton;

private:
    void OnFrame() override {
        const float duration = isRewarded ? RewardedSeconds : InterstitialSeconds;
        // Unscaled time, so the game's time scale does not matter. The clamp returns `duration`
        // itself at the end, which makes the exact comparison below reliable.
        _elapsed = std::min(_elapsed + Time::UnscaledDeltaTime(), duration);
        const bool isOver = _elapsed == duration;

        // Starts at the bar's height rather than zero, so its rounded ends have room from the
        // first frame.
        const float width = Lerp(BarHeight, ColumnWidth, _elapsed / duration);
        bar->SetExtraSize({width, BarHeight});
        // Moves the centre left by half the missing width, which holds the left edge still. In a
        // column 1000 wide, a bar of 24 sits at -488 and starts at -500.
        bar->SetAnchoredPosition({(width - ColumnWidth) / 2, 0});
        // Rounded up, so 4.2 seconds left reads as 5, and 0 appears only once the ad is over.
        status->SetText(StatusText(static_cast<int>(std::ceil(duration - _elapsed))));
        // The two buttons share one position, and these conditions exclude each other. An
        // interstitial has no skip, so its player waits for the close button.
        skipButton->SetActive(isRewarded && !isOver);
        closeButton->SetActive(isOver);
    }

    std::string StatusText(int secondsLeft) const {
        if (secondsLeft == 0) return isRewarded ? "Reward earned" : "Thanks for waiting";
        return fmt::format("{} in {}", isRewarded ? "Reward" : "Back to the game", secondsLeft);
    }

    float _elapsed = 0;
};

void BuildPoster(SceneObject& screen) {
    Image& card = Plate(screen, {ColumnWidth, 1380}, {0, 210}, Paper, 56);
    Picture(card.Object(), "sandbox/ad_poster", {885, 885}, {0, 208});
    Text(card.Object(), "Your ad could be here", {.size = 78, .color = Ink}, {865, 120}, {0, -360});
    Text(card.Object(), "This is a sandbox ad.\nNothing leaves this machine.", {.size = 48, .color = Muted},
         {800, 200}, {0, -530});
    SlideIn(card, 160);
}

}  // namespace

void ShowSandboxAdCard(bool isRewarded, std::function<void(bool)> onClosed) {
    SceneObject& screen = CreateScreen("SandboxAd", Dusk);
    Text(screen, isRewarded ? "Rewarded ad" : "Interstitial ad",
         {.size = 56, .color = Paper, .align = TextAlign::Left}, {ColumnWidth, 90}, {0, 1020});
    SandboxTag(screen, 1020);
    BuildPoster(screen);

    const auto leave = [&](bool watchedToTheEnd) {
        // `onClosed` is copied into each handler, because the handlers outlive this function and
        // its parameter.
        return [&screen, onClosed, watchedToTheEnd] {
            CloseScreen(screen);
            onClosed(watchedToTheEnd);
        };
    };
    auto& countdown = screen.Add<AdCountdown>();
    // The countdown uses its handles without checking them, so all must be set before its first
    // frame.
    countdown.isRewarded = isRewarded;
    countdown.status = Text(screen, "", {.size = 52, .color = Haze}, {ColumnWidth, 90}, {0, -620});
    Image& track = Plate(screen, {ColumnWidth, BarHeight}, {0, -720}, Slate, BarHeight / 2);
    // The width is zero only until the first frame sets it.
    countdown.bar = Plate(track.Object(), {0, BarHeight}, {0, 0}, Accent, BarHeight / 2).GetRect();
    countdown.skipButton = Button(screen, "Skip ad", {0, -920}, {.face = Slate}, leave(false));
    countdown.closeButton = Button(screen, "Close ad", {0, -920}, {}, leave(true));
    // Matches what the countdown sets at the start, so no wrong button shows before its first
    // frame.
    countdown.skipButton->SetActive(isRewarded);
    countdown.closeButton->SetActive(false);
}

}  // namespace zb
