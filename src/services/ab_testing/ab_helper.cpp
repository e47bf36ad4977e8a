/*
 * Decides which experiments the player joins and answers later questions from what was saved. An
 * evaluation takes the active experiments in the document's order: one without a saved entry gets
 * a random draw, and one whose entry has no variant is tried again with its old draw. The draw is
 * saved first and the variant id is then written into the same entry. Lookups match the
 * experiment's name and the saved id against the active definitions, so they draw nothing and
 * change nothing.
 */
#include "services/ab_testing/ab_helper.h"

#include <fmt/format.h>

#include "foundation/player_state/save_data.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "services/ab_testing/ab_library.h"
#include "services/ab_testing/controlled_keys.h"
#include "services/analytics/analytics_manager.h"

namespace zb {
namespace {

/// A copy, since the saved list is replaced at every change.
std::optional<PersistedABEntry> FindEntry(std::string_view name) {
    for (const PersistedABEntry& entry : SaveData::ABEntries().data)
        if (entry.key == name) return entry;
    return std::nullopt;
}

void PersistEntry(const PersistedABEntry& entry) {
    PersistedABEntries entries = SaveData::ABEntries();
    entries.data.push_back(entry);
    SaveData::SetABEntries(entries);
}

// Changes an entry that is already saved and adds none, so for a new experiment PersistEntry must
// come first.
void SetEntryVariantId(std::string_view name, int variantId) {
    PersistedABEntries entries = SaveData::ABEntries();
    for (PersistedABEntry& entry : entries.data)
        if (entry.key == name) entry.variantId = variantId;
    SaveData::SetABEntries(entries);
}

const ABVariantDefinition* FindVariantById(const ABDefinition& ab, int variantId) {
    const auto found = std::ranges::find(ab.Variants, variantId, &ABVariantDefinition::VariantID);
    return found == ab.Variants.end() ? nullptr : &*found;
}

/// Null also if the saved variant has left the experiment.
const ABVariantDefinition* GetPersistedVariant(const ABDefinition& ab) {
    // Three cases give null: no entry, an entry without an id (a holdout), and an id that the
    // definition no longer lists. In the last case the id stays saved, so no other variant is
    // assigned.
    const auto entry = FindEntry(ab.Name);
    return entry && entry->variantId ? FindVariantById(ab, *entry->variantId) : nullptr;
}

float Participation(const ABDefinition& ab) { return std::clamp(ab.ParticipationPercentage, 0.0f, 1.0f); }

/// "key=value, key=value" over the experiment's keys.
std::string DescribeValues(const ABDefinition& ab, auto valueOf) {
    // A key without a value still appears, with nothing after the equals sign.
    TextList pairs;
    for (const std::string& key : ab.ControlledKeyNames)
        pairs.push_back(key + "=" + valueOf(key).value_or(""));
    return fmt::to_string(fmt::join(pairs, ", "));
}

/// `position` runs from 0 to 1 over the players who take part.
std::size_t GetVariantIndex(const ABDefinition& ab, float position) {
    // Ratios are weights and need not add up to 1. With ratios 1 and 3 the total is 4 and the
    // bounds are 0.25 and 1, so position 0.2 gives index 0 and position 0.8 gives index 1. A total
    // of 0 skips the loop, and with it the division, and the first variant is taken.
    float total = 0, reached = 0;
    for (const ABVariantDefinition& variant : ab.Variants) total += variant.Ratio;
    for (std::size_t index = 0; total != 0 && index < ab.Variants.size(); ++index) {
        reached += ab.Variants[index].Ratio / total;
        if (position < reached) return index;
    }
    return 0;
}

const ABVariantDefinition& AssignVariantFromDraw(const ABDefinition& ab, float draw) {
    return ab.Variants[GetVariantIndex(ab, draw / Participation(ab))];
}

void CompleteVariantAssignment(const ABDefinition& ab, float draw, const ABVariantDefinition& variant,
                               bool promoted) {
    SetEntryVariantId(ab.Name, variant.VariantID);
    Log::Info("[ABTesting] {} participationDraw set as {}, variant: {}{} \n values:{}", ab.Name, draw,
              variant.VariantID, promoted ? ", holdout promoted" : "",
              DescribeValues(ab, [&](std::string_view key) { return variant.GetValue(key); }));
    AnalyticsManager::LogEvent(AnalyticsEvents::ABEnter,
                               {{"ab_name", ab.Name}, {"variant", variant.VariantID}});
}

/// In an experiment without variants, everybody is a holdout.
bool TryAssignVariant(const ABDefinition& ab, float draw, bool promoted) {
    if (ab.Variants.empty() || !ABHelper::IsParticipant(ab, draw)) return false;
    CompleteVariantAssignment(ab, draw, AssignVariantFromDraw(ab, draw), promoted);
    return true;
}

/// Entries are never removed, so a player who has seen many documents may fill the list.
bool HasRoomForEntry(const ABDefinition& ab) {
    if (SaveData::ABEntries().data.size() < PersistedABEntries::MaxEntries) return true;
    static bool warned = false;
    if (!std::exchange(warned, true))
        Log::Warning("[ABTesting] {} and later experiments not entered: the save holds {} of them already",
                     ab.Name, PersistedABEntries::MaxEntries);
    return false;
}

void EnrollIfEligible(const ABDefinition& ab) {
    // Without an entry the experiment stays open, so a player who does not qualify yet can still
    // be drawn at a later evaluation.
    if (!ab.AreConditionsMet() || !HasRoomForEntry(ab)) return;
    const float draw = Random().Value();
    // Must precede the assignment, which only updates an existing entry. A holdout keeps the draw
    // too, for a possible promotion.
    PersistEntry({.key = ab.Name, .participationDraw = draw});
    if (!TryAssignVariant(ab, draw, false))
        Log::Info("[ABTesting] {} participationDraw set as {}, holdout (no variant) \n values:{}", ab.Name,
                  draw, DescribeValues(ab, ControlledKeys::GetDefaultValue));
}

void PromoteHoldoutIfEligible(const ABDefinition& ab, const PersistedABEntry& entry) {
    // A draw of 0.4 is a holdout at participation 0.3; if the document later raises that to 0.5,
    // the same draw takes part. An entry that has a variant is left alone, even if the conditions
    // no longer hold.
    if (!entry.variantId && ab.AreConditionsMet()) TryAssignVariant(ab, entry.participationDraw, true);
}

void ResolveAB(const ABDefinition& ab) {
    if (const auto entry = FindEntry(ab.Name))
        PromoteHoldoutIfEligible(ab, *entry);
    else
        EnrollIfEligible(ab);
}

}  // namespace

void ABHelper::EvaluateEligibleABs() {
    // However many experiments there are, the save is written once, and then the events that wait offline.
    AnalyticsManager::LogTogether([] {
        SaveService::ChangeTogether([] {
            for (const ABDefinition& ab : ABLibrary::ABDefs()) ResolveAB(ab);
        });
    });
}

std::optional<std::string> ABHelper::GetAbValueForKey(std::string_view key) {
    // The first variant that holds the key answers, even with a null, which leaves the key to the rules.
    for (const ABDefinition* ab : ABLibrary::GetABsForKey(key))
        if (const ABVariantDefinition* variant = GetPersistedVariant(*ab))
            if (const ValueTable::Value* value = variant->Values.Find(key)) return *value;
    return std::nullopt;
}

bool ABHelper::IsUserInVariant(std::string_view name) {
    const ABDefinition* ab = ABLibrary::GetABForName(name);
    return ab && GetPersistedVariant(*ab);
}

bool ABHelper::IsParticipant(const ABDefinition& ab, float draw) {
    return Participation(ab) > 0 && draw < Participation(ab);
}

std::string ABHelper::GetABDataForAnalytics() {
    TextList pairs;
    for (const auto& [name, variant] : GetABValuesForAttribution())
        pairs.push_back(fmt::format("{}:{}", name, variant));
    return fmt::to_string(fmt::join(pairs, ","));
}

// Holdouts are left out, as are saved variants that the active definition no longer has.
std::vector<std::pair<std::string, std::string>> ABHelper::GetABValuesForAttribution() {
    std::vector<std::pair<std::string, std::string>> values;
    for (const ABDefinition& ab : ABLibrary::ABDefs())
        if (const ABVariantDefinition* variant = GetPersistedVariant(ab))
            values.emplace_back(ab.Name, std::to_string(variant->VariantID));
    return values;
}

}  // namespace zb
