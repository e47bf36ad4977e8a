/*
 * Keeps waiting events in a JSON file. The file is loaded once into the list behind Cache, changes
 * are made to that list, and Write puts the whole of it back. Pack stores an event as its name and
 * a JSON text of its parameters, and Unpack reverses this. Failures to read or replace the file
 * are logged and leave the game running with the list in memory.
 */
#include "services/analytics/analytics_offline_store.h"

#include "platform/core/log.h"
#include "platform/storage/folders.h"
#include "platform/storage/json.h"

namespace zb {

static void ReadJson(const Json& json, StoredEvent& event) {
    // The field names must match those that FitToFile writes, or stored events cannot be read
    // back.
    ReadField(json, "key", event.key);
    ReadField(json, "data", event.data);
}

namespace {

// The two plain overloads win over the template for an empty value and a float. An empty value
// becomes null.
struct ValueToJson {
    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(float value) const { return JsonOfFloat(value); }
    Json operator()(const auto& value) const { return value; }
};

// Types are judged by the JSON alone: 2 comes back as a 64-bit integer and 2.5 as a double, even
// if it was a float. Other kinds, such as null, give an empty value.
AnalyticsValue ValueFromJson(const Json& json) {
    if (json.is_number_integer()) return json.get<std::int64_t>();
    if (json.is_number_float()) return json.get<double>();
    if (json.is_string()) return json.get<std::string>();
    return {};
}

StoredEvent Pack(const AnalyticsEvent& event) {
    Json data = Json::object();
    for (const auto& [key, value] : event.parameters) data[key] = std::visit(ValueToJson(), value);
    return {event.name, WriteJson(data)};
}

AnalyticsEvent Unpack(const StoredEvent& stored) {
    const Json data = ParseJson(stored.data);
    // Null counts as an event without parameters. Anything else that is not an object throws, and
    // GetStoredEvents drops the event.
    if (!data.is_null()) ExpectJson(data, Json::value_t::object);
    AnalyticsEvent event{.name = stored.key};
    for (const auto& item : data.items()) event.parameters.Set({item.key(), ValueFromJson(item.value())});
    return event;
}

// Called while Load handles an exception, so a failed move is caught here and does not reach the
// caller.
void MoveAside(const Path& path, std::string_view reason) {
    try {
        Log::Warning("[Analytics] Moved an unreadable offline store to {}: {}",
                     Files::MoveAside(path).string(), reason);
    } catch (const std::system_error& error) {
        Log::Warning("[Analytics] Failed to move an unreadable offline store aside: {}", error.what());
    }
}

std::vector<StoredEvent> Load(const Path& path) {
    try {
        if (const auto text = Files::ReadText(path, AnalyticsOfflineStore::MaxStoreBytes))
            if (auto events = ParseRecord<std::vector<StoredEvent>>(*text)) return std::move(*events);
    } catch (const std::exception& error) {
        // Moving the file keeps its content from being overwritten by the next Write. A file that
        // does not exist just gives an empty list.
        MoveAside(path, error.what());
    }
    return {};
}

}  // namespace

Path AnalyticsOfflineStore::SavePath() { return Folders::PersistentData() / "analytics_store.json"; }

void AnalyticsOfflineStore::SaveOne(std::string_view name, const AnalyticsParameters& parameters) {
    SaveMany({AnalyticsEvent{std::string(name), parameters}});
}

void AnalyticsOfflineStore::SaveMany(const std::vector<AnalyticsEvent>& events) {
    // The events are all added before the single write.
    for (const AnalyticsEvent& event : events) Cache().push_back(Pack(event));
    Write();
}

std::vector<AnalyticsEvent> AnalyticsOfflineStore::GetStoredEvents() {
    std::vector<AnalyticsEvent> events;
    for (const StoredEvent& stored : Cache()) {
        try {
            events.push_back(Unpack(stored));
        } catch (const std::exception& error) {
            // The bad event is left out of the result but stays in the list until Clear.
            Log::Warning("[Analytics] Dropped stored event '{}': {}", stored.key, error.what());
        }
    }
    return events;
}

void AnalyticsOfflineStore::Clear(bool write) {
    // Without a write the file still holds the old events, so the caller has to cause one
    // afterwards.
    Cache().clear();
    if (write) Write();
}

void AnalyticsOfflineStore::WriteTogether(const Action& changes) { _writes.Around(changes, Write); }

std::vector<StoredEvent>& AnalyticsOfflineStore::Cache() {
    // Loaded at the first use and kept until the program ends.
    static std::vector<StoredEvent> cache = Load(SavePath());
    return cache;
}

std::vector<std::string> AnalyticsOfflineStore::FitToFile() {
    std::vector<std::string> texts;
    for (const StoredEvent& event : Cache())
        texts.push_back(WriteJson({{"key", event.key}, {"data", event.data}}));
    // The mark, the brackets, and a comma after each event but the last.
    std::size_t bytes = ByteOrderMark.size() + 1;
    // Walks back from the newest event and stops at the first that does not fit, so the oldest go.
    // Leaving the mark aside, texts of 40, 30 and 20 bytes under a limit of 60 count 1, 22, 53,
    // and then 94 is too much: one event is dropped and the file takes 53 bytes.
    std::size_t oldestKept = texts.size();
    while (oldestKept > 0 && bytes + texts[oldestKept - 1].size() + 1 <= MaxStoreBytes)
        bytes += texts[--oldestKept].size() + 1;
    if (oldestKept > 0) {
        Log::Warning("[Analytics] Dropped the {} oldest offline events: the store holds at most {} bytes",
                     oldestKept, MaxStoreBytes);
        const auto dropped = static_cast<std::ptrdiff_t>(oldestKept);
        // The list is cut as well, so that memory and file hold the same events.
        Cache().erase(Cache().begin(), Cache().begin() + dropped);
        texts.erase(texts.begin(), texts.begin() + dropped);
    }
    return texts;
}

void AnalyticsOfflineStore::Write() {
    // Inside WriteTogether the events are already in the list, and the write at its end covers
    // them.
    if (_writes.HoldBack()) return;
    std::string file = std::string(ByteOrderMark) + "[";
    for (const std::string& text : FitToFile()) file.append(text).append(",");
    // Removes the comma after the last event. An empty list ends in the bracket instead and gives
    // "[]".
    if (file.back() == ',') file.pop_back();
    file += "]";
    try {
        Files::Replace(SavePath(), file);
    } catch (const std::system_error& error) {
        // The list is kept after a failure, so the next Write tries again with everything.
        Log::Warning("[Analytics] Failed to write the offline store: {}", error.what());
    }
}

}  // namespace zb
