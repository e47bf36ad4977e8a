#include "platform/stand_in/stand_in.h"

#include <set>
#include <string>

#include "platform/core/log.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/folders.h"
#include "platform/storage/json.h"

namespace zb {
namespace {

constexpr std::uintmax_t MaxFileBytes = 2 << 20;

struct AnswerHost final : Component {};

Routine Answer(float seconds, Action action) {
    co_await RealSeconds(seconds);
    action();
}

}  // namespace

void StandIn::AnswerAfter(float seconds, Action action) {
    static Handle<AnswerHost> host;
    // Empty at the first call, and again if the host has been destroyed, as
    // Scenes::DestroyEverything does with kept objects too; a new host is then made.
    if (!host) {
        SceneObject& object = SceneObject::Create("StandInAnswers");
        object.KeepAcrossScenes();
        host = object.Add<AnswerHost>();
    }
    host->StartRoutine(Answer(seconds, std::move(action)));
}

void StandIn::Record(std::string_view fileName, const nlohmann::ordered_json& line) {
    const Path path = Folders::StandInState() / fileName;
    try {
        std::filesystem::create_directories(path.parent_path());
        // Append returns the size with the new line in it, so the line that reaches the limit
        // moves along with the old file.
        if (Files::Append(path, WriteJson(line) + '\n') >= MaxFileBytes)
            std::filesystem::rename(path, Path(path) += ".1");
    } catch (const std::exception& error) {
        // Once for each file, which would otherwise fill the log a line an event.
        static std::set<std::string, std::less<>> failing;
        if (failing.emplace(fileName).second) Log::Warning("[Sandbox] {}", error.what());
    }
}

}  // namespace zb
