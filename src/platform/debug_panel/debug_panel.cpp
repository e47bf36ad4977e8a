/*
 * Keeps the options in one list that is sorted at each insertion, so it can be shown as it stands,
 * and finds one by name with a linear search. Register() may move the elements, so a reference
 * from Option() or a span from Options() holds only until the next registration.
 */
#include "platform/debug_panel/debug_panel.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <tuple>

namespace zb {

void DebugPanel::Register(std::string category, DebugOption option, int sort) {
    option.category = category.empty() ? "Other" : std::move(category);
    option.sort = sort;
    const auto rank = [](const DebugOption& each) { return std::tie(each.category, each.sort); };
    // The upper bound places an option after those of equal rank, which keeps the order of
    // registration.
    const auto place = std::ranges::upper_bound(_options, rank(option), {}, rank);
    _options.insert(place, std::move(option));
}

const DebugOption& DebugPanel::Option(std::string_view name) {
    const auto found = std::ranges::find(_options, name, &DebugOption::name);
    if (found == _options.end())
        throw std::invalid_argument(fmt::format("There is no debug option \"{}\".", name));
    return *found;
}

}  // namespace zb
