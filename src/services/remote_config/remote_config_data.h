#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/player_state/persisted_ab_entries.h"
#include "platform/storage/files.h"

namespace zb {

/// A null entry is read as an empty text, which matches nothing.
using TextList = std::vector<std::string>;

/// Controlled key to value, in the document's order. A key may be present with no value.
struct ValueTable {
    using Value = std::optional<std::string>;

    /// Null if the key isn't there at all.
    const Value* Find(std::string_view key) const;
    Value Get(std::string_view key) const;

    std::vector<std::pair<std::string, Value>> entries;
};

/// A null entry keeps its place, since messages to the document's author name entries by position.
template <class Record>
using RecordList = std::vector<std::optional<Record>>;

struct OverrideRuleDto {
    TextList Countries, Segments;
    ValueTable Values;
};

struct VariantDto {
    int VariantId = 0;
    /// A weight: the ratios need not add up to 1.
    float Ratio = 0;
    ValueTable Values;
};

/// Which list counts depends on the type.
struct ConditionDto {
    std::optional<std::string> Type;
    std::optional<TextList> Prefixes, Segments, AbNames, Countries;
};

struct ExperimentDto {
    std::optional<std::string> Name;
    TextList ControlledKeys;
    /// A fraction from 0 to 1, despite its name.
    float ParticipationPercentage = 1;
    RecordList<VariantDto> Variants;
    RecordList<ConditionDto> Conditions;
};

/// The document that tunes the game without a new build.
struct RemoteConfigData {
    /// Each experiment that a player enters stays in the save for good.
    static constexpr std::size_t MaxExperiments = 256;
    static constexpr std::size_t MaxNameBytes = PersistedABEntry::MaxKeyBytes;
    /// As the cache file writes it, indented and with every field: what its reader takes.
    static constexpr std::size_t MaxDocumentBytes = 4 * MiB;

    /// Throws if the text is malformed, holds a value of the wrong type, or goes past the bounds above,
    /// which keep what a document leaves in the save and the cache within what their readers take. A JSON
    /// null gives nothing.
    static std::optional<RemoteConfigData> Parse(std::string_view json);
    std::string ToJson() const;

    int Version = 0;
    ValueTable Defaults;
    RecordList<OverrideRuleDto> Overrides;
    RecordList<ExperimentDto> Experiments;
};

}  // namespace zb
