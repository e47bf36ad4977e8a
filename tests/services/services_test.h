#pragma once

#include <gmock/gmock.h>

#include <functional>

#include "app/launch.h"
#include "foundation/player_state/save_data.h"
#include "platform/storage/json.h"
#include "services/analytics/analytics_manager.h"
#include "services/remote_config/remote_config_service.h"
#include "support/engine_test.h"
#include "support/recorded.h"

namespace zb {

/// An event's keys in order, separated by blanks.
inline std::string KeysOf(const Json& parameters) {
    std::string keys;
    for (const auto& item : parameters.items()) keys += (keys.empty() ? "" : " ") + item.key();
    return keys;
}

/// `count` experiments of one variant, each named by `name` from its position.
inline std::string ConfigWithExperiments(int count, const std::function<std::string(int)>& name) {
    Json experiments = Json::array();
    for (int index = 0; index < count; ++index)
        experiments.push_back({{"name", name(index)}, {"variants", {{{"ratio", 1}}}}});
    return Json{{"version", 99}, {"experiments", experiments}}.dump();
}

/// Documents just past each of the bounds that keep a configuration within the save's and the cache's
/// readers, and the reader's word for each.
inline std::vector<std::pair<std::string, std::string>> ConfigsPastTheBounds() {
    const auto numbered = [](int index) { return std::to_string(index); };
    std::string emptyRules;
    for (int index = 0; index < 60'000; ++index) emptyRules += "{},";
    return {
        {ConfigWithExperiments(257, numbered), "experiments: 257 of them, more than 256"},
        {ConfigWithExperiments(1, [](int) { return std::string(257, 'n'); }),
         "experiments[0].name is 257 bytes long, more than 256"},
        {ConfigWithExperiments(2, [](int index) { return index ? "a\tb" : "ab"; }),
         "experiments[1].name holds a control character"},
        {R"({"version": 99, "overrides": [)" + emptyRules + "{}]}", "bytes written out, more than 4194304"},
    };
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
