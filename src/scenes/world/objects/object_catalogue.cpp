/*
 * Expands a table of object kinds into one template for each height a kind may have. A template's
 * build function puts a body, a collider, a behaviour and a mesh on an empty root, then links them
 * through the behaviour's fields. The order matters, because the wormhole's behaviour looks up the
 * collider added before it. Meshes of the pieces wait in the build closures until first needed, so
 * making the catalogue stays cheap in that respect.
 */
#include "scenes/world/objects/object_catalogue.h"

#include <fmt/core.h>

#include "gameplay/world/basic_object.h"
#include "gameplay/world/breakable_object.h"
#include "gameplay/world/disc_object.h"
#include "gameplay/world/tnt_object.h"
#include "gameplay/world/world_names.h"
#include "gameplay/world/wormhole_object.h"
#include "platform/animation/clip_player.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "scenes/world/objects/object_models.h"
#include "scenes/world/props/blocker_model.h"
#include "scenes/world/props/table_model.h"

namespace zb {
namespace {

enum class Shape { Box, Cylinder, Cone, Disc };

/// One kind of object, at every height from 1 to `tallest`.
struct Kind {
    ObjectType type;
    const char* name;
    // Cans pick their label colour with height - 1 from arrays of five, so raising their limit
    // above 5 needs more colours in the palette first.
    int tallest;
    Shape shape;
    BaseObject& (*addBehaviour)(SceneObject&);
    std::function<Model(int height)> model;
};

// Round shapes get radius 0.5 to fill the same 1 x 1 footprint as the box. A disc ignores
// `height`: its item counts as 1 high, but its collider is only DiscHeight, 0.25.
void AddCollider(SceneObject& object, Shape shape, float height) {
    switch (shape) {
        case Shape::Box: object.Add<BoxCollider>(Vec3(1, height, 1)); break;
        case Shape::Cylinder: object.Add<CylinderCollider>(0.5f, height); break;
        case Shape::Cone: object.Add<ConeCollider>(0.5f, height); break;
        case Shape::Disc: object.Add<CylinderCollider>(0.5f, models::DiscHeight); break;
    }
}

template <class Behaviour>
BaseObject& Add(SceneObject& object) {
    return object.Add<Behaviour>();
}

BaseObject& AddWormhole(SceneObject& object) {
    static const Model swirl = models::WormholeSwirl();
    auto& wormhole = object.Add<WormholeObject>();
    // Relies on the wormhole's row saying Shape::Box and on the collider being added before the
    // behaviour.
    wormhole.boxCollider = object.Get<BoxCollider>();
    // The swirl is a single face, so six copies cover the cube: four turned about y in steps of 90
    // degrees, and two tipped about x for top and bottom.
    for (const Vec3& face :
         {Vec3(0), Vec3(0, 90, 0), Vec3(0, 180, 0), Vec3(0, 270, 0), Vec3(90, 0, 0), Vec3(-90, 0, 0)}) {
        MeshRenderer& renderer = swirl.AddTo(object, "Swirl");
        renderer.castsShadows = false;
        // `face` is captured by value, since the clip plays long after the loop has ended. A
        // quarter of the way through, the swirl has turned 90 degrees; at t = 1 it is back where
        // it began, so the loop shows no jump.
        const auto turn = [face](SceneObject& part, float t) {
            part.SetLocalRotation(Euler(face.x, face.y, 360 * t));
        };
        renderer.Object().Add<ClipPlayer>().AddClip("Turn",
                                                    {.duration = 1.6f, .sample = turn, .loops = true});
        wormhole.insideParts.emplace_back(renderer.Object());
    }
    return wormhole;
}

// Fits a maker without a height into the `model` field. Dropping the height loses nothing, as the
// rows that use this stop at 1.
std::function<Model(int)> OneSize(Model (*make)()) {
    return [make](int) { return make(); };
}

Kind Jar(ObjectType type, const char* name) {
    // JamJarBlue gives 0, the first of paint::Jams. The jar types must therefore stay consecutive
    // and in the order of that array, which also picks the fruit on the sticker.
    const int flavour = static_cast<int>(type) - static_cast<int>(ObjectType::JamJarBlue);
    return {type, name, 3, Shape::Cylinder, Add<BreakableObject>, std::bind_front(models::JamJar, flavour)};
}

std::vector<Kind> Kinds() {
    using enum ObjectType;
    return {
        {CanCylinder, "CanCylinder", 5, Shape::Cylinder, Add<BasicObject>, models::RoundCan},
        {CanCone, "CanCone", 1, Shape::Cone, Add<BasicObject>, OneSize(models::ConeCan)},
        {CanSquare, "CanSquare", 5, Shape::Box, Add<BasicObject>, models::SquareCan},
        Jar(JamJarBlue, "JamJarBlue"),
        Jar(JamJarPink, "JamJarPink"),
        Jar(JamJarYellow, "JamJarYellow"),
        Jar(JamJarRed, "JamJarRed"),
        Jar(JamJarOrange, "JamJarOrange"),
        Jar(JamJarPurple, "JamJarPurple"),
        {StoneSquare, "StoneSquare", 5, Shape::Box, Add<BasicObject>, models::StoneBlock},
        {StoneCylinder, "StoneCylinder", 5, Shape::Cylinder, Add<BasicObject>, models::StoneColumn},
        {Wormhole, "Wormhole", 1, Shape::Box, AddWormhole, OneSize(models::WormholeFrame)},
        {BoxSquare, "BoxSquare", 5, Shape::Box, Add<BasicObject>, models::Crate},
        {BoxCylinder, "BoxCylinder", 5, Shape::Cylinder, Add<BasicObject>, models::Barrel},
        {Tnt, "Tnt", 1, Shape::Box, Add<TntObject>, OneSize(models::TntCrate)},
        {IceSquare, "IceSquare", 8, Shape::Box, Add<BasicObject>, models::IceBlock},
        {IceCylinder, "IceCylinder", 5, Shape::Cylinder, Add<BasicObject>, models::IceColumn},
        {Disc, "Disc", 1, Shape::Disc, Add<DiscObject>, OneSize(models::Disc)},
    };
}

ObjectDataItem Item(const Kind& kind, int height) {
    const FloatTriplet size(1, static_cast<float>(height), 1);
    // The model is made when a level first needs it, and shared from then on.
    auto build = [kind, height, size, model = Model()](SceneObject& root) mutable {
        // The mutable closure keeps the model between runs. A copy of the closure taken before its
        // first run would make a mesh of its own.
        if (!model.mesh) model = kind.model(height);
        root.SetTag(tags::Object);
        auto& body = root.Add<RigidBody>();
        AddCollider(root, kind.shape, size.y);
        BaseObject& object = kind.addBehaviour(root);
        object.objectType = kind.type;
        object.size = size;
        object.rb = body;
        object.meshRenderer = model.AddTo(root, "Mesh");
        // The layer is asked of the behaviour, so this can't move above addBehaviour.
        root.SetLayer(object.GetLayer());
    };
    // A CanSquare of height 3 is named "CanSquare3x".
    return {kind.type, size, {fmt::format("{}{}x", kind.name, height), std::move(build)}};
}

}  // namespace

ObjectData BuildObjectCatalogue() {
    ObjectData catalogue{.tableTemplate = TableTemplate(), .blockerTemplate = BlockerTemplate()};
    for (const Kind& kind : Kinds())
        for (int height = 1; height <= kind.tallest; ++height) catalogue.items.push_back(Item(kind, height));
    return catalogue;
}

}  // namespace zb
