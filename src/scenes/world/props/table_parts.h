#pragma once

#include <array>

#include "scenes/world/modelling/surfaces.h"

namespace zb {

/// The models that every table is put together from.
struct TableParts {
    static constexpr float TopThickness = 0.64f;
    static constexpr float Overhang = 0.13f;
    static constexpr float WheelRadius = 0.425f;
    static constexpr float FootHeight = 0.5f;
    static constexpr float CartHeight = 0.85f;

    // Made for the scales that Table::Resize gives them.
    Model top, edgeAlongX, edgeAlongZ, corner;
    /// One unit high around its origin, to be stretched.
    Model pole;
    /// Hangs from its origin, between the top and a pole.
    Model capital;
    /// These two stand on their origins.
    Model foot, cart;
    /// Turns about z.
    Model wheel;
    /// One unit of each kind of decoration, along x, hanging from its origin and facing negative z.
    std::array<Model, 3> trims;

    static const TableParts& Get();
};

}  // namespace zb
