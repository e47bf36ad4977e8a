#include "platform/stand_in/stand_in.h"

#include <fstream>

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
    if (!host) {
        SceneObject& object = SceneObject::Create("StandInAnswers");
        object.KeepAcrossScenes();
        host = object.Add<AnswerHost>();
    }
    host->StartRoutine(Answer(seconds, std::move(action)));
}

void StandIn::Record(std::string_view fileName, const nlohmann::ordered_json& line) {
    const Path path = Folders::StandInState() / fileName;
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (std::filesystem::file_size(path, error) >= MaxFileBytes && !error)
        std::filesystem::rename(path, Path(path) += ".1", error);

    std::ofstream file(path, std::ios::app);
    file << WriteJson(line) + '\n' << std::flush;
    if (!file) Log::Warning("[Sandbox] Can't write {}", path.string());
}

}  // namespace zb
