/*
 * Keeps the preferences as one JSON object in memory, loaded on first use and written back whole
 * after a change. Getters answer from memory and fall back when a key is missing or holds another
 * type. A file that can't be read or written brings a warning, and the program goes on with what
 * it has in memory.
 */
#include "platform/storage/preferences.h"

#include "platform/core/log.h"
#include "platform/storage/folders.h"
#include "platform/storage/json.h"

namespace zb {
namespace {

Path File() { return Folders::Preferences() / "preferences.json"; }

/// A handful of keys.
constexpr std::size_t MaxPreferencesBytes = MiB;

Json Load() {
    try {
        Json stored = ParseJson(Files::ReadText(File(), MaxPreferencesBytes).value_or("{}"));
        // Set indexes by key, which throws on an array or a number, so a document that isn't an
        // object is turned down here.
        ExpectJson(stored, Json::value_t::object);
        return stored;
    } catch (const std::exception& error) {
        Log::Warning("[Preferences] {} is unreadable and is ignored: {}", File().string(), error.what());
    }
    return Json::object();
}

Json& Values() {
    static Json values = Load();
    return values;
}

void Store() {
    try {
        Files::Replace(File(), WriteJson(Values(), 2));
    } catch (const std::system_error& error) {
        // The change stays in memory, so the next save that succeeds carries it too.
        Log::Warning("[Preferences] {}", error.what());
    }
}

// `hasType` guards the conversion and is strict: a stored 1 is an integer, so GetFloat gives its
// fallback, while SetFloat of 1 is written as 1.0 and reads back.
template <class T>
T Get(const std::string& key, const T& fallback, bool (Json::*hasType)() const) {
    const auto found = Values().find(key);
    return found != Values().end() && ((*found).*hasType)() ? found->get<T>() : fallback;
}

void Set(const std::string& key, Json value) {
    Values()[key] = std::move(value);
    Store();
}

}  // namespace

int Preferences::GetInt(const std::string& key, int fallback) {
    return Get(key, fallback, &Json::is_number_integer);
}

float Preferences::GetFloat(const std::string& key, float fallback) {
    return Get(key, fallback, &Json::is_number_float);
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    return Get(key, fallback, &Json::is_string);
}

void Preferences::SetInt(const std::string& key, int value) { Set(key, value); }
void Preferences::SetFloat(const std::string& key, float value) { Set(key, value); }
void Preferences::SetString(const std::string& key, const std::string& value) { Set(key, value); }

bool Preferences::HasKey(const std::string& key) { return Values().contains(key); }

void Preferences::DeleteKey(const std::string& key) {
    if (Values().erase(key) > 0) Store();
}

void Preferences::DeleteAll() {
    // A cleared object is still an object, so later calls can index it.
    Values().clear();
    Store();
}

}  // namespace zb
