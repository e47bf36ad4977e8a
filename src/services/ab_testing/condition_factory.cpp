/*
 * Turns the condition records of an experiment into objects that can be asked whether the player
 * qualifies. The record's type text selects the class, and the types that work on a list first
 * have that list checked. Whatever cannot be built comes back as null and is left out of the
 * result, so the list may be shorter than the records, or empty.
 */
#include "services/ab_testing/condition_factory.h"

#include "platform/core/log.h"
#include "services/ab_testing/ab_conditions.h"

namespace zb {
namespace {

// A missing list and an empty one are treated alike. Callers rely on true meaning that the
// optional may be dereferenced.
bool HasEntries(const std::optional<TextList>& list, std::string_view type, std::string_view listName) {
    if (list && !list->empty()) return true;
    Log::Warning("[RemoteConfig] {} condition requires {}.", type, listName);
    return false;
}

template <class Condition>
ABCondition FromList(const std::optional<TextList>& list, std::string_view type, std::string_view listName) {
    return HasEntries(list, type, listName) ? std::make_shared<Condition>(*list) : nullptr;
}

}  // namespace

std::vector<ABCondition> ConditionFactory::CreateConditions(const RecordList<ConditionDto>& records) {
    std::vector<ABCondition> conditions;
    // Null records are passed over without a warning. If nothing remains,
    // ABDefinition::AreConditionsMet is true, since a test over an empty list holds.
    for (const auto& record : records)
        if (ABCondition condition = record ? CreateCondition(*record) : nullptr)
            conditions.push_back(std::move(condition));
    return conditions;
}

ABCondition ConditionFactory::CreateCondition(const ConditionDto& record) {
    // A missing type becomes an empty one, which is dropped silently; only a type with text is
    // reported as unknown. The comparisons are exact, so "Country" is not "country".
    const std::string type = record.Type.value_or("");
    if (type == "never") return std::make_shared<NeverCondition>();
    if (type == "newUser") return std::make_shared<NewUserCondition>();
    if (type == "existingUser") return std::make_shared<ExistingUserCondition>();
    if (type == "campaign") return CreateCampaignCondition(record);
    if (type == "segment") return CreateSegmentCondition(record);
    if (type == "country") return CreateCountryCondition(record);
    if (type == "inAB") return CreateInAbCondition(record);
    if (type == "notInAB") return CreateNotInAbCondition(record);
    if (!type.empty()) Log::Warning("[RemoteConfig] Unknown condition type: {}", Log::Excerpt(type));
    return nullptr;
}

ABCondition ConditionFactory::CreateCampaignCondition(const ConditionDto& record) {
    return FromList<CampaignCondition>(record.Prefixes, "campaign", "prefixes");
}

ABCondition ConditionFactory::CreateSegmentCondition(const ConditionDto& record) {
    if (!HasEntries(record.Segments, "segment", "segments")) return nullptr;
    std::vector<UserSegment> segments;
    // Unknown names are dropped one by one: "AdUser" with a misspelt second name still gives a
    // condition on AdUser. Only when no name is left does the whole condition go.
    for (const std::string& entry : *record.Segments) {
        if (const auto segment = ParseUserSegment(entry))
            segments.push_back(*segment);
        else
            Log::Warning("[RemoteConfig] Unknown segment: {}", Log::Excerpt(entry));
    }
    return segments.empty() ? nullptr : std::make_shared<SegmentCondition>(std::move(segments));
}

ABCondition ConditionFactory::CreateCountryCondition(const ConditionDto& record) {
    return FromList<CountryCondition>(record.Countries, "country", "countries");
}

ABCondition ConditionFactory::CreateInAbCondition(const ConditionDto& record) {
    return FromList<InABCondition>(record.AbNames, "inAB", "abNames");
}

ABCondition ConditionFactory::CreateNotInAbCondition(const ConditionDto& record) {
    return FromList<NotInABCondition>(record.AbNames, "notInAB", "abNames");
}

}  // namespace zb
