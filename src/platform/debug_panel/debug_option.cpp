/*
 * Builds options whose values pass as text through two closures: `read` formats what a getter
 * returns, and `apply` turns text into a value for a setter. Where the text has to be parsed or
 * looked up, that happens before the setter is called, so a refused text leaves the old value in
 * place. Flags are built on choices, and the tunables work directly on a variable.
 */
#include "platform/debug_panel/debug_option.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace zb {
namespace {

// The whole text must be the number: from_chars skips no leading space, and the check of `end`
// refuses leftovers, so "12px" fails, as does "1.5" for an int. The isfinite test refuses "inf"
// and "nan", which from_chars accepts for a float.
template <class Number>
Number Parse(const std::string& text, const char* description) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        throw std::invalid_argument(fmt::format("\"{}\" is not {}.", text, description));
    return number;
}

int IndexOf(const std::string& text, const std::vector<std::string>& choices) {
    const auto found = std::ranges::find(choices, text);
    // The match is exact, case included, so a flag refuses "True".
    if (found == choices.end())
        throw std::invalid_argument(fmt::format("\"{}\" is not one of {}.", text, fmt::join(choices, ", ")));
    return static_cast<int>(found - choices.begin());
}

}  // namespace

DebugOption DebugOption::Action(std::string name, std::function<void()> run) {
    const auto apply = [run = std::move(run)](const std::string& text) {
        if (!text.empty()) throw std::invalid_argument("An action takes no value.");
        run();
    };
    // `kind` keeps its default, Action, and `read` stays empty.
    return {.name = std::move(name), .apply = apply};
}

DebugOption DebugOption::Flag(std::string name, std::function<bool()> get, std::function<void(bool)> set) {
    // The bool travels as an index, false as 0 and true as 1, so the order of these two words
    // matters.
    DebugOption option = Choice(std::move(name), {"false", "true"}, std::move(get), std::move(set));
    option.kind = Kind::Flag;
    return option;
}

DebugOption DebugOption::Integer(std::string name, std::function<int()> get, std::function<void(int)> set) {
    return {std::move(name), Kind::Integer, [get = std::move(get)] { return fmt::to_string(get()); },
            [set = std::move(set)](const std::string& text) { set(Parse<int>(text, "a whole number")); }};
}

DebugOption DebugOption::Text(std::string name, std::function<std::string()> get,
                              std::function<void(const std::string&)> set) {
    // Nothing is checked here; a text that is not acceptable has to be refused by `set`.
    return {std::move(name), Kind::Text, std::move(get), std::move(set)};
}

DebugOption DebugOption::Choice(std::string name, std::vector<std::string> choices, std::function<int()> get,
                                std::function<void(int)> set) {
    // Braced initializers run from left to right, so both closures have copied `choices` before
    // the last member moves it away. An index from `get` that is outside the list makes at() throw
    // std::out_of_range.
    return {std::move(name), Kind::Choice,
            [choices, get = std::move(get)] { return choices.at(static_cast<std::size_t>(get())); },
            [choices, set = std::move(set)](const std::string& text) { set(IndexOf(text, choices)); },
            std::move(choices)};
}

DebugOption DebugOption::Tunable(std::string name, bool& variable) {
    // The capture refers to the caller's variable, not to this function's parameter, so it stays
    // valid after the return.
    return Flag(
        std::move(name), [&] { return variable; }, [&](bool value) { variable = value; });
}

DebugOption DebugOption::Tunable(std::string name, int& variable) {
    return Integer(
        std::move(name), [&] { return variable; }, [&](int value) { variable = value; });
}

DebugOption DebugOption::Tunable(std::string name, float& variable) {
    return {std::move(name), Kind::Number, [&] { return fmt::to_string(variable); },
            [&](const std::string& text) { variable = Parse<float>(text, "a number"); }};
}

DebugOption DebugOption::Fraction(std::string name, float& variable) {
    // Parsing comes before clamping: "abc" throws, while "1.5" is accepted and stored as 1.
    return {
        std::move(name), Kind::Fraction, [&] { return fmt::to_string(variable); },
        [&](const std::string& text) { variable = std::clamp(Parse<float>(text, "a number"), 0.0f, 1.0f); }};
}

}  // namespace zb
