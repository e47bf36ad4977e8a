#pragma once

#include "gameplay/world/kind_table.h"

namespace zb {

class ObjectMassMaps {
public:
    static const KindTable<float>& MassMap();
    static float MinMass();
    static float MaxMass();

    /// A body's mass; 1 for a kind and size without a row.
    static float GetMass(ObjectType type, int sizeIndex);
    /// From 0 for the lightest object to 1 for the heaviest.
    static float GetNormalizedMass(ObjectType type, int sizeIndex);
    /// The weight that analytics report, which for ice and discs is not the body's mass.
    static float GetRemainingObjectMass(ObjectType type, float volume);
};

}  // namespace zb
