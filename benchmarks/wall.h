#pragma once

#include <map>

#include "platform/engine/simulation.h"
#include "platform/storage/folders.h"

namespace zb {

/// The real game, without a window, on a level that is one wall of boxes and cans: two deep, with eight rows
/// at the back and seven at the front.
class Wall {
public:
    static constexpr int ObjectsPerColumn = 15;

    /// Launches the game, which is process-wide: make one.
    Wall();

    /// Loads the level anew and lets it settle. From then on it runs 50 iterations of both kinds, whatever
    /// the device, as the bare step does. False if the game refused such a wall and played another level.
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
    TemporaryFolders _folders;
    Simulation _simulation;
    std::map<std::uint64_t, Vec3> _standing;
};

}  // namespace zb
