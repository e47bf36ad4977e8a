#pragma once

#include "gameplay/world/table.h"

namespace zb {

/// Finishes a table once its record has given it a size and a height: stands it on the ground and hangs its
/// trim. None of that matters to the rules.
class TableFitter final : public Component {
public:
    Handle<Table> table;

private:
    void OnFirstFrame() override;
    /// Adds a foot and a pole from the ground up to the underside of the top, which is `place.y` higher than
    /// `height` where the table is tilted.
    void AddLeg(const Vec3& place, float height);
    /// Joins the pole to a top that is set off too far to lie on it.
    void AddArm();
    void StandOnGround();
    void HangTrim(SceneObject& holder, std::size_t kind);
};

}  // namespace zb
