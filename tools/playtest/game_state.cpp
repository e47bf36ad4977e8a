/*
 * Describes the running game as one line of JSON, with the keys in the order in which they are set
 * here; without a level, the moves and objects are 0.
 */
#include "playtest/game_state.h"

#include <nlohmann/json.hpp>

#include "gameplay/game_controller.h"
#include "meta/popups/popup_controller.h"
#include "platform/scene/scenes.h"
#include "playtest/screen_reader.h"

namespace zb::playtest {

std::string DescribeGameState() {
    nlohmann::ordered_json state;
    state["scene"] = Scenes::CurrentName();
    state["popups"] = nlohmann::ordered_json::array();
    if (const auto* popups = ServiceLocator::Find<PopupController>())
        for (const PopupType type : popups->OpenTypes()) state["popups"].push_back(ToString(type));
    state["texts"] = VisibleTexts();

    const auto* level = ServiceLocator::Find<GameController>();
    state["moves"] = level ? level->GetRemainingMoves() : 0;
    state["objects"] = level ? level->GetLiveObjects().size() : 0;
    // Invalid UTF-8 is replaced, where the default handler would throw.
    return state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace zb::playtest
