#pragma once

#include <map>
#include <vector>

#include "gameplay/level_stage.h"
#include "platform/core/handle.h"
#include "platform/engine/simulation.h"
#include "platform/storage/folders.h"

namespace zb {

class BaseObject;

/// The real game, without a window, on a level that is one wall of boxes and cans: two deep, with eight rows
/// at the back and seven at the front. A larger wall than the game reads in a stage is the level's stage and
/// more stages of the rest, read and built as the game reads and builds its own, so that every object is a
/// real one. Those of the other stages are not in the controller's list of the stage's objects.
class Wall {
public:
    static constexpr int ObjectsPerColumn = 15;

    /// Launches the game, which is process-wide: make one.
    Wall();

    /// Loads the level anew, builds the stages of the objects past what the game reads, and lets it settle.
    /// From then on it runs 50 iterations of both kinds, whatever the device, as the bare step does. False if
    /// the game refused such a wall and played another level.
    [[nodiscard]] bool Build(int objectCount);
    /// Fires the cannon at the second row, and returns when the ball is about to hit.
    void Shoot();
    /// Whole frames, with all that the game does in them but drawing.
    void Run(double seconds) { _simulation.RunSeconds(seconds); }

    Simulation& GetSimulation() { return _simulation; }
    int ObjectsLeft() const;
    int ObjectsAwake() const;
    /// How many of the objects that stood at the last Build have fallen or lie more than half a unit away.
    int ObjectsMoved() const;
    void WakeUp();

private:
    /// Those of the level and of the other stages that are still in play.
    template <class Visit>
    void ForEachObject(Visit visit) const;

    TemporaryFolders _folders;
    Simulation _simulation;
    std::vector<LevelStage> _extraStages;
    std::map<std::uint64_t, Vec3> _standing;
};

}  // namespace zb
