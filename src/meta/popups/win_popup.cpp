/*
 * Runs the win sequence as a routine started by Prepare: sound and particles, then either the coin
 * collection or a plain wait, then the next scene. `_willSkipMenu` links the parts, as the coins
 * are collected here only when the menu, and its own chance to do so, is passed over.
 */
#include "meta/popups/win_popup.h"

#include "foundation/scene_flow/scene_handler.h"
#include "foundation/sound/audio_helper.h"
#include "gameplay/game_controller.h"
#include "meta/coins/coin_collect_target.h"
#include "meta/coins/coin_panel_drop.h"
#include "meta/menu/menu_controller.h"
#include "platform/particles/particle_system.h"
#include "services/ads/ad_helper.h"

namespace zb {

void WinPopup::Prepare(const OpenParameters&) {
    // Read once and kept, so that the coin panel and the choice of the next scene cannot disagree.
    _willSkipMenu = ServiceLocator::Get<GameController>().ShouldSkipMenuAfterWin();
    StartRoutine(WinRoutine());
}

Routine WinPopup::WinRoutine() {
    ServiceLocator::Get<AudioHelper>().PlaySfx(AudioType::Win);
    winParticles->Play();
    coinPanel->Object().SetActive(_willSkipMenu);
    if (_willSkipMenu)
        co_await CollectCoinsRoutine();
    else
        co_await Seconds(AutoCloseTime);
    MoveOn();
}

Routine WinPopup::CollectCoinsRoutine() {
    // Takes the amount and leaves 0 behind, so the same coins are not collected twice.
    const int amount = std::exchange(MenuController::CoinToCollect, 0);
    DropCoinPanel(*coinPanel).SetDelay(0.2f);
    co_await Seconds(0.8f);

    coinTarget->PlayReward(amount, 0.5f, [this] { _coinsLanded = true; });
    co_await Until([this] { return _coinsLanded; });
    co_await Seconds(0.3f);
}

void WinPopup::MoveOn() {
    const SceneType next = _willSkipMenu ? SceneType::Gameplay : SceneType::Menu;
    if (ServiceLocator::Get<GameController>().ShouldTryShowInterAfterWin())
        AdHelper::ShowInterstitial(InterShowSource::LevelWin,
                                   [next](AdShowResult) { SceneHandler::LoadScene(next); });
    else
        SceneHandler::LoadScene(next);
}

}  // namespace zb
