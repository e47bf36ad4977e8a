/*
 * Builds a table from level data, writes it back in the same form, and fits the top to the objects
 * on it. Each change of size goes through SetDimensions, which stores the numbers and has Resize
 * lay out the nine parts and the collider, so the visible top and the physical one stay matched.
 * The first frame adds the contact node and starts the movement if the table has any.
 */
#include "gameplay/world/table.h"

#include "foundation/values/custom_type_extensions.h"
#include "gameplay/world/base_object.h"
#include "gameplay/world/object_data.h"
#include "platform/core/random.h"
#include "platform/physics/collision.h"
#include "platform/storage/resources.h"

// A table's shape and record. How it moves is in table_motion.cpp.
namespace zb {
namespace {

constexpr float PartHeight = 0.675f;
constexpr float ColliderHeight = 0.64f;
/// How much wider and deeper than the top the collider is, for the edges.
constexpr float ColliderRim = 0.26f;
constexpr float Friction = 0.6f;

/// In x and z, as the first catalogue row of its kind gives them.
Vec2 HalfExtents(const BaseObject& object) {
    const auto& items = Resources::Load<ObjectData>(ObjectData::ResourceName).items;
    const auto row = std::ranges::find(items, object.objectType, &ObjectDataItem::type);
    // A kind missing from the catalogue falls back on the object's own size.
    const FloatTriplet& size = row != items.end() ? row->size : object.size;
    return Vec2(size.x, size.z) / 2.0f;
}

}  // namespace

void Table::LoadDataFromLevel(const LevelTableData& data) {
    Object().SetLocalPosition(ToVector3(data.pos));
    Object().SetLocalRotation(ToQuaternion(data.rot));
    Object().SetLocalScale(ToVector3(data.scl));
    doesRotate = data.doRot;
    rotationSpeed = data.rotSpd;
    movesHorizontal = data.movH;
    moveHorizontalMin = data.movHMin;
    moveHorizontalMax = data.movHMax;
    initialHorizontalDirection = data.dirH;
    horizontalMoveSpeed = data.movSpdH;
    movesVertical = data.movV;
    moveVerticalMin = data.movVMin;
    moveVerticalMax = data.movVMax;
    initialVerticalDirection = data.dirV;
    verticalMoveSpeed = data.movSpdV;
    // The dimensions are passed as width, depth and z offset, the order in which GetDataForLevel
    // writes them.
    SetDimensions(data.dim.x, data.dim.y, data.dim.z);

    UpdateBottomVisuals();
    // Has to follow the setting of the table's own rotation: this clears the world rotation of the
    // bottom parts, so they stand upright even under a turned table.
    tableBottomNormal->SetRotation({});
    tableBottomWheels->SetRotation({});
    // All ropes go off first so that exactly one shows, also when a table is loaded a second time.
    // A table without ropes skips the pick.
    for (const Handle<SceneObject>& rope : ropeAlternatives) rope->SetActive(false);
    if (!ropeAlternatives.empty()) Random().Pick(ropeAlternatives)->SetActive(true);
}

LevelTableData Table::GetDataForLevel() const {
    return {.id = _id,
            .pos = ToTriplet(Object().Position()),
            .rot = ToQuartet(Object().Rotation()),
            .scl = ToTriplet(Object().LocalScale()),
            .dim = {width, depth, zOffset},
            .doRot = doesRotate,
            .rotSpd = rotationSpeed,
            .movH = movesHorizontal,
            .movHMin = moveHorizontalMin,
            .movHMax = moveHorizontalMax,
            .dirH = initialHorizontalDirection,
            .movSpdH = horizontalMoveSpeed,
            .movV = movesVertical,
            .movVMin = moveVerticalMin,
            .movVMax = moveVerticalMax,
            .dirV = initialVerticalDirection,
            .movSpdV = verticalMoveSpeed};
}

// Lays out a centre, four edges and four corners, so that corners keep their shape at any size.
// The entries of Sides must follow the order of partTransforms.
void Table::Resize() {
    // Left or near is -1, right or far is 1; a part in the middle of an axis is stretched along it.
    constexpr Vec2 Sides[PartCount] = {{0, 0},   {0, -1}, {0, 1},  {-1, 0}, {1, 0},
                                       {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    for (std::size_t part = 0; part < PartCount; ++part) {
        const Vec2 side = Sides[part];
        // For width 4, depth 2 and no offset, the near edge is stretched to 4 in x and sits at (0,
        // 0, -1), while the near left corner keeps scale 1 in x and z and sits at (-2, 0, -1).
        partTransforms[part]->SetLocalScale({side.x == 0 ? width : 1, PartHeight, side.y == 0 ? depth : 1});
        partTransforms[part]->SetLocalPosition({side.x * width / 2, 0, zOffset + side.y * depth / 2});
    }
    // Lowering the centre by half the height puts the collider's upper face at local height 0. The
    // rim is a total, so each side extends 0.13 past the given width and depth.
    boxCollider->SetCenter({0, -ColliderHeight / 2, zOffset});
    boxCollider->SetSize({width + ColliderRim, ColliderHeight, depth + ColliderRim});
}

void Table::UpdateBottomVisuals() {
    // Exactly one of the two bottoms is on; vertical movement or rotation alone doesn't bring out
    // the wheels.
    tableBottomWheels->SetActive(movesHorizontal);
    tableBottomNormal->SetActive(!movesHorizontal);
}

void Table::OnFirstFrame() {
    _contactNode = rb->Object().Add<ContactNode>(ContactNodeType::Table);
    boxCollider->SetMaterial({.dynamicFriction = Friction, .staticFriction = Friction, .bounciness = 0});
    // Movement is checked only here, so the level data must be loaded before the first frame for
    // the routine to start.
    if (DoesMove()) StartRoutine(MovementRoutine());
}

void Table::UpdateContactGraph() {
    using enum ContactNodeType;
    // Starts from this table's node, which OnFirstFrame creates, and lets the search pass through
    // tables, objects and balls.
    ContactGraph::CollectConnected(_contactNode.Get(), _cluster, _queue,
                                   ContactNodeTypeExtensions::ToMask(Table, Object, Ball));
}

void Table::SetDimensions(float w, float d, float zOff) {
    width = w;
    depth = d;
    zOffset = zOff;
    Resize();
}

// Centres the objects on the table without changing their layout, then sizes the top to their
// outer edges. For half extents of 0.5 at x = 1 and x = 3, the area runs from 0.5 to 3.5: the
// objects move to -1 and 1, and the width becomes 3.
void Table::AutoFit() {
    const auto objects = Object().FindAllInChildren<BaseObject>();
    // Without objects the area below would stay infinite, so an empty table gets a 1 by 1 top.
    if (objects.empty()) return SetDimensions(1, 1, 0);

    const auto placeOf = [&](const BaseObject* object) {
        // Places are measured in the table's own space, so its position and rotation don't affect
        // the fit.
        return Object().InverseTransformPoint(object->Object().Position());
    };
    // Starts inside out, so the first object sets all four edges.
    Rect area{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const BaseObject* object : objects) {
        const Vec3 place = placeOf(object);
        const Vec2 center(place.x, place.z), half = HalfExtents(*object);
        area = {glm::min(area.min, center - half), glm::max(area.max, center + half)};
    }
    // The rectangle's second axis is the table's z. Height stays out of the shift, so objects
    // remain at their level above the top.
    const Vec3 shift(area.Center().x, 0, area.Center().y);
    for (const BaseObject* object : objects)
        object->Object().SetPosition(Object().TransformPoint(placeOf(object) - shift));
    // The offset can be 0 because the objects are now centred on the table's origin.
    SetDimensions(area.Width(), area.Height(), 0);
}

float Table::GetMaxObjectX() const {
    // Uses world x and its absolute value, so objects on either side count alike; a table without
    // objects gives 0.
    float largest = 0;
    for (const BaseObject* object : Object().FindAllInChildren<BaseObject>())
        largest = std::max(largest, object->size.x + std::abs(object->Object().Position().x));
    return largest;
}

}  // namespace zb
