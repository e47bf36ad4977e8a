#include "gameplay/levels/level_reader.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>
#include <map>

#include "foundation/values/custom_type_extensions.h"
#include "gameplay/world/field.h"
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
/// For durations, which are divided by.
constexpr float MinDivisor = 0.001f;

// What one frame can carry, together with LevelReader::MaxObjectsPerStage, with room to spare over the
// shipped levels: they reach 3 stages, and a stage 70 objects, 3 tables and 2 blockers. On the software
// renderer a stage at all three limits takes the main thread about 13 ms a frame while it is shot to pieces,
// twice what the fullest shipped level takes; one of 495 objects took 36 ms. A level builds one stage at a
// time.
constexpr std::size_t MaxStages = 10;
constexpr std::size_t MaxTables = 6;
constexpr std::size_t MaxBlockers = 6;

/// A smaller top drops what stands on it, which clears the stage before a shot. The shipped tops are 1.4
/// to 9.4 wide and 1.4 to 3.6 deep, and the picture is 11 wide where they stand.
constexpr float MinTableSide = 0.5f, MaxTableSide = 30;
constexpr float MaxTableArm = 10;
/// The shipped tables are all of scale 1. It scales what stands on them too.
constexpr float MinScale = 0.25f, MaxScale = 4;
/// Where the tables and their objects start and where a table slides to. The shipped objects start within
/// x -4.2 to 4.2, y 1.5 to 9.5 and z -2.3 to 4, in front of the cannon's muzzle and above the ground. One
/// outside would fall for ever, or leave the cannon nothing that it could be aimed at.
constexpr Vec3 FieldMin(-20, field::GroundHeight, -10), FieldMax(20, 50, 50);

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
    template <class Read>
    auto Records(const char* key, std::size_t most, Read read) const {
        if (List(key).size() > most) Refuse("there are more than {} \"{}\"", most, key);
        std::vector<decltype(read(*this))> records;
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

LevelObjectData ReadObject(const Record& record, const ObjectData& catalogue) {
    LevelObjectData object;
    object.tableId = record.Int("tableId");
    object.type = static_cast<ObjectType>(record.Int("type"));
    object.size = record.Triplet("size");
    object.pos = record.Triplet("pos");
    object.rot = record.Rotation("rot");

    nlohmann::json extra = record.Keys();
    for (const char* known : {"tableId", "type", "size", "pos", "rot"}) extra.erase(known);
    if (!extra.empty()) object.extra = std::make_shared<const nlohmann::json>(std::move(extra));

    if (!catalogue.Get(object.type, object.size))
        Refuse("there is no object of type {} and size ({}, {}, {})", record.Int("type"), object.size.x,
               object.size.y, object.size.z);
    if (object.type == ObjectType::Disc && record.Float("diameter", 1) < MinDivisor)
        Refuse("a disc's \"diameter\" is not above 0");
    return object;
}

bool InField(const Vec3& place) { return glm::clamp(place, FieldMin, FieldMax) == place; }

bool Within(float value, float least, float most) { return value >= least && value <= most; }

void CheckTable(const LevelTableData& table) {
    const auto& [width, depth, arm] = table.dim;
    if (!Within(width, MinTableSide, MaxTableSide) || !Within(depth, MinTableSide, MaxTableSide))
        Refuse("table {} has a top of {} by {}", table.id, width, depth);
    if (std::abs(arm) > MaxTableArm) Refuse("table {} has its top {} away", table.id, arm);
    const auto& [sx, sy, sz] = table.scl;
    if (!Within(sx, MinScale, MaxScale) || !Within(sy, MinScale, MaxScale) || !Within(sz, MinScale, MaxScale))
        Refuse("table {} has a \"scl\" of ({}, {}, {})", table.id, sx, sy, sz);

    const Vec3 start = ToVector3(table.pos);
    if (!InField(start))
        Refuse("table {} starts outside the field, at ({}, {}, {})", table.id, start.x, start.y, start.z);
    for (const float x : {table.movHMin, table.movHMax})
        if (table.movH && !InField({x, start.y, start.z}))
            Refuse("table {} slides outside the field, to x {}", table.id, x);
    for (const float offset : {table.movVMin, table.movVMax})
        if (table.movV && !InField(start + Vec3(0, offset, 0)))
            Refuse("table {} lifts outside the field, to y {}", table.id, start.y + offset);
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
    CheckTable(table);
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
    if (!InField(place))
        Refuse("an object starts outside the field, at ({}, {}, {})", place.x, place.y, place.z);
}

LevelStageData ReadStage(const Record& record, const ObjectData& catalogue) {
    const auto readObject = [&](const Record& object) { return ReadObject(object, catalogue); };
    LevelStageData stage{record.Records("objects", LevelReader::MaxObjectsPerStage, readObject),
                         record.Records("tables", MaxTables, ReadTable),
                         record.Records("blockers", MaxBlockers, ReadBlocker)};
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

void CheckLength(std::string_view text) {
    if (text.size() > LevelReader::MaxTextBytes)
        Refuse("it is {} bytes long, more than {}", text.size(), LevelReader::MaxTextBytes);
}

}  // namespace

LevelData LevelReader::ReadLevel(std::string_view json) {
    return ReadLevel(json, Resources::Load<ObjectData>(ObjectData::ResourceName));
}

LevelData LevelReader::ReadLevel(std::string_view json, const ObjectData& catalogue) {
    CheckLength(json);
    const Json document = ParseJson(json);
    const Record record(document, "level");
    LevelData level{record.Int("levelIndex"), record.Int("moveCount"),
                    record.Choice("difficulty", LevelDifficulty::SuperHard),
                    record.Records("stages", MaxStages,
                                   [&](const Record& stage) { return ReadStage(stage, catalogue); })};
    if (level.stages.empty()) Refuse("it has no stages");
    if (level.moveCount < 1) Refuse("it has no moves");
    return level;
}

LevelCollectionMetaData LevelReader::ReadMetaData(std::string_view json) {
    CheckLength(json);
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
