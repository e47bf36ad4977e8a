#pragma once

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace zb {

/// One line of the debug panel. Values travel as text, the way a tester or a script types them.
struct DebugOption {
    enum class Kind { Action, Flag, Integer, Number, Fraction, Text, Choice };
    static constexpr int Unsorted = std::numeric_limits<int>::max();

    std::string name;
    Kind kind = Kind::Action;
    /// Empty for an action.
    std::function<std::string()> read{};
    /// Sets the value, or runs the action, which takes an empty text. Throws std::invalid_argument, with
    /// nothing changed, for a text that is no such value.
    std::function<void(const std::string&)> apply{};
    std::vector<std::string> choices{};
    std::string category{};
    int sort = Unsorted;

    static DebugOption Action(std::string name, std::function<void()> run);
    static DebugOption Flag(std::string name, std::function<bool()> get, std::function<void(bool)> set);
    static DebugOption Integer(std::string name, std::function<int()> get, std::function<void(int)> set);
    static DebugOption Text(std::string name, std::function<std::string()> get,
                            std::function<void(const std::string&)> set);
    /// `get` and `set` deal in indices of `choices`.
    static DebugOption Choice(std::string name, std::vector<std::string> choices, std::function<int()> get,
                              std::function<void(int)> set);

    // Straight onto a variable, which must outlive the option.
    static DebugOption Tunable(std::string name, bool& variable);
    static DebugOption Tunable(std::string name, int& variable);
    static DebugOption Tunable(std::string name, float& variable);
    /// Held between 0 and 1.
    static DebugOption Fraction(std::string name, float& variable);
};

}  // namespace zb
