#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "platform/core/event.h"

namespace zb {

/// What the stand-ins for outside services have in common. Main thread only.
struct StandIn {
    /// Runs `action` in a later frame, after that much real time, whatever scene there is by then.
    static void AnswerAfter(float seconds, Action action);

    /// Adds a line to a file in the stand-ins' folder, never through a link. A full file becomes "<name>.1",
    /// in place of the one before it. The first failure for each file is logged.
    static void Record(std::string_view fileName, const nlohmann::ordered_json& line);
};

}  // namespace zb
