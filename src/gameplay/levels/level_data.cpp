/*
 * Reads and replaces single keys in a level object's optional JSON, and lists the kinds of object
 * that a level uses.
 */
#include "gameplay/levels/level_data.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace zb {

std::optional<float> LevelObjectData::ExtraFloat(const std::string& key) const {
    if (!extra || !extra->contains(key) || !extra->at(key).is_number()) return std::nullopt;
    return extra->at(key).get<float>();
}

void LevelObjectData::SetExtraFloat(const std::string& key, float value) {
    // The stored JSON is const and copies of this record share it, so a changed copy takes its
    // place and the others keep their values.
    auto keys = extra ? *extra : nlohmann::json::object();
    keys[key] = value;
    extra = std::make_shared<const nlohmann::json>(std::move(keys));
}

std::vector<ObjectType> LevelData::GetDistinctObjectTypes() const {
    std::vector<ObjectType> types;
    for (const auto& stage : stages)
        for (const auto& object : stage.objects)
            if (std::ranges::find(types, object.type) == types.end()) types.push_back(object.type);
    return types;
}

}  // namespace zb
