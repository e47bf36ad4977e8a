/*
 * Assembles the template of a table from the shared models in TableParts. The root carries the
 * Table and its TableFitter, with three children below: a top that can move by itself, a stand and
 * a cart. Both undersides are built here because the table's size and kind of movement aren't
 * known yet. The fitter finishes the chosen one on the first frame.
 */
#include "scenes/world/props/table_model.h"

#include "gameplay/world/world_names.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "scenes/world/props/table_fitter.h"
#include "scenes/world/props/table_parts.h"

namespace zb {
namespace {

/// The part that slides, lifts and turns. The table's own object and its undersides stay where they are.
void BuildTop(Table& table, const TableParts& parts) {
    SceneObject& top = table.Object().CreateChild("Top");
    top.SetTag(tags::Tabletop);
    top.SetLayer(LayerNamed(layers::Table));
    table.rb = top.Add<RigidBody>();
    // Kinematic, so code moves the top and forces or gravity don't.
    table.rb->SetKinematic(true);
    table.boxCollider = top.Add<BoxCollider>();

    // The order must match the part indices of Table, because the loop stores each transform under
    // its position here: the top, two edges along x, two along z, then four corners.
    const std::array<const Model*, Table::PartCount> models{
        &parts.top,    &parts.edgeAlongX, &parts.edgeAlongX, &parts.edgeAlongZ, &parts.edgeAlongZ,
        &parts.corner, &parts.corner,     &parts.corner,     &parts.corner};
    for (std::size_t part = 0; part < models.size(); ++part) {
        MeshRenderer& renderer = models[part]->AddTo(top, "Part");
        renderer.castsShadows = part == Table::Top;
        table.meshRenderers.emplace_back(renderer);
        table.partTransforms[part] = renderer.Object();
    }

    // Marks the underside of the top and moves with it, so a capital or arm attached here follows
    // the top.
    table.tableTopBottomMarker = top.CreateChild("Underside");
    table.tableTopBottomMarker->SetLocalPosition({0, -TableParts::TopThickness, 0});
    // One empty holder for each trim model, in the same order, since TableFitter uses a holder's
    // index to pick the model.
    for (std::size_t kind = 0; kind < parts.trims.size(); ++kind)
        table.ropeAlternatives.emplace_back(top.CreateChild("Trim"));
}

void BuildUndersides(Table& table, const TableParts& parts) {
    SceneObject& stand = table.Object().CreateChild("Stand");
    table.tableBottomNormal = stand;
    table.tableBottomNormalMarker = stand.CreateChild("PoleFoot");
    table.poleNormalTransform = parts.pole.AddTo(stand, "Pole").Object();

    SceneObject& cart = table.Object().CreateChild("Cart");
    table.tableBottomWheels = cart;
    parts.cart.AddTo(cart, "Chassis");
    for (const float x : {-0.85f, 0.85f}) {
        for (const float z : {-0.56f, 0.56f}) {
            // With its centre one radius up, the wheel just touches the ground at the cart's
            // origin.
            SceneObject& wheel = parts.wheel.AddTo(cart, "Wheel", {x, TableParts::WheelRadius, z}).Object();
            wheel.SetLocalRotation(
                Euler(0, 180, 0));  // Facing this way, a forward turn rolls it to the right.
            table.wheelTransforms.emplace_back(wheel);
        }
    }
}

}  // namespace

ObjectTemplate TableTemplate() {
    return {"Table", [](SceneObject& root) {
                // Table comes first, because both builders reach the root through it and fill in
                // its fields.
                auto& table = root.Add<Table>();
                BuildTop(table, TableParts::Get());
                BuildUndersides(table, TableParts::Get());
                root.Add<TableFitter>().table = table;
            }};
}

}  // namespace zb
