#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/handle.h"

namespace zb {

class BaseObject;
class Blocker;
class SceneObject;
class Table;
struct LevelObjectData;
struct LevelStageData;

/// One stage of a level as it stands in the scene. The lists are in the level file's order.
struct LevelStage {
    Handle<SceneObject> RootTransform;
    /// The objects that are still in play.
    std::vector<Handle<BaseObject>> LiveObjects;
    std::vector<Handle<Table>> Tables;
    std::vector<Handle<Blocker>> Blockers;

    /// Makes the tables, objects and blockers of a record that LevelReader has accepted.
    static LevelStage Build(const LevelStageData& record, int stageIndex, SceneObject& parent);
    /// Freezes the objects, so that they follow the root while it is scaled.
    void Deactivate() const;
    void Activate() const;

private:
    /// One object of the record on its table, `index` telling it from the others.
    static BaseObject& PlaceObject(const LevelObjectData& record, std::size_t index, Table& table);
};

}  // namespace zb
