#pragma once

#include <any>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace zb {

/// What an opener tells a popup: `Open(PopupType::Ego, {{"streakCount", 2}})`.
/// A value must be read as exactly the type it was given as.
class OpenParameters {
public:
    OpenParameters() = default;
    OpenParameters(std::initializer_list<std::pair<const std::string, std::any>> values) : _values(values) {}

    template <class T>
    std::optional<T> Find(const std::string& key) const {
        const auto found = _values.find(key);
        if (found == _values.end()) return std::nullopt;
        return std::any_cast<T>(found->second);
    }

    /// For a parameter that every opener must give; throws if it is missing.
    template <class T>
    T Get(const std::string& key) const {
        if (const auto value = Find<T>(key)) return *value;
        throw std::out_of_range("The popup was opened without \"" + key + "\".");
    }

private:
    std::map<std::string, std::any> _values;
};

}  // namespace zb
