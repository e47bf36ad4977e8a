/*
 * Compares each rule with the later ones, key by key, and warns where both give a player different
 * values and neither is more specific. Conflicts filters out the pairs that can't clash, and
 * OverlapContexts then builds sample players from the entries the two rules share. A pair with no
 * such player yields no warning. The matching and scoring come from OverrideRuleResolver, so the
 * warnings follow the same rules as the lookup itself.
 */
#include "services/remote_config/authoring/override_rule_conflict_helper.h"

#include <fmt/format.h>

#include "foundation/utils/text_utils.h"
#include "services/remote_config/override_rule_resolver.h"

namespace zb {
namespace {

using Resolver = OverrideRuleResolver;

/// The entries of one dimension that both lists may cover; `anything` stands in where neither restricts.
TextList Samples(const TextList& a, const TextList& b, std::string_view anything) {
    if (Resolver::IsAll(a)) return Resolver::IsAll(b) ? TextList{std::string(anything)} : b;
    if (Resolver::IsAll(b)) return a;
    TextList common;
    // Keeps the spelling in `a` and drops repeats, ignoring case: {"US", "de", "DE"} against
    // {"DE", "FR"} gives {"de"}.
    for (const std::string& entry : a)
        if (Resolver::Names(b, entry) && !Resolver::Names(common, entry)) common.push_back(entry);
    return common;
}

/// "COUNTRY+Segment" for sample players whom both rules match.
TextList OverlapContexts(const OverrideRuleDto& a, const OverrideRuleDto& b) {
    TextList contexts;
    for (const std::string& entry : Samples(a.Countries, b.Countries, "US")) {
        const std::string country = ToUpper(Trim(entry));
        for (const std::string& name : Samples(a.Segments, b.Segments, ToString(UserSegment::Default))) {
            const auto segment = ParseUserSegment(name);
            // Samples may hand back one rule's list unfiltered, with blank entries or unknown
            // segments in it. Parsing the segment and matching both rules again drops those.
            if (segment && Resolver::Matches(a, country, *segment) && Resolver::Matches(b, country, *segment))
                contexts.push_back(fmt::format("{}+{}", country, ToString(*segment)));
        }
    }
    return contexts;
}

std::string Abridged(TextList contexts) {
    constexpr std::size_t Shown = 3;
    if (contexts.size() > Shown) {
        contexts.resize(Shown);
        contexts.push_back("...");
    }
    return fmt::to_string(fmt::join(contexts, ", "));
}

/// The players for whom the rules disagree about the key with neither being more specific.
TextList Conflicts(const OverrideRuleDto& a, const OverrideRuleDto& b, std::string_view key) {
    const ValueTable::Value* other = b.Values.Find(key);
    // No conflict if the second rule lacks the key, if the values are equal (two keys without a
    // value are), or if one rule is more specific and so wins wherever it stands.
    if (!other || *other == a.Values.Get(key) || !Resolver::HaveSameSpecificity(a, b)) return {};
    return OverlapContexts(a, b);
}

}  // namespace

TextList OverrideRuleConflictHelper::FindWarnings(const RecordList<OverrideRuleDto>& rules) {
    TextList warnings;
    for (std::size_t i = 0; i < rules.size(); ++i) {
        if (!rules[i]) continue;
        for (const auto& [key, value] : rules[i]->Values.entries) {
            // Starting after `i` reports each pair once and makes `i` the earlier rule, the one
            // that Resolve keeps on a tie.
            for (std::size_t j = i + 1; j < rules.size(); ++j) {
                const TextList contexts = rules[j] ? Conflicts(*rules[i], *rules[j], key) : TextList();
                if (contexts.empty()) continue;
                // Rules are numbered from 1, and null rules keep their number.
                warnings.push_back(fmt::format(
                    "Rules #{0} and #{1} set different values for '{2}' at the same specificity ({3}). "
                    "Rule #{0} wins by precedence.",
                    i + 1, j + 1, key, Abridged(contexts)));
            }
        }
    }
    return warnings;
}

}  // namespace zb
