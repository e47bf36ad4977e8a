/*
 * Plays the game with random input until the simulated time is up or something breaks. Each round,
 * the monkey picks one action by weight and a watchdog then looks at the game, so trouble shows up
 * right after the action that led to it. Taps prefer live objects and reachable buttons to blind
 * points, and all choices come from one random stream, so the order of the draws is part of what a
 * seed means.
 */
#include "playtest/monkey.h"

#include <fmt/core.h>

#include "foundation/player_state/save_data.h"
#include "gameplay/game_controller.h"
#include "gameplay/world/base_object.h"
#include "platform/core/frame_time.h"
#include "platform/core/random.h"
#include "platform/input/screen.h"
#include "platform/render/camera.h"
#include "playtest/game_state.h"
#include "playtest/screen_reader.h"
#include "playtest/watchdog.h"

namespace zb::playtest {
namespace {

class Monkey {
public:
    // The complement always differs from the seed itself, which the launch gives to the
    // simulation, so the two are not seeded alike.
    Monkey(Simulation& simulation, std::uint64_t seed) : _simulation(simulation), _chance(~seed) {}

    // One roll is compared with rising limits, so each share is the difference between two of
    // them: 1% absences, 5% drags, 10% waits, 20% heading for a level and 64% taps.
    void Act() {
        const float roll = _chance.Value();
        if (roll < 0.01f)
            _simulation.Background(_chance.Pick(Absences));
        else if (roll < 0.06f)
            Drag();
        else if (roll < 0.16f)
            _simulation.RunSeconds(_chance.Range(0.5f, 4));
        else if (roll < 0.36f)
            HeadForALevel();
        else
            TapRepeatedly(Target());
        _simulation.RunFrames(_chance.Int(0, 30));
    }

private:
    /// In seconds: a glance, the end of a session, a life, a night.
    static constexpr double Absences[] = {2, 310, 1900, 40000};

    // Braces evaluate their parts from left to right, so x is drawn before y with every compiler.
    Vec2 Anywhere() { return Vec2{_chance.Value(), _chance.Value()} * Screen::Size; }

    /// Blind taps alone would seldom press a button or win a level.
    Vec2 Target() {
        // In a level with live objects this gives 60% objects, 25% handlers and 15% anywhere.
        // Elsewhere the first share falls to the handlers, which then get 85%.
        const float roll = _chance.Value();
        const auto* level = ServiceLocator::Find<GameController>();
        if (roll < 0.6f && level && !level->GetLiveObjects().empty())
            return Camera::Main()->WorldToScreenPoint(
                _chance.Pick(level->GetLiveObjects())->Object().Position());
        const std::vector<Vec2> handlers = ReachableHandlerPoints();
        return roll < 0.85f && !handlers.empty() ? _chance.Pick(handlers) : Anywhere();
    }

    /// Left to itself, the monkey would spend its life in the shop.
    void HeadForALevel() {
        // The first name within reach is tapped and ends the search; if none is, nothing is
        // tapped.
        for (const char* name : {"Play", "Try Again", "PlayButton", "HomeTab", "CloseButton"}) {
            try {
                return TapElement(_simulation, name);
            } catch (const ElementOutOfReach&) {
                continue;
            }
        }
    }

    // Taps at least once and goes on with a chance of one in five, which makes 1.25 taps on
    // average.
    void TapRepeatedly(Vec2 point) {
        do _simulation.Tap(point);
        while (_chance.Value() < 0.2f);
    }

    void Drag() {
        constexpr int Frames = 8;
        const Vec2 from = Target(), to = Anywhere();
        // Presses at 0/8 to 7/8 of the way; the release supplies the end point.
        for (int frame = 0; frame < Frames; ++frame)
            _simulation.Press(Lerp(from, to, static_cast<float>(frame) / Frames));
        _simulation.Release(to);
    }

    Simulation& _simulation;
    RandomStream _chance;
};

}  // namespace

std::string RunMonkey(Simulation& simulation, double minutes, std::uint64_t seed) {
    Monkey monkey(simulation, seed);
    Watchdog watchdog;
    try {
        while (Time::Now() < minutes * 60) {
            monkey.Act();
            watchdog.Check();
        }
    } catch (const std::runtime_error& error) {
        // Adds the time and the state of the game, which are needed to find the spot again.
        throw std::runtime_error(
            fmt::format("after {:.0f} s, {}: {}", Time::Now(), error.what(), DescribeGameState()));
    }
    return fmt::format(R"({{"minutes":{},"attempts":{},"level":{},"coins":{}}})", minutes,
                       watchdog.AttemptCount(), SaveData::Level(), SaveData::Coins());
}

}  // namespace zb::playtest
