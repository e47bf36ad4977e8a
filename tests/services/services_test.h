#pragma once

#include <gmock/gmock.h>

#include <sstream>

#include "app/launch.h"
#include "foundation/player_state/save_data.h"
#include "platform/storage/json.h"
#include "services/analytics/analytics_manager.h"
#include "services/remote_config/remote_config_service.h"
#include "support/engine_test.h"

namespace zb {

/// The lines that a stand-in service has recorded; all of them, or those of one name.
inline std::vector<Json> Recorded(const char* fileName, std::string_view name = {}) {
    std::vector<Json> records;
    std::istringstream lines(Files::Read(Folders::StandInState() / fileName).value_or(""));
    for (std::string line; std::getline(lines, line);)
        if (Json record = ParseJson(line); name.empty() || record["name"].get<std::string>() == name)
            records.push_back(std::move(record));
    return records;
}

inline TextList SentEventNames() {
    TextList names;
    for (const Json& event : Recorded("analytics.jsonl")) names.push_back(event["name"]);
    return names;
}

/// The parameters of each event of that name that reached the analytics service.
inline std::vector<Json> Sent(std::string_view name) {
    std::vector<Json> parameters;
    for (const Json& event : Recorded("analytics.jsonl", name)) parameters.push_back(event["params"]);
    return parameters;
}

/// An event's keys in order, separated by blanks.
inline std::string KeysOf(const Json& parameters) {
    std::string keys;
    for (const auto& item : parameters.items()) keys += (keys.empty() ? "" : " ") + item.key();
    return keys;
}

/// The game's process-wide objects with the shipped configuration, and no scene.
class ServicesTest : public EngineTest {
protected:
    ServicesTest() {
        LaunchGame("");
        RemoteConfigService::InitializeLocal();
    }

    static void Activate(std::string_view document) {
        RemoteConfigService::Activate(RemoteConfigData::Parse(document), ConfigSource::Remote);
    }

    void StartAnalytics() {
        AnalyticsManager::Initialize();
        sim.RunSeconds(1);
    }
};

}  // namespace zb
