#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "foundation/values/float_quartet.h"
#include "foundation/values/float_triplet.h"
#include "foundation/values/float_tuple.h"
#include "gameplay/world/object_type.h"

// The records of a level file. Every member is named after its key.
namespace zb {

enum class LevelDifficulty { Normal, Hard, SuperHard };
enum class HorizontalDirection { Left, Right };
enum class VerticalDirection { Up, Down };

struct LevelObjectData {
    /// The table of the same stage in whose frame `pos` and `rot` are given.
    int tableId = 0;
    ObjectType type{};
    FloatTriplet size{};
    FloatTriplet pos{};
    FloatQuartet rot{};
    /// The record's other keys, as a JSON object; null when it has none.
    std::shared_ptr<const nlohmann::json> extra;

    /// Nothing when the key is absent or is not a number.
    std::optional<float> ExtraFloat(const std::string& key) const;
    void SetExtraFloat(const std::string& key, float value);
};

struct LevelTableData {
    int id = 0;
    FloatTriplet pos{};
    FloatQuartet rot{};
    FloatTriplet scl{};
    /// The top's width, depth and offset along z.
    FloatTriplet dim{};

    bool doRot = false;
    float rotSpd = 0;

    bool movH = false;
    /// In world x.
    float movHMin = 0, movHMax = 0;
    HorizontalDirection dirH = HorizontalDirection::Left;
    float movSpdH = 0;

    bool movV = false;
    /// Offsets from the starting height.
    float movVMin = 0, movVMax = 0;
    VerticalDirection dirV = VerticalDirection::Up;
    float movSpdV = 0;
};

struct LevelBlockerData {
    float width = 1;
    float initZ = 0;
    /// Where the bar starts: 0 at `minPos`, 1 at `maxPos`.
    float startNormalized = 0;
    FloatTuple minPos{};
    FloatTuple maxPos{};
    /// Seconds from one end of the path to the other.
    float posHalfCycleDuration = 0;
    float initRotEuler = 0;
    float rotInSecEuler = 0;
};

struct LevelStageData {
    std::vector<LevelObjectData> objects;
    std::vector<LevelTableData> tables;
    std::vector<LevelBlockerData> blockers;
};

struct LevelData {
    /// The level's number in its collection, which is not the player's progress once the collection loops.
    int levelIndex = 0;
    /// For all stages together.
    int moveCount = 0;
    LevelDifficulty difficulty = LevelDifficulty::Normal;
    std::vector<LevelStageData> stages;

    int GetStageCount() const { return static_cast<int>(stages.size()); }
    /// In the order in which they first appear.
    std::vector<ObjectType> GetDistinctObjectTypes() const;
};

}  // namespace zb
