#include "platform/storage/settings.h"

#include <algorithm>
#include <array>

#include "platform/core/errors.h"
#include "platform/net/web_address.h"
#include "platform/storage/folders.h"
#include "platform/storage/json.h"

namespace zb {
namespace {

[[noreturn]] void Refuse(std::string_view source, std::string_view reason) {
    constexpr int BadSettingsExitCode = 2;
    throw FatalError(fmt::format("{}: {}", source, reason), BadSettingsExitCode);
}

std::string ReadSettingsFile(const Path& file) {
    constexpr std::size_t MaxSettingsBytes = MiB;
    try {
        if (auto text = Files::ReadText(file, MaxSettingsBytes)) return std::move(*text);
    } catch (const std::system_error& error) {
        Refuse(file.string(), error.code().message());
    }
    Refuse(file.string(), "the settings file is missing");
}

/// The settings that name a service by its scheme and host. One left empty keeps the game off that service.
constexpr std::array AddressKeys{"storeHost", "geoServiceBaseUrl", "apiBaseUrl"};

/// Only of the keys that `settings` names, and of the right type; Merge and ValueOf see to the rest.
void CheckAddresses(const Json& settings, std::string_view source) {
    for (const char* key : AddressKeys) {
        const auto found = settings.find(key);
        if (found == settings.end() || !found->is_string()) continue;
        const auto& address = found->get_ref<const std::string&>();
        if (!address.empty() && !WebAddress::IsValid(address))
            Refuse(source,
                   fmt::format("the setting \"{}\" must be an http or https address, or empty, not \"{}\"",
                               key, address));
    }
}

/// A settings text, shipped or given, refused unless it is a well-formed object whose addresses are sound.
Json Parse(std::string_view text, std::string_view source) {
    Json json;
    try {
        json = ParseJson(text);
        ExpectJson(json, Json::value_t::object);
    } catch (const std::exception& error) {
        Refuse(source, fmt::format("the settings are not a well-formed JSON object ({})", error.what()));
    }
    CheckAddresses(json, source);
    return json;
}

Json& Current() {
    static Json settings = [] {
        const Path shipped = Folders::BuiltInData() / "settings.json";
        return Parse(ReadSettingsFile(shipped), shipped.string());
    }();
    return settings;
}

void Merge(Json& known, const Json& given, const std::string& prefix, std::string_view source) {
    for (const auto& [key, value] : given.items()) {
        if (!known.contains(key)) Refuse(source, fmt::format("unknown setting \"{}{}\"", prefix, key));
        Json& setting = known[key];
        if (setting.type() != value.type())
            Refuse(source,
                   fmt::format("the setting \"{}{}\" must be of type {}", prefix, key, setting.type_name()));
        if (value.is_object())
            Merge(setting, value, prefix + key + ".", source);
        else
            setting = value;
    }
}

const Json& ValueOf(std::string_view key, Json::value_t type) {
    std::string path = "/" + std::string(key);
    std::ranges::replace(path, '.', '/');
    const Json::json_pointer pointer(path);
    const Json& settings = Current();
    if (!settings.contains(pointer) || settings[pointer].type() != type)
        Refuse("settings.json", fmt::format("the setting \"{}\" is missing or of the wrong type", key));
    return settings[pointer];
}

}  // namespace

void Settings::OverrideFromFile(const Path& file) { Override(ReadSettingsFile(file), file.string()); }

void Settings::Override(std::string_view json, std::string_view source) {
    const Json given = Parse(json, source);
    Merge(Current(), given, "", source);
}

void Settings::EnsureLoaded() { Current(); }

std::string Settings::Text(std::string_view key) {
    return ValueOf(key, Json::value_t::string).get<std::string>();
}

bool Settings::Flag(std::string_view key) { return ValueOf(key, Json::value_t::boolean).get<bool>(); }

}  // namespace zb
