/*
 * Turns a stage's record into scene objects and switches their physics off and on around the
 * scaling. Build makes the tables first, hangs each object on the table that its record names, and
 * adds the blockers under the root; Deactivate and Activate then touch the live objects alone.
 */
#include "gameplay/level_stage.h"

#include <fmt/core.h>

#include <map>

#include "gameplay/levels/level_data.h"
#include "gameplay/world/base_object.h"
#include "gameplay/world/blocker.h"
#include "gameplay/world/object_data.h"
#include "gameplay/world/table.h"
#include "platform/physics/rigid_body.h"
#include "platform/storage/resources.h"

namespace zb {
LevelStage LevelStage::Build(const LevelStageData& record, int stageIndex, SceneObject& parent) {
    // No body enters the world before it stands in its place.
    const BuildScope scope;
    const auto& catalogue = Resources::Load<ObjectData>(ObjectData::ResourceName);
    SceneObject& root = parent.CreateChild(fmt::format("Stage{0}", stageIndex));
    LevelStage stage;
    stage.RootTransform = root;

    std::map<int, Table*> tablesById;
    for (const auto& tableRecord : record.tables) {
        auto& table = catalogue.tableTemplate.Instantiate(&root).Get<Table>();
        table.LoadDataFromLevel(tableRecord);
        stage.Tables.push_back(table);
        tablesById[tableRecord.id] = &table;
    }
    for (const auto& objectRecord : record.objects) {
        // An id that no table has makes at() throw, so the loop over the tables must be finished
        // before this one.
        Table& table = *tablesById.at(objectRecord.tableId);
        // The size before the insertion is the index, so the names end in 0, 1, 2 in the record's
        // order.
        stage.LiveObjects.push_back(PlaceObject(objectRecord, stage.LiveObjects.size(), table));
    }
    for (const auto& blockerRecord : record.blockers) {
        auto& blocker = catalogue.blockerTemplate.Instantiate(&root).Get<Blocker>();
        blocker.data = blockerRecord;
        blocker.Init();
        stage.Blockers.push_back(blocker);
    }
    return stage;
}

void LevelStage::Deactivate() const {
    for (const auto& object : LiveObjects) {
        object->rb->SetDetectCollisions(false);
        object->rb->SetKinematic(true);
    }
}

void LevelStage::Activate() const {
    for (const auto& object : LiveObjects) {
        object->rb->SetDetectCollisions(true);
        object->rb->SetKinematic(false);
        // Waking comes last, when the body is dynamic again and can be moved by physics.
        object->rb->WakeUp();
    }
}

BaseObject& LevelStage::PlaceObject(const LevelObjectData& record, std::size_t index, Table& table) {
    const auto& catalogue = Resources::Load<ObjectData>(ObjectData::ResourceName);
    SceneObject& copy = catalogue.Get(record.type, record.size)->Instantiate(&table.Object());
    copy.SetName(fmt::format("{0}:{1}", copy.Name(), index));
    // Relative to the table, the copy's parent, so an object's record doesn't change when its
    // table is moved.
    copy.SetLocalPosition({record.pos.x, record.pos.y, record.pos.z});
    copy.SetLocalRotation({record.rot.w, record.rot.x, record.rot.y, record.rot.z});
    auto& object = copy.Get<BaseObject>();
    object.Initialize(record);
    return object;
}

}  // namespace zb
