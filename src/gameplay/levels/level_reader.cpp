#include "gameplay/levels/level_reader.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>
#include <map>

#include "foundation/values/custom_type_extensions.h"
#include "gameplay/world/object_data.h"
#include "platform/storage/json.h"
#include "platform/storage/resources.h"

namespace zb {
namespace {

// Far beyond any design. Past these the game runs out of memory or time, or the physics out of precision.
/// Also bounds speeds and scales.
constexpr float MaxLength = 100;
constexpr float MaxDegrees = 36000;
constexpr float MaxSeconds = 1e6f;
/// For scales and durations, which are divided by.
constexpr float MinDivisor = 0.001f;
constexpr std::size_t MaxRecords = 500;
/// An object that starts outside would fall for ever, or leave the cannon nothing in front of it to aim at.
constexpr Vec3 FieldMin(-200, -10, -20), FieldMax(200, 200, 200);

template <class... Args>
[[noreturn]] void Refuse(fmt::format_string<Args...> reason, Args&&... args) {
    throw std::invalid_argument(fmt::format(reason, std::forward<Args>(args)...));
}

int ToInt(const Json& value, const char* key) {
    const double number = value.is_number() ? value.get<double>() : NAN;
    if (number != std::trunc(number) || std::abs(number) > std::numeric_limits<int>::max())
        Refuse("\"{}\" is not a whole number", key);
    return static_cast<int>(number);
}

/// One JSON object. A key that is missing gives the default; one of the wrong type is refused.
class Record {
public:
    Record(const Json& json, const char* name) : _json(json) {
        if (!json.is_object()) Refuse("\"{}\" is not an object", name);
    }

    const Json& Keys() const { return _json; }

    int Int(const char* key) const { return Has(key) ? ToInt(_json[key], key) : 0; }
    float Float(const char* key, float absent = 0, float limit = MaxLength) const {
        if (!Has(key)) return absent;
        if (!_json[key].is_number() || !std::isfinite(_json[key].get<float>()))
            Refuse("\"{}\" is not a finite number", key);
        const float value = _json[key].get<float>();
        if (std::abs(value) > limit) Refuse("\"{}\" {} is out of range", key, value);
        return value;
    }
    float Degrees(const char* key) const { return Float(key, 0, MaxDegrees); }
    bool Flag(const char* key) const {
        if (Has(key) && !_json[key].is_boolean()) Refuse("\"{}\" is not true or false", key);
        return _json.value(key, false);
    }
    template <class Enum>
    Enum Choice(const char* key, Enum last) const {
        const int value = Int(key);
        if (value < 0 || value > static_cast<int>(last)) Refuse("\"{}\" {} is out of range", key, value);
        return static_cast<Enum>(value);
    }

    FloatTuple Tuple(const char* key) const {
        const Record vector = Child(key);
        return {vector.Float("x"), vector.Float("y")};
    }
    FloatTriplet Triplet(const char* key) const {
        const Record vector = Child(key);
        return {vector.Float("x"), vector.Float("y"), vector.Float("z")};
    }
    /// Of unit length; all zeros mean no rotation.
    FloatQuartet Rotation(const char* key) const {
        const Record vector = Child(key);
        const Quat q =
            glm::normalize(Quat(vector.Float("w"), vector.Float("x"), vector.Float("y"), vector.Float("z")));
        return {q.x, q.y, q.z, q.w};
    }

    const Json& List(const char* key) const {
        if (!Has(key) || !_json[key].is_array()) Refuse("the list \"{}\" is missing", key);
        return _json[key];
    }
    template <class T>
    std::vector<T> Records(const char* key, T (*read)(const Record&)) const {
        if (List(key).size() > MaxRecords) Refuse("there are more than {} \"{}\"", MaxRecords, key);
        std::vector<T> records;
        for (const Json& item : List(key)) records.push_back(read(Record(item, key)));
        return records;
    }

private:
    bool Has(const char* key) const { return _json.contains(key); }
    Record Child(const char* key) const {
        static const Json empty = Json::object();
        return {Has(key) ? _json[key] : empty, key};
    }

