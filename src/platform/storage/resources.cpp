#include "platform/storage/resources.h"

#include <map>

#include "platform/core/errors.h"
#include "platform/storage/folders.h"

namespace zb {
namespace {

struct Asset {
    std::function<std::shared_ptr<const void>()> make;
    std::shared_ptr<const void> value;
};

std::map<std::pair<std::string, std::type_index>, Asset> assets;

/// Levels, settings, shaders and the like are a few kilobytes; the largest file of all is a piece of music.
constexpr std::size_t MaxTextBytes = 4 * MiB;
constexpr std::size_t MaxResourceBytes = 32 * MiB;

}  // namespace

std::optional<std::string> Resources::LoadText(std::string_view name) {
    for (const char* extension : {"", ".txt", ".json"}) {
        const Path path = (Folders::BuiltInData() / name) += extension;
        if (std::error_code error; std::filesystem::is_regular_file(path, error))
            return Files::ReadText(path, MaxTextBytes);
    }
    return std::nullopt;
}

std::string Resources::Require(std::string_view relativePath) {
    const Path path = Folders::BuiltInData() / relativePath;
    try {
        if (auto bytes = Files::Read(path, MaxResourceBytes)) return std::move(*bytes);
    } catch (const std::system_error& error) {
        throw FatalError(error.what());
    }
    throw FatalError(fmt::format("The resource {} is missing.", path.string()));
}

void Resources::RegisterErased(const std::string& name, std::type_index type, Factory make) {
    assets[{name, type}] = {std::move(make), nullptr};
}

const void* Resources::LoadErased(const std::string& name, std::type_index type) {
    const auto found = assets.find({name, type});
    if (found == assets.end()) throw FatalError(fmt::format("The resource \"{}\" is missing.", name));
    Asset& asset = found->second;
    if (!asset.value) asset.value = asset.make();
    return asset.value.get();
}

}  // namespace zb
