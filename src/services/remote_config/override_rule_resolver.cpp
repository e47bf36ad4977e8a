/*
 * Picks the override rule that gives a player the value for a key. Resolve goes through the rules
 * once, skips those that are null, lack the key or don't match, and keeps the best score so far.
 * The matching and the score both rest on IsAll and Names, so a list that is empty or holds "all"
 * matches everyone and adds nothing to the score.
 */
#include "services/remote_config/override_rule_resolver.h"

#include <fmt/core.h>

#include <algorithm>

#include "foundation/utils/text_utils.h"

namespace zb {
namespace {

// An unrestricted list becomes the single entry "all". A list of only blank entries gives an empty
// column, and so no pairs in the preview.
TextList PreviewColumn(const TextList& list, bool upperCase) {
    if (OverrideRuleResolver::IsAll(list)) return {std::string(OverrideRuleResolver::AllToken)};
    TextList column;
    for (const std::string& entry : list)
        if (!IsBlank(entry)) column.push_back(upperCase ? ToUpper(Trim(entry)) : std::string(Trim(entry)));
    return column;
}

}  // namespace

OverrideResolveResult OverrideRuleResolver::Resolve(const RecordList<OverrideRuleDto>& rules,
                                                    std::string_view country, UserSegment segment,
                                                    std::string_view key) {
    auto best = OverrideResolveResult::None();
    if (key.empty()) return best;
    for (std::size_t index = 0; index < rules.size(); ++index) {
        const auto& rule = rules[index];
        // Find rather than Get, so that a rule holding the key with no value still competes and
        // can win.
        if (!rule || !rule->Values.Find(key) || !Matches(*rule, country, segment)) continue;
        // Strictly greater, so the first of equals stays. With scores 1, 1, 2 the third rule wins;
        // with 1, 1 the first does. The stored pointer is good only while `rules` is alive and
        // unchanged.
        if (!best.Rule || GetCoarseScore(*rule) > GetCoarseScore(*best.Rule))
            best = {rule->Values.Get(key), static_cast<int>(index), &*rule};
    }
    return best;
}

bool OverrideRuleResolver::Matches(const OverrideRuleDto& rule, std::string_view country,
                                   UserSegment segment) {
    return MatchesCountry(rule.Countries, country) && MatchesSegment(rule.Segments, segment);
}

bool OverrideRuleResolver::MatchesCountry(const TextList& countries, std::string_view country) {
    return IsAll(countries) || Names(countries, country);
}

bool OverrideRuleResolver::MatchesSegment(const TextList& segments, UserSegment segment) {
    return IsAll(segments) || Names(segments, ToString(segment));
}

bool OverrideRuleResolver::IsAll(const TextList& list) { return list.empty() || Names(list, AllToken); }

bool OverrideRuleResolver::Names(const TextList& list, std::string_view value) {
    return !value.empty() && std::ranges::any_of(list, [&](const std::string& entry) {
        return !entry.empty() && EqualsIgnoreCase(Trim(entry), Trim(value));
    });
}

int OverrideRuleResolver::GetCoarseScore(const OverrideRuleDto& rule) {
    // From 0 to 2. Neither dimension outranks the other: a rule for a country alone ties with one
    // for a segment alone.
    return (IsAll(rule.Countries) ? 0 : 1) + (IsAll(rule.Segments) ? 0 : 1);
}

bool OverrideRuleResolver::HaveSameSpecificity(const OverrideRuleDto& a, const OverrideRuleDto& b) {
    return GetCoarseScore(a) == GetCoarseScore(b);
}

TextList OverrideRuleResolver::ExpandPreview(const OverrideRuleDto& rule) {
    TextList pairs;
    for (const std::string& country : PreviewColumn(rule.Countries, true))
        for (const std::string& segment : PreviewColumn(rule.Segments, false))
            pairs.push_back(fmt::format("{}+{}", country, segment));
    return pairs;
}

}  // namespace zb