    const Json& _json;
};

LevelObjectData ReadObject(const Record& record) {
    LevelObjectData object;
    object.tableId = record.Int("tableId");
    object.type = static_cast<ObjectType>(record.Int("type"));
    object.size = record.Triplet("size");
    object.pos = record.Triplet("pos");
    object.rot = record.Rotation("rot");

    nlohmann::json extra = record.Keys();
    for (const char* known : {"tableId", "type", "size", "pos", "rot"}) extra.erase(known);
    if (!extra.empty()) object.extra = std::make_shared<const nlohmann::json>(std::move(extra));

    if (!Resources::Load<ObjectData>(ObjectData::ResourceName).Get(object.type, object.size))
        Refuse("there is no object of type {} and size ({}, {}, {})", record.Int("type"), object.size.x,
               object.size.y, object.size.z);
    if (object.type == ObjectType::Disc && record.Float("diameter", 1) < MinDivisor)
        Refuse("a disc's \"diameter\" is not above 0");
    return object;
}

LevelTableData ReadTable(const Record& record) {
    const LevelTableData table{
        .id = record.Int("id"),
        .pos = record.Triplet("pos"),
        .rot = record.Rotation("rot"),
        .scl = record.Triplet("scl"),
        .dim = record.Triplet("dim"),
        .doRot = record.Flag("doRot"),
        .rotSpd = record.Degrees("rotSpd"),
        .movH = record.Flag("movH"),
        .movHMin = record.Float("movHMin"),
        .movHMax = record.Float("movHMax"),
        .dirH = record.Choice("dirH", HorizontalDirection::Right),
        .movSpdH = record.Float("movSpdH"),
        .movV = record.Flag("movV"),
        .movVMin = record.Float("movVMin"),
        .movVMax = record.Float("movVMax"),
        .dirV = record.Choice("dirV", VerticalDirection::Down),
        .movSpdV = record.Float("movSpdV"),
    };
    if (glm::any(glm::lessThan(glm::abs(ToVector3(table.scl)), Vec3(MinDivisor))))
        Refuse("table {} has no \"scl\"", table.id);
    return table;
}

LevelBlockerData ReadBlocker(const Record& record) {
    const LevelBlockerData blocker{
        .width = record.Float("width", 1),
        .initZ = record.Float("initZ"),
        .startNormalized = record.Float("startNormalized"),
        .minPos = record.Tuple("minPos"),
        .maxPos = record.Tuple("maxPos"),
        .posHalfCycleDuration = record.Float("posHalfCycleDuration", 0, MaxSeconds),
        .initRotEuler = record.Degrees("initRotEuler"),
        .rotInSecEuler = record.Degrees("rotInSecEuler"),
    };
    if (blocker.posHalfCycleDuration > 0 && blocker.posHalfCycleDuration < MinDivisor)
        Refuse("a blocker's \"posHalfCycleDuration\" is too short");
    return blocker;
}

void CheckPlace(const LevelObjectData& object, const LevelTableData& table) {
    const Vec3 place =
        ToVector3(table.pos) + ToQuaternion(table.rot) * (ToVector3(table.scl) * ToVector3(object.pos));
    if (glm::clamp(place, FieldMin, FieldMax) != place)
        Refuse("an object starts outside the field, at ({}, {}, {})", place.x, place.y, place.z);
}

LevelStageData ReadStage(const Record& record) {
    LevelStageData stage{record.Records("objects", ReadObject), record.Records("tables", ReadTable),
                         record.Records("blockers", ReadBlocker)};
    if (stage.objects.empty()) Refuse("a stage has no objects");

    std::map<int, const LevelTableData*> tables;
    for (const auto& table : stage.tables)
        if (!tables.emplace(table.id, &table).second) Refuse("two tables have the id {}", table.id);
    for (const auto& object : stage.objects) {
        if (!tables.contains(object.tableId)) Refuse("there is no table with the id {}", object.tableId);
        CheckPlace(object, *tables[object.tableId]);
    }
    return stage;
}

}  // namespace

LevelData LevelReader::ReadLevel(std::string_view json) {
    const Json document = ParseJson(json);
    const Record record(document, "level");
    LevelData level{record.Int("levelIndex"), record.Int("moveCount"),
                    record.Choice("difficulty", LevelDifficulty::SuperHard),
                    record.Records("stages", ReadStage)};
    if (level.stages.empty()) Refuse("it has no stages");
    if (level.moveCount < 1) Refuse("it has no moves");
    return level;
}

LevelCollectionMetaData LevelReader::ReadMetaData(std::string_view json) {
    const Json document = ParseJson(json);
    const Record record(document, "metadata");
    LevelCollectionMetaData metaData{record.Int("version"), record.Int("levelCount"), {}};
    // Only needed once the player is past the last level, and then a missing list is an empty one.
    if (record.Keys().contains("loopList"))
        for (const Json& number : record.List("loopList"))
            metaData.loopList.push_back(ToInt(number, "loopList"));
    if (metaData.levelCount < 1) Refuse("it has no levels");
    return metaData;
}

}  // namespace zb
