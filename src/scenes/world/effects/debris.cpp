/*
 * Turns a list of piece kinds into a template for a heap of flying debris. The layout is worked
 * out once, when the template is made, and stored in it, so objects built from one template start
 * out with the same pieces in the same places. Building adds the pieces as children first, then
 * the ParticleObject on the root, which gathers its references and last gets the flight that suits
 * the cause.
 */
#include "scenes/world/effects/debris.h"

#include "gameplay/world/particle_object.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace zb {
namespace {

/// A lone piece on the ground needs few.
constexpr int SolverIterations = 4;
/// Keeps a tumbling piece in its colour while it shows its shaded side.
constexpr float Glow = 0.18f;

/// One piece, ready to be put into the scene.
struct Placement {
    MeshPtr mesh;
    MaterialPtr material;
    Color color;
    Vec3 position;
    Quat rotation;
    float size;
};

// The height seeds the random stream, so the same pieces and height give the same layout again.
// The order of the draws is part of the result: a new draw in the middle moves all pieces after
// it.
std::vector<Placement> Scatter(const std::vector<Pieces>& all, int height) {
    RandomStream chance(static_cast<std::uint64_t>(height));
    // Stops a quarter unit short of both ends: height 1 gives -0.25 to 0.25, height 3 gives -1.25
    // to 1.25.
    const float reach = static_cast<float>(height) / 2 - 0.25f;
    std::vector<Placement> placements;
    for (const Pieces& pieces : all) {
        const MaterialPtr material = LitMaterial(pieces.finish);
        const bool isRound = pieces.shape == DebrisShape::Lid || pieces.shape == DebrisShape::Hoop;
        for (int i = 0; i < pieces.count; ++i) {
            // The first piece of a kind lies at the bottom and the last at the top. A single one
            // goes to the top, which suits a lid and avoids dividing zero by zero.
            const float along =
                pieces.count > 1 ? static_cast<float>(i) / static_cast<float>(pieces.count - 1) : 1;
            Placement piece{DebrisMesh(pieces.shape),           material, pieces.color,
                            {0, Lerp(-reach, reach, along), 0}, {},       pieces.size};
            // Lids and hoops stay level, on the axis and in their exact colour, so a pair of them
            // marks the two ends.
            if (!isRound) {
                piece.color = piece.color.Shaded(chance.Range(0.88f, 1.05f));
                piece.position += chance.Range({-0.3f, -0.05f, -0.3f}, {0.3f, 0.05f, 0.3f});
                piece.rotation = Euler(chance.Range({-35, -180, -35}, {35, 180, 35}));
                piece.size *= chance.Range(0.7f, 1.15f);
            }
            placements.push_back(std::move(piece));
        }
    }
    return placements;
}

void AddPiece(SceneObject& root, const Placement& placement) {
    SceneObject& piece = root.CreateChild("Piece");
    piece.SetLocalPosition(placement.position);
    piece.SetLocalRotation(placement.rotation);
    piece.SetLocalScale(placement.size);
    // The pieces of one kind share a material, so the colour is set on what OwnMaterial gives for
    // this renderer.
    Material& material = *piece.Add<MeshRenderer>(placement.mesh, placement.material).OwnMaterial();
    material.SetColor("_Color", placement.color);
    material.SetFloat("_EMISSION", Glow);
    auto& body = piece.Add<RigidBody>();
    body.SetContinuous(false);
    body.SetAngularDrag(1);
    body.SetSolverIterations(SolverIterations);
    body.SetSolverVelocityIterations(SolverIterations);
    // A little smaller than the mesh, so neighbours that start close together overlap less.
    piece.Add<BoxCollider>(placement.mesh->LocalBounds().Size() * 0.85f);
}

void SetFlight(ParticleObject& debris, BreakCause cause) {
    struct Flight {
        Vec3 slowest, fastest;
        float lifetime;
    };
    // One row for each BreakCause in the order of the enum, which is used as the index below.
    constexpr Flight Flights[] = {
        {{-3.2f, 2.5f, -3.2f}, {3.2f, 8, 3.2f}, 1.15f},
        {{-5, 0, -3}, {5, 7.5f, 6}, 1.35f},
        {{-8, 2, -6}, {8, 13, 6}, 1.5f},
    };
    const Flight& flight = Flights[static_cast<int>(cause)];
    debris.minMovement = flight.slowest;
    debris.maxMovement = flight.fastest;
    debris.lifetime = flight.lifetime;
    debris.minRotation = Vec3(-10);
    debris.maxRotation = Vec3(10);
    debris.gravityScale = 1.25f;
    debris.bounce = 0.3f;
    debris.dampen = 0.35f;
    debris.velocityFromObjectMultiplier = 0.3f;
    // Shrinking away keeps the pieces solid, and so as cheap to draw as the objects.
    debris.sizeOverLifetimeX = debris.sizeOverLifetimeY = debris.sizeOverLifetimeZ = {{0.75f, 1}, {1, 0, -6}};
}

}  // namespace

ObjectTemplate DebrisTemplate(const std::vector<Pieces>& pieces, int height, BreakCause cause) {
    return {"Debris", [placements = Scatter(pieces, height), cause](SceneObject& root) {
                for (const Placement& placement : placements) AddPiece(root, placement);
                auto& debris = root.Add<ParticleObject>();
                debris.GatherAndSaveRefs();
                SetFlight(debris, cause);
            }};
}

}  // namespace zb
