#pragma once

#include "services/ab_testing/user_segment.h"
#include "services/remote_config/remote_config_data.h"

namespace zb {

struct OverrideResolveResult {
    static OverrideResolveResult None() { return {}; }
    /// A rule applies, though it may hold the key with no value.
    bool HasValue() const { return RuleIndex.has_value(); }

    std::optional<std::string> Value;
    std::optional<int> RuleIndex;
    /// Points into the list that was searched.
    const OverrideRuleDto* Rule = nullptr;
};

/// Finds the override rule that applies to a player. Entries are compared trimmed and ignoring case.
class OverrideRuleResolver {
public:
    static constexpr std::string_view AllToken = "all";

    /// Of the matching rules that hold the key, the most specific; of equals, the first.
    static OverrideResolveResult Resolve(const RecordList<OverrideRuleDto>& rules, std::string_view country,
                                         UserSegment segment, std::string_view key);

    static bool Matches(const OverrideRuleDto& rule, std::string_view country, UserSegment segment);
    static bool MatchesCountry(const TextList& countries, std::string_view country);
    static bool MatchesSegment(const TextList& segments, UserSegment segment);
    /// Whether the list restricts nothing: it is empty or holds "all".
    static bool IsAll(const TextList& list);
    /// Whether the list names `value` itself. Nothing names an empty value.
    static bool Names(const TextList& list, std::string_view value);

    /// How many of its two dimensions the rule restricts.
    static int GetCoarseScore(const OverrideRuleDto& rule);
    static bool HaveSameSpecificity(const OverrideRuleDto& a, const OverrideRuleDto& b);

    /// Every "COUNTRY+segment" that the rule covers.
    static TextList ExpandPreview(const OverrideRuleDto& rule);
};

}  // namespace zb
