#pragma once

#include <gmock/gmock.h>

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
