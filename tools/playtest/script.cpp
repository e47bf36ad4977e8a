/*
 * Carries out a playtest script line by line against the simulation. Each line is trimmed and
 * split into a command word and its argument text, and the word picks a handler from a table. The
 * handlers report failure only by throwing, and the loop turns whatever std::exception reaches it
 * into an error that carries the line's number and text. A requested quit stops the loop before it
 * reads another line.
 */
#include "playtest/script.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdio>
#include <map>
#include <optional>
#include <sstream>

#include "foundation/utils/text_utils.h"
#include "platform/debug_panel/debug_panel.h"
#include "platform/engine/application.h"
#include "platform/input/screen.h"
#include "platform/window/screenshot.h"
#include "playtest/bot.h"
#include "playtest/game_state.h"
#include "playtest/screen_reader.h"

namespace zb::playtest {
namespace {

/// The first word and the rest.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view text) {
    // Without a blank the search gives npos, which min cuts to the length: "play" becomes "play"
    // and an empty rest.
    const std::size_t end = std::min(text.find_first_of(" \t"), text.size());
    return {text.substr(0, end), Trim(text.substr(end))};
}

std::optional<double> ParseNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up, so "5s" is refused, and so is an empty one. from_chars also
    // accepts "inf" and "nan", which isfinite turns away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

double ParseSeconds(std::string_view text) {
    const auto seconds = ParseNumber(text);
    if (!seconds || *seconds < 0) throw std::runtime_error("that is not a number of seconds");
    return *seconds;
}

void Wait(Simulation& simulation, std::string_view seconds) {
    simulation.RunUntil(Application::QuitRequested, ParseSeconds(seconds));
}

void Background(Simulation& simulation, std::string_view seconds) {
    simulation.Background(ParseSeconds(seconds));
}

/// Sets the device's clock forward, or back for a negative count, as its owner might.
void SetClock(Simulation& simulation, std::string_view seconds) {
    const auto shift = ParseNumber(seconds);
    if (!shift) throw std::runtime_error("that is not a number of seconds");
    simulation.GetClock().ShiftWallClock(static_cast<std::int64_t>(*shift));
}

void Tap(Simulation& simulation, std::string_view target) {
    const auto [first, second] = SplitWord(target);
    // Two numbers are fractions of the screen, so "0.5 0.25" taps halfway along x and a quarter
    // along y. Anything else, even a lone "10", is looked up whole as a label or name, blanks
    // included.
    if (const auto x = ParseNumber(first), y = ParseNumber(second); x && y)
        simulation.Tap(Vec2(*x, *y) * Screen::Size);
    else
        TapElement(simulation, target);
}

void Expect(Simulation&, std::string_view text) {
    if (!IsTextVisible(text))
        throw std::runtime_error(
            fmt::format("the screen shows only \"{}\"", fmt::join(VisibleTexts(), "\", \"")));
}

void Play(Simulation& simulation, std::string_view) { PlayLevel(simulation); }

/// The frame that follows lets a scene that the option asked for load.
void Option(Simulation& simulation, std::string_view nameAndValue) {
    const auto [name, value] = SplitWord(nameAndValue);
    DebugPanel::Option(name).apply(std::string(value));
    // An option may itself ask to quit, and then no further frame is run.
    if (!Application::QuitRequested()) simulation.RunFrames(1);
}

void Screenshot(Simulation&, std::string_view file) { SaveScreenshot(file); }

void PrintState(Simulation&, std::string_view) {
    std::puts(DescribeGameState().c_str());
    // Flushed at once, so that the state isn't held in the buffer when the output goes to a pipe
    // or file.
    std::fflush(stdout);
}

void RunLine(Simulation& simulation, std::string_view line) {
    // The handlers share one signature to fit the table, so those that need no argument ignore it.
    static const std::map<std::string_view, void (*)(Simulation&, std::string_view)> commands{
        {"background", Background}, {"clock", SetClock}, {"expect", Expect},
        {"option", Option},         {"play", Play},      {"screenshot", Screenshot},
        {"state", PrintState},      {"tap", Tap},        {"wait", Wait},
    };
    const auto [name, arguments] = SplitWord(line);
    const auto command = commands.find(name);
    if (command == commands.end()) throw std::runtime_error("there is no such command");
    command->second(simulation, arguments);
}

}  // namespace

void RunScriptText(Simulation& simulation, std::string_view script) {
    std::istringstream lines{std::string(script)};
    std::string text;
    // Skipped lines are counted too, so the number in an error matches the script's own numbering.
    for (int number = 1; !Application::QuitRequested() && std::getline(lines, text); ++number) {
        const std::string_view line = Trim(text);
        if (line.empty() || line.starts_with('#')) continue;
        try {
            RunLine(simulation, line);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("line {}, \"{}\": {}", number, line, error.what()));
        }
    }
}

}  // namespace zb::playtest
