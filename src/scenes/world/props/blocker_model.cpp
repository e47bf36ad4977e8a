/*
 * Builds a blocker from a striped bar that can turn and a fixed pole that carries it. The meshes
 * are made on the first build and shared by later blockers. The bar's pieces are handed to
 * BlockerParts, while Blocker gets the bar itself and both colliders.
 */
#include "scenes/world/props/blocker_model.h"

#include "gameplay/world/blocker.h"
#include "gameplay/world/blocker_parts.h"
#include "gameplay/world/world_names.h"
#include "platform/physics/collider.h"
#include "scenes/world/modelling/mesh_builder.h"
#include "scenes/world/modelling/surfaces.h"
#include "scenes/world/modelling/world_palette.h"

namespace zb {
namespace {

constexpr float PoleLength = 13;  // Reaches the ground from the top of the picture.
constexpr float PoleRadius = 0.1f;
// Half the length down, so the pole's top is at y = 0, level with the bar's middle, and its foot
// at -13.
constexpr Vec3 PoleCenter{0, -PoleLength / 2, 0.36f};

/// Models of a bar of width 1. BlockerParts scales the board and the rails, so those are made that much
/// smaller.
struct BlockerModels {
    Model board, rail, band, rivet, pole;
};

Model Board() {
    // An odd count makes both end stripes red.
    constexpr int StripeCount = 9;
    constexpr float HalfLength = 2.25f, HalfHeight = 0.4f, Slant = 0.2f;
    const auto edge = [&](int stripe, float lean) {
        if (stripe == 0 || stripe == StripeCount) lean = 0;
        return Lerp(-HalfLength, HalfLength, static_cast<float>(stripe) / StripeCount) + lean;
    };
    MeshBuilder mesh;
    // Shrinks the 4.5 x 0.8 board to about 0.35 x 0.33; a scale of 12.8 by 2.4 brings back the
    // lengths written below.
    mesh.At(Vec3(0), {}, {1 / 12.8f, 1 / 2.4f, 1});
    for (int i = 0; i < StripeCount; ++i) {
        mesh.Paint(i % 2 == 0 ? paint::Red : paint::Cream);
        mesh.Slab({{edge(i, -Slant), -HalfHeight},
                   {edge(i + 1, -Slant), -HalfHeight},
                   {edge(i + 1, Slant), HalfHeight},
                   {edge(i, Slant), HalfHeight}},
                  0.38f);
    }
    return {mesh.Build(), LitMaterial(finish::Painted)};
}

BlockerModels MakeModels() {
    const MaterialPtr painted = LitMaterial(finish::Painted), metal = LitMaterial(finish::Metal);
    MeshBuilder rail, band, rivet, pole;
    rail.Paint(paint::Iron).At(Vec3(0), {}, {1 / 2.45f, 1 / 0.315f, 1}).Box({4.52f, 0.12f, 0.5f}, 0.04f);
    band.Paint(paint::Iron).Box({0.2f, 0.9f, 0.52f}, 0.05f);
    rivet.Paint(paint::Brass).At({0, 0, -0.22f}).Sphere(0.09f, 8);
    // Each unit is an iron half above a yellow one: y = 0 covers 0 to -0.5 and then -0.5 to -1.
    // The last, y = 12, ends at -13, the same foot as the collider's.
    for (float y = 0; y < PoleLength; ++y)
        for (const bool upper : {true, false})
            pole.Paint(upper ? paint::Iron : paint::Yellow)
                .At({0, (upper ? 0 : -0.5f) - y, PoleCenter.z})
                .Lathe({{PoleRadius, -0.5f}, {PoleRadius, 0}}, 1, 8);
    // The knob covers the middle of the bar but belongs to the pole's mesh, so it stays still when
    // the bar turns.
    pole.Paint(paint::Brass).At({0, 0, -0.18f}, {}, {1, 1, 0.6f}).Sphere(0.19f);
    return {Board(),
            {rail.Build(), painted},
            {band.Build(), painted},
            {rivet.Build(), metal},
            {pole.Build(), painted}};
}

SceneObject& AddObstacle(SceneObject& root, std::string name) {
    SceneObject& part = root.CreateChild(std::move(name));
    part.SetTag(tags::Blocker);
    return part;
}

void BuildBlocker(SceneObject& root) {
    static const BlockerModels models = MakeModels();
    root.SetLayer(LayerNamed(layers::Obstacle));
    SceneObject& bar = AddObstacle(root, "Bar");
    auto& parts = root.Add<BlockerParts>();
    parts.boxCollider = bar.Add<BoxCollider>();
    parts.background = models.board.AddTo(bar, "Board").Object();
    parts.topEdge = models.rail.AddTo(bar, "Rail", {0, 0.39f, 0}).Object();
    parts.bottomEdge = models.rail.AddTo(bar, "Rail", {0, -0.39f, 0}).Object();
    // Bands and rivets start at the bar's origin, because their places at its ends and corners
    // depend on a width that is not known here.
    for (auto* edge : {&parts.leftEdge, &parts.rightEdge}) *edge = models.band.AddTo(bar, "Band").Object();
    for (auto* corner : {&parts.topLeft, &parts.bottomLeft, &parts.topRight, &parts.bottomRight})
        *corner = models.rivet.AddTo(bar, "Rivet").Object();

    SceneObject& pole = AddObstacle(root, "Pole");
    models.pole.AddTo(pole, "Mesh");
    auto& poleCollider = pole.Add<BoxCollider>(Vec3(2 * PoleRadius, PoleLength, 2 * PoleRadius));
    // The pole's offset is baked into its mesh and its object stays at the root's origin, so the
    // collider has to be shifted by the same amount to cover it.
    poleCollider.SetCenter(PoleCenter);

    auto& blocker = root.Add<Blocker>();
    blocker.rotatingPart = bar;
    blocker.partCollider = parts.boxCollider;
    blocker.poleCollider = poleCollider;
    // They stay off until the blocker has been put in its place.
    blocker.partCollider->SetEnabled(false);
    blocker.poleCollider->SetEnabled(false);
}

}  // namespace

ObjectTemplate BlockerTemplate() { return {"Blocker", BuildBlocker}; }

}  // namespace zb
