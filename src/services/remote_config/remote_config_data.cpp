/*
 * Reads the remote configuration from JSON, writes it back and enforces its size limits.
 * VisitFields lists each record's keys once, and both the Writer and the ReadJson overloads go
 * through it, so the two directions can't drift apart. Parse reads the text into records and then
 * hands them to CheckBounds, which writes the document out again to measure it. Value tables have
 * their own reading and writing code, because their keys come from the document.
 */
#include "services/remote_config/remote_config_data.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/storage/json.h"

namespace zb {
namespace {

/// The one list of each record's keys, for reading and for writing: calls `visit(key, field)`.
void VisitFields(auto& record, auto visit) {
    using Record = std::remove_cvref_t<decltype(record)>;
    // The branch is chosen at compile time, so each one may name fields that the other records
    // lack. A new field has to be listed here to be read or written.
    if constexpr (std::same_as<Record, RemoteConfigData>) {
        visit("version", record.Version);
        visit("defaults", record.Defaults);
        visit("overrides", record.Overrides);
        visit("experiments", record.Experiments);
    } else if constexpr (std::same_as<Record, OverrideRuleDto>) {
        visit("countries", record.Countries);
        visit("segments", record.Segments);
        visit("values", record.Values);
    } else if constexpr (std::same_as<Record, ExperimentDto>) {
        visit("name", record.Name);
        visit("controlledKeys", record.ControlledKeys);
        visit("participationPercentage", record.ParticipationPercentage);
        visit("variants", record.Variants);
        visit("conditions", record.Conditions);
    } else if constexpr (std::same_as<Record, VariantDto>) {
        visit("variantId", record.VariantId);
        visit("ratio", record.Ratio);
        visit("values", record.Values);
    } else {
        // ConditionDto is what remains of the types that DocumentRecord admits. A new record type
        // needs its own branch, or it would land here.
        visit("type", record.Type);
        visit("prefixes", record.Prefixes);
        visit("segments", record.Segments);
        visit("abNames", record.AbNames);
        visit("countries", record.Countries);
    }
}

template <class T, class... Candidates>
concept OneOf = (std::same_as<T, Candidates> || ...);
template <class T>
concept DocumentRecord = OneOf<T, RemoteConfigData, OverrideRuleDto, ExperimentDto, VariantDto, ConditionDto>;

/// Its overloads can call each other in any order, since they are members.
struct Writer {
    static Json Of(int value) { return value; }
    static Json Of(float value) { return JsonOfFloat(value); }
    static Json Of(const std::string& text) { return text; }

    template <class T>
    static Json Of(const std::optional<T>& value) {
        // An empty optional is written as null and not left out, so null list entries keep their
        // position.
        return value ? Of(*value) : Json();
    }
    template <class T>
    static Json Of(const std::vector<T>& values) {
        Json array = Json::array();
        for (const T& value : values) array.push_back(Of(value));
        return array;
    }
    static Json Of(const ValueTable& table) {
        Json object = Json::object();
        // If the table holds a key twice, the later value overwrites the earlier one here, whereas
        // Find returns the first.
        for (const auto& [key, value] : table.entries) object[key] = Of(value);
        return object;
    }
    static Json Of(const DocumentRecord auto& record) {
        Json object = Json::object();
        VisitFields(record, [&](const char* key, const auto& field) { object[key] = Of(field); });
        return object;
    }
};

}  // namespace

static void ReadJson(const Json& json, ValueTable& table) {
    ExpectJson(json, Json::value_t::object);
    // The entry is added before its value is read, so the key is kept in any case. The reference
    // to the new value is used at once, as the next emplace_back may move the entries.
    for (const auto& item : json.items())
        ReadField(json, item.key(), table.entries.emplace_back(item.key(), std::nullopt).second);
}

static void ReadJson(const Json& json, DocumentRecord auto& record) {
    VisitFields(record, [&](const char* key, auto& field) { ReadField(json, key, field); });
}

// A linear search. The pointer leads into `entries` and is void once they change.
const ValueTable::Value* ValueTable::Find(std::string_view key) const {
    for (const auto& [name, value] : entries)
        if (name == key) return &value;
    return nullptr;
}

// Gives the same answer for a missing key and for a key with no value; use Find where the
// difference matters.
ValueTable::Value ValueTable::Get(std::string_view key) const {
    const Value* value = Find(key);
    return value ? *value : std::nullopt;
}

namespace {

/// Why the name can't be an experiment's, or nothing.
std::optional<std::string> ProblemWithName(std::string_view name) {
    if (name.size() > RemoteConfigData::MaxNameBytes)
        return fmt::format("is {} bytes long, more than {}", name.size(), RemoteConfigData::MaxNameBytes);
    // The parameter is unsigned because a plain char may be signed: the bytes of non-ASCII UTF-8
    // letters would then be negative, fall below 0x20 and be refused.
    if (std::ranges::any_of(name, [](unsigned char c) { return c < 0x20 || c == 0x7f; }))
        return "holds a control character";
    return std::nullopt;
}

void CheckBounds(const RemoteConfigData& config) {
    const auto& experiments = config.Experiments;
    // Counted first, so that an overlong list is refused before its names are gone through and the
    // document is written out.
    if (experiments.size() > RemoteConfigData::MaxExperiments)
        throw std::length_error(fmt::format("experiments: {} of them, more than {}", experiments.size(),
                                            RemoteConfigData::MaxExperiments));
    // Null and nameless experiments pass here, since only the size and characters of a name are at
    // stake. The index in the message counts from 0 and includes the nulls.
    for (std::size_t index = 0; index < experiments.size(); ++index)
        if (experiments[index] && experiments[index]->Name)
            if (const auto problem = ProblemWithName(*experiments[index]->Name))
                throw std::length_error(fmt::format("experiments[{}].name {}", index, *problem));
    // Measures the rewritten document, not the text received: indentation and fields the text left
    // out can push a compact document over the limit.
    if (const std::size_t bytes = config.ToJson().size(); bytes > RemoteConfigData::MaxDocumentBytes)
        throw std::length_error(fmt::format("the document takes {} bytes written out, more than {}", bytes,
                                            RemoteConfigData::MaxDocumentBytes));
}

}  // namespace

std::optional<RemoteConfigData> RemoteConfigData::Parse(std::string_view json) {
    auto config = ParseRecord<RemoteConfigData>(json);
    // A JSON null has left nothing to check. Otherwise the caller gets the document only after it
    // has passed the bounds.
    if (config) CheckBounds(*config);
    return config;
}

// CheckBounds measures this very output, so a change to the indentation also changes which
// documents are accepted.
std::string RemoteConfigData::ToJson() const { return WriteJson(Writer::Of(*this), 2); }

}  // namespace zb
