#include "playtest/game_state.h"

#include <nlohmann/json.hpp>

#include "platform/scene/scenes.h"
#include "playtest/screen_reader.h"

namespace zb::playtest {

std::string DescribeGameState() {
    nlohmann::ordered_json state;
    state["scene"] = Scenes::CurrentName();
    state["texts"] = VisibleTexts();
    return state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace zb::playtest
