/*
 * Drives the debug panel as a player would, with SDL key and text events handed to its view and
 * simulated taps, and checks what reaches the registered options. Each test registers its options
 * before it opens the panel with Toggle, and then taps rows by their place on the screen. Results
 * come back through the callbacks given to the options, the raycasts of the PointerRouter and the
 * captured log.
 */
#include "platform/debug_panel/debug_panel.h"

#include <SDL2/SDL.h>

#include "platform/debug_panel/debug_panel_view.h"
#include "platform/ui/pointer_router.h"
#include "support/engine_test.h"

namespace zb {
namespace {

// Points of a form with one row of categories.
constexpr Vec2 FirstRow{700, 945};
// Screen y grows upwards, so the second row lies 102 units below the first.
constexpr Vec2 SecondRow{700, 843};
constexpr Vec2 EmptySpace{700, 200};

class DebugPanelTest : public EngineTest {
protected:
    // Sends no text event, so it suits keys that act without writing, such as Backspace, Return
    // and F1.
    void Press(SDL_Scancode scancode, SDL_Keycode key) {
        for (const SDL_EventType type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event event{type};
            event.key.keysym = {scancode, key, 0, 0};
            view.HandleEvent(event);
        }
    }
    void Type(const char* text) {
        SDL_Event event{SDL_TEXTINPUT};
        SDL_strlcpy(event.text.text, text, sizeof event.text.text);
        view.HandleEvent(event);
    }
    /// As a keyboard sends it: the key going down, its text, the key coming up.
    void TypeKeys(std::string_view text) {
        for (const char letter : text) {
            // Holds for lower-case a to z only: 'c' gives SDL_SCANCODE_A + 2, and SDL's keycode
            // for a letter is its character.
            const auto scancode = SDL_Scancode(SDL_SCANCODE_A + (letter - 'a'));
            SDL_Event event{SDL_KEYDOWN};
            event.key.keysym = {scancode, SDL_Keycode(letter), 0, 0};
            view.HandleEvent(event);
            Type(std::string(1, letter).c_str());
            event.type = SDL_KEYUP;
            view.HandleEvent(event);
        }
    }
    void Toggle() {
        Press(SDL_SCANCODE_F1, SDLK_F1);
        sim.RunFrames(3);
    }

    DebugPanelView& view = DebugPanelView::Create();
};

TEST_F(DebugPanelTest, TakesTapsOnlyWhileShownAndSurvivesAnActionThatThrows) {
    int runs = 0;
    DebugPanel::Register("Level", DebugOption::Action("Break", [] { throw std::runtime_error("no level"); }));
    DebugPanel::Register("Level", DebugOption::Action("Count", [&] { ++runs; }), 1);
    sim.Tap(FirstRow);
    EXPECT_TRUE(PointerRouter::Raycast(FirstRow).empty());

    Toggle();
    EXPECT_FALSE(PointerRouter::Raycast(FirstRow).empty());
    // Both rows are tapped once while the panel is shown, so Count must run once, and the
    // exception from Break must end up in the log behind the option's name.
    sim.Tap(SecondRow);
    sim.Tap(FirstRow);
    EXPECT_TRUE(log.Has(LogLevel::Error, "Break: no level"));

    Toggle();
    sim.Tap(FirstRow);
    EXPECT_EQ(runs, 1);
}

TEST_F(DebugPanelTest, ATypedValueCountsOnceWhenItsFieldIsLeft) {
    std::vector<int> written;
    DebugPanel::Register("Level",
                         DebugOption::Integer(
                             "Index", [] { return 5; }, [&](int value) { written.push_back(value); }));
    Toggle();
    sim.Tap(FirstRow);
    // The first text replaces the 5 that the field shows, the second is appended: "2", then "279",
    // and Backspace leaves 27.
    Type("2");
    Type("79");
    Press(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE);
    Press(SDL_SCANCODE_RETURN, SDLK_RETURN);
    sim.RunSeconds(1);

    sim.Tap(FirstRow);
    Type("31");
    sim.RunSeconds(1);
    // Here a tap elsewhere ends the edit instead of Return. Either way it gives one write, not one
    // for each key.
    sim.Tap(EmptySpace);
    EXPECT_EQ(written, (std::vector{27, 31}));
}

TEST_F(DebugPanelTest, FastTypingIsAllInTheFieldBeforeTheNextTap) {
    std::vector<std::string> written;
    DebugPanel::Register("General", DebugOption::Text(
                                        "Campaign", [] { return std::string(); },
                                        [&](const std::string& value) { written.push_back(value); }));
    Toggle();
    sim.Tap(FirstRow);
    // No frame runs between the letters, so all six must be kept until the next one.
    TypeKeys("autumn");
    sim.RunFrames(3);
    sim.Tap(EmptySpace);
    EXPECT_EQ(written, (std::vector<std::string>{"autumn"}));
}

}  // namespace
}  // namespace zb
