#pragma once

#include "services/ab_testing/ab_definition.h"
#include "services/ab_testing/user_segment.h"

namespace zb {

struct NeverCondition final : IABCondition {
    bool IsSatisfied() const override { return false; }
};

/// The player is in the first session.
struct NewUserCondition final : IABCondition {
    bool IsSatisfied() const override;
};

struct ExistingUserCondition final : IABCondition {
    bool IsSatisfied() const override;
};

template <class Entry>
class ListCondition : public IABCondition {
public:
    explicit ListCondition(std::vector<Entry> entries) : _entries(std::move(entries)) {}

protected:
    std::vector<Entry> _entries;
};

/// The install's campaign starts with one of the prefixes, ignoring case.
struct CampaignCondition final : ListCondition<std::string> {
    using ListCondition::ListCondition;
    static bool Matches(const TextList& prefixes, std::string_view campaign);
    bool IsSatisfied() const override;
};

struct SegmentCondition final : ListCondition<UserSegment> {
    using ListCondition::ListCondition;
    bool IsSatisfied() const override;
};

struct CountryCondition final : ListCondition<std::string> {
    using ListCondition::ListCondition;
    bool IsSatisfied() const override;
};

/// The player has a variant in every one of the named experiments.
struct InABCondition final : ListCondition<std::string> {
    using ListCondition::ListCondition;
    bool IsSatisfied() const override;
};

/// The player has a variant in none of them.
struct NotInABCondition final : ListCondition<std::string> {
    using ListCondition::ListCondition;
    bool IsSatisfied() const override;
};

}  // namespace zb
