#include "gameplay/levels/level_reader.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>
#include <set>

#include "platform/storage/json.h"
#include "gameplay/world/object_data.h"
#include "platform/storage/resources.h"

namespace zb {
namespace {

template <class... Args>
[[noreturn]] void Refuse(fmt::format_string<Args...> reason, Args&&... args) {
    throw std::invalid_argument(fmt::format(reason, std::forward<Args>(args)...));
}

float ToFloat(const Json& value, const char* key) {
    if (!value.is_number() || !(std::abs(value.get<double>()) <= std::numeric_limits<float>::max()))
        Refuse("\"{}\" is not a finite number", key);
    return value.get<float>();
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
    float Float(const char* key, float absent = 0) const {
        return Has(key) ? ToFloat(_json[key], key) : absent;
    }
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
    if (object.type == ObjectType::Disc && record.Float("diameter", 1) <= 0)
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
        .rotSpd = record.Float("rotSpd"),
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
    if (table.scl.GetVolume() == 0) Refuse("table {} has no \"scl\"", table.id);
    return table;
}

LevelBlockerData ReadBlocker(const Record& record) {
    return {
        .width = record.Float("width", 1),
        .initZ = record.Float("initZ"),
        .startNormalized = record.Float("startNormalized"),
        .minPos = record.Tuple("minPos"),
        .maxPos = record.Tuple("maxPos"),
        .posHalfCycleDuration = record.Float("posHalfCycleDuration"),
        .initRotEuler = record.Float("initRotEuler"),
        .rotInSecEuler = record.Float("rotInSecEuler"),
    };
}

LevelStageData ReadStage(const Record& record) {
    LevelStageData stage{record.Records("objects", ReadObject), record.Records("tables", ReadTable),
                         record.Records("blockers", ReadBlocker)};
    if (stage.objects.empty()) Refuse("a stage has no objects");

    std::set<int> tableIds;
    for (const auto& table : stage.tables)
        if (!tableIds.insert(table.id).second) Refuse("two tables have the id {}", table.id);
    for (const auto& object : stage.objects)
        if (!tableIds.contains(object.tableId)) Refuse("there is no table with the id {}", object.tableId);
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
    for (const Json& number : record.List("loopList")) metaData.loopList.push_back(ToInt(number, "loopList"));
    if (metaData.levelCount < 1) Refuse("it has no levels");
    return metaData;
}

}  // namespace zb
