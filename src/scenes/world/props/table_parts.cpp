/*
 * Models the wooden and brass pieces of a table and keeps one shared set of them. The top, edges
 * and corners are built too tall on purpose, to make up for the vertical scale the table gives
 * them later. The pole, foot, capital and cart are built at their true size, and their brass
 * collars cover the places where they meet. The trims are one unit long, so that they can be
 * repeated along a side.
 */
#include "scenes/world/props/table_parts.h"

#include "scenes/world/modelling/world_palette.h"
#include "scenes/world/props/wheel_model.h"

namespace zb {
namespace {

constexpr Color Dark = paint::TableWood.Shaded(0.78f);
constexpr Color Light = Color::Hex(0xe2a662);
constexpr Vec3 BeforeResize{1, 1 / 0.675f, 1};

MeshBuilder Wood(const Color& color) {
    MeshBuilder mesh(wood::Squares);
    mesh.Paint(color);
    return mesh;
}

Model Varnished(const MeshBuilder& mesh) { return {mesh.Build(), LitMaterial(finish::Varnished, "wood")}; }

/// A box that reaches from `top` to `bottom` below the table's surface once the table has scaled it.
void AddBeam(MeshBuilder& mesh, const Quat& turn, Vec2 plan, float top, float bottom, float bevel) {
    // The position is stretched as well as the box, or the beam would end up at the wrong depth.
    // From 0 to 0.6 the box is centred at -0.3 before the stretch.
    mesh.At(Vec3(0, -(top + bottom) / 2, 0) * BeforeResize, turn, BeforeResize)
        .Box({plan.x, bottom - top, plan.y}, bevel);
}

Model Top() {
    MeshBuilder mesh = Wood(Light);
    AddBeam(mesh.Wear(wood::Plain, wood::Boards), {}, {1, 1}, 0, TableParts::TopThickness - 0.04f, 0);
    return Varnished(mesh);
}

/// A moulding: a rounded lip, a recessed apron and a bead under it.
Model Edge(const Quat& turn) {
    constexpr float Width = 2 * TableParts::Overhang;
    MeshBuilder mesh = Wood(paint::TableWood);
    const auto run = [&](float depth, float thickness, const Color& color) {
        // The lathe spins around y, so a quarter turn about z lays the rod along x. That brings
        // its own x axis upright, which is why the thickness and its correction are in the x scale
        // and not in y.
        const Quat along = turn * Euler(0, 0, 90);
        mesh.Paint(color).At(Vec3(0, -depth, 0) * BeforeResize, along,
                             {thickness * BeforeResize.y, 1, Width});
        mesh.Lathe({{0.5f, -0.5f}, {0.5f, 0.5f}}, 1, 10);
    };
    AddBeam(mesh, turn, {1, Width - 0.12f}, 0.05f, TableParts::TopThickness - 0.04f, 0);
    // The lip spans depths 0 to 0.22. The bead below, centred at 0.58 and 0.12 thick, ends exactly
    // at TopThickness.
    run(0.11f, 0.22f, Lerp(Light, paint::TableWood, 0.35f));
    run(TableParts::TopThickness - 0.06f, 0.12f, Dark);
    return Varnished(mesh);
}

Model Corner() {
    MeshBuilder mesh = Wood(Dark);
    // The post starts slightly below the surface and ends 0.04 below the table's underside. The
    // brass sleeve around it is wider by 0.015 on each side, so it shows.
    AddBeam(mesh, {}, Vec2(0.3f), 0.004f, TableParts::TopThickness + 0.04f, 0.05f);
    AddBeam(mesh.Paint(paint::Brass), {}, Vec2(0.33f), 0.02f, 0.22f, 0.05f);
    mesh.At(Vec3(0, -0.74f, 0) * BeforeResize, {}, BeforeResize).Sphere(0.1f, 8);
    return Varnished(mesh);
}

Model Pole() {
    return Varnished(
        Wood(White).Stripes(paint::TableWood, Dark).Lathe({{0.21f, -0.5f}, {0.21f, 0.5f}}, 12, 1));
}

Model Capital() {
    MeshBuilder mesh = Wood(paint::TableWood);
    // The profile ends 0.05 above the origin, so the capital reaches into the top and leaves no
    // gap. The pole runs up inside it, and the brass collar hides the narrow lower end.
    mesh.Lathe({{0.2f, -0.85f},
                {0.3f, -0.7f},
                {0.36f, -0.52f},
                {0.32f, -0.36f},
                {0.23f, -0.26f},
                {0.42f, -0.1f},
                {0.45f, 0.05f}});
    mesh.Paint(paint::Brass).At({0, -0.86f, 0}).Cylinder(0.27f, 0.12f, 0.04f, 15);
    return Varnished(mesh);
}

Model Foot() {
    MeshBuilder mesh = Wood(paint::TableWood);
    // The pole starts on the ground inside the foot and comes out through the collar at
    // FootHeight.
    mesh.Lathe({{0.58f, 0}, {0.6f, 0.1f}, {0.52f, 0.2f}, {0.34f, 0.28f}, {0.26f, TableParts::FootHeight}}, 3,
               6);
    mesh.Paint(paint::Brass).At({0, TableParts::FootHeight, 0}).Cylinder(0.3f, 0.12f, 0.04f, 15);
    return Varnished(mesh);
}

Model Cart() {
    MeshBuilder mesh = Wood(paint::Blue);
    mesh.At({0, 0.6f, 0}).Box({2.5f, 0.36f, 0.9f}, 0.08f);
    // The upper face of this deck is at 0.85, which is CartHeight, where TableFitter starts the
    // pole.
    mesh.Paint(paint::Brass).At({0, 0.8f, 0}).Box({2.6f, 0.1f, 1}, 0.04f);
    mesh.At({0, TableParts::CartHeight + 0.05f, 0}).Cylinder(0.32f, 0.16f, 0.05f, 15);
    return Varnished(mesh);
}

Model Wheel() {
    MeshBuilder mesh = Wood(White);
    // A quarter turn about x takes the axle from y to z, the axis the wheel has to turn about.
    AddSpokedWheel(mesh, Vec3(0), Euler(90, 0, 0), TableParts::WheelRadius, paint::Red);
    return Varnished(mesh);
}

// A parabola from x -0.5 to 0.5 that is 0 at both ends and lowest in the middle, so neighbouring
// pieces meet at the same height. A sag of 0.3 over six pieces gives 0, -0.167, -0.267, -0.3 and
// back up. `pieces` must be at least 1, because it is a divisor.
std::vector<Vec3> Swag(float sag, int pieces) {
    std::vector<Vec3> path;
    for (int i = 0; i <= pieces; ++i) {
        const float x = static_cast<float>(i) / static_cast<float>(pieces) - 0.5f;
        path.emplace_back(x, -sag * (1 - 4 * x * x), -0.02f);
    }
    return path;
}

Model Pennants() {
    MeshBuilder mesh = Wood(paint::Rope);
    mesh.Tube(Swag(0.04f, 3), 0.03f, 4);
    // Each flag is 0.44 wide in a half unit, which leaves a gap of 0.06 between flags, also across
    // neighbouring units.
    for (const auto& [x, color] : {std::pair(-0.25f, paint::Red), std::pair(0.25f, paint::Yellow)})
        mesh.Paint(color).At({x, -0.03f, -0.02f}).Slab({{-0.22f, 0}, {0, -0.56f}, {0.22f, 0}}, 0.02f);
    return Varnished(mesh);
}

Model Valance() {
    MeshBuilder mesh = Wood(paint::Rope);
    mesh.Tube(Swag(0, 1), 0.04f);
    for (const auto& [x, color] : {std::pair(-0.25f, paint::Red), std::pair(0.25f, paint::Cream)}) {
        // The outline runs along the upper edge from right to left, then back along an arc from
        // (-0.25, -0.36) through the lowest point (0, -0.58) to (0.25, -0.36). Keep that order, or
        // the outline crosses itself.
        std::vector<Vec2> scallop{{0.25f, 0}, {-0.25f, 0}};
        for (int i = 0; i <= 6; ++i) {
            const float angle = static_cast<float>(i) * Pi / 6;
            scallop.emplace_back(-0.25f * std::cos(angle), -0.36f - 0.22f * std::sin(angle));
        }
        mesh.Paint(color).At({x, 0, -0.02f}).Slab(scallop, 0.02f);
    }
    return Varnished(mesh);
}

Model RopeSwag() {
    MeshBuilder mesh = Wood(paint::Cream);
    mesh.Tube(Swag(0.3f, 6), 0.055f, 4);
    mesh.Paint(paint::Red)
        .At({0, -0.33f, -0.04f})
        .Lathe({{0, -0.3f}, {0.11f, -0.3f}, {0.05f, -0.06f}, {0.08f, 0.02f}, {0, 0.1f}}, 1, 6);
    // The knobs sit on the ends of the unit, where they cover the joint with the next swag.
    for (const float x : {-0.5f, 0.5f}) mesh.Paint(paint::Brass).At({x, 0, -0.03f}).Sphere(0.09f, 6);
    return Varnished(mesh);
}

}  // namespace

const TableParts& TableParts::Get() {
    // Built on the first call and kept until the program ends. The values follow the member order
    // of TableParts, and as they are all models, two swapped ones would still compile. The order
    // of the trims decides which kind each index means.
    static const TableParts parts{Top(),
                                  Edge({}),
                                  Edge(Euler(0, 90, 0)),
                                  Corner(),
                                  Pole(),
                                  Capital(),
                                  Foot(),
                                  Cart(),
                                  Wheel(),
                                  {Pennants(), Valance(), RopeSwag()}};
    return parts;
}

}  // namespace zb
