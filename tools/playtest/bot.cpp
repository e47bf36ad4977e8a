#include "playtest/bot.h"

#include <stdexcept>

#include "foundation/scene_flow/scene_handler.h"
#include "gameplay/game_controller.h"
#include "gameplay/tutorials/tutorial_intro.h"
#include "gameplay/tutorials/tutorial_manager.h"
#include "gameplay/world/base_object.h"
#include "meta/popups/popup_controller.h"
#include "platform/core/frame_time.h"
#include "platform/core/random.h"
#include "platform/input/screen.h"
#include "playtest/eye.h"
#include "playtest/shot_planner.h"

namespace zb::playtest {
namespace {

/// In the intro's hole; every other tutorial takes a tap anywhere.
const Vec2 TutorialTap = Vec2(TutorialIntro::TapHole.x, TutorialIntro::TapHole.y) * Screen::Size;

constexpr double BallFlightSeconds = 0.4;
constexpr double LongestSettling = 6;
/// Over this time the bot lowers its sights from the best shot to any that gets past the blockers.
constexpr double PatienceSeconds = 12;
/// Longer than anything that the game makes a player wait for.
constexpr double StuckSeconds = 60;

class Bot {
public:
    Bot(Simulation& simulation, GameController& level, Aim aim)
        : _simulation(simulation), _level(level), _aim(aim), _whim(Random().Bits()) {}

    bool Play() {
        while (_level->GetState() == AttemptState::Playing) {
            if (Waited() > StuckSeconds) throw std::runtime_error("the level takes no shots");
            if (TutorialIsShowing())
                TapTutorial();
            else if (CanShoot())
                TakeTurn();
            else
                _simulation.RunFrames();
        }
        return _level->GetState() == AttemptState::Won;
    }

private:
    static bool TutorialIsShowing() { return ServiceLocator::Get<TutorialManager>().AnyActiveTutorial(); }

    double Waited() const { return Time::Now() - _waitingSince; }

    bool CanShoot() const {
        return !_level->IsGameplayLocked() && _level->GetRemainingMoves() > 0 &&
               !_level->GetLiveObjects().empty() &&
               !ServiceLocator::Get<PopupController>().AreThereOpenPopups();
    }

    void TapTutorial() {
        // A person taps where the hand points, and again if that missed the hole.
        _simulation.Tap(_aim == Aim::ByEye ? Miss(TutorialTap, _whim) : TutorialTap);
        _simulation.RunSeconds(0.25);
    }

    void TakeTurn() {
        // Rockets and the intro's shot leave things tumbling too.
        _simulation.RunUntil([this] { return IsSettled(); }, LongestSettling);
        _waitingSince = Time::Now();
        while (CanShoot() && !TutorialIsShowing()) {
            if (const auto tap = ChooseTap()) {
                Shoot(*tap);
                return;
            }
            _simulation.RunSeconds(0.15);
        }
    }

    bool IsSettled() const {
        const auto moves = [](const auto& body) { return body->HasSignificantMovement(); };
        return std::ranges::none_of(_level->GetLiveObjects(), moves);
    }

    std::optional<Vec2> ChooseTap() {
        if (_aim == Aim::ByEye) {
            if (const auto tap = AimByEye(*_level, _whim)) return tap;
            if (Waited() < PatienceSeconds) return std::nullopt;
            return WildTap();
        }
        const ShotPlan plan = PlanShot(*_level, _whim);
        const double patience = 1 - Waited() / PatienceSeconds;
        if (plan.shot && plan.shot->value >= plan.unblockedValue * 0.9 * patience) return plan.shot->tap;
        if (patience > 0) return std::nullopt;
        return WildTap();
    }

    /// Nothing can be reached. A wild shot may change that, and at least brings the level to its end.
    Vec2 WildTap() { return _whim.Range({0.1f, 0.52f, 0}, {0.9f, 0.7f, 0}) * Vec3(Screen::Size, 0); }

    void Shoot(Vec2 tap) {
        const int moves = _level->GetRemainingMoves();
        _simulation.Tap(tap);
        _refusals = _level->GetRemainingMoves() < moves ? 0 : _refusals + 1;
        if (_refusals > 10) throw std::runtime_error("the cannon refuses every shot");
        _simulation.RunSeconds(BallFlightSeconds);
    }

    Simulation& _simulation;
    Handle<GameController> _level;
    Aim _aim;
    RandomStream _whim;
    double _waitingSince = Time::Now();
    int _refusals = 0;
};

}  // namespace

GameController& AwaitLevel(Simulation& simulation) {
    const auto isShowing = [] {
        const auto* level = ServiceLocator::Find<GameController>();
        return level && level->GetStageCount() > 0 && !level->HasEnded() && !SceneHandler::IsInLoading();
    };
    if (!simulation.RunUntil(isShowing)) throw std::runtime_error("no level is being played");
    return ServiceLocator::Get<GameController>();
}

bool PlayLevel(Simulation& simulation, Aim aim) {
    return Bot(simulation, AwaitLevel(simulation), aim).Play();
}

}  // namespace zb::playtest
