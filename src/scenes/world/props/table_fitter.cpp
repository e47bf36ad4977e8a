/*
 * Fits the underside and trim of a table to its final size and height on the first frame. It
 * measures the drop to the ground, then either stands the table on two legs or stretches the
 * single pole between the top and a foot or cart. After that it fills the active trim holders with
 * decorations. It relies on the child objects that the table's template made beforehand.
 */
#include "scenes/world/props/table_fitter.h"

#include <algorithm>

#include "gameplay/world/field.h"
#include "scenes/world/props/table_parts.h"

namespace zb {
namespace {

/// A table that stands still and is at least this wide has a leg at each end instead of one in the middle.
constexpr float TwoLeggedWidth = 4;

// The pole model is one unit high around its origin, so its centre goes half the length above the
// bottom. Length 3 from y 0 puts the centre at 1.5.
void Stretch(SceneObject& pole, const Vec3& bottom, float length) {
    pole.SetLocalPosition(bottom + axis::Up * (length / 2));
    pole.SetLocalScale({1, length, 1});
}

}  // namespace

void TableFitter::OnFirstFrame() {
    StandOnGround();
    for (std::size_t kind = 0; kind < table->ropeAlternatives.size(); ++kind)
        if (SceneObject& holder = *table->ropeAlternatives[kind]; holder.IsActive()) HangTrim(holder, kind);
}

void TableFitter::StandOnGround() {
    // Dividing by the scale turns the drop into the table's own units: 3 above the ground at scale
    // 0.5 gives a drop of 6.
    const TableParts& parts = TableParts::Get();
    // Local values, because a new stage is still growing into view.
    const float drop = (Object().LocalPosition().y - field::GroundHeight) / Object().LocalScale().y;
    const float height = drop - TableParts::TopThickness;
    SceneObject& base = table->movesHorizontal ? *table->tableBottomWheels : *table->tableBottomNormal;
    // Goes through world space so that the base lands straight below the table, even when the
    // table is tilted and its own y axis isn't vertical.
    base.SetLocalPosition(
        Object().InverseTransformPoint(Object().Position() - axis::Up * (drop * Object().WorldScale().y)));

    if (!table->DoesMove() && !table->doesRotate && table->width >= TwoLeggedWidth) {
        table->poleNormalTransform->SetActive(false);
        // The table's rotation as seen from the base. It carries a tilt into the leg positions, so
        // one leg gets a higher place.y than the other.
        const Quat turn = glm::conjugate(base.Rotation()) * Object().Rotation();
        for (const float side : {-1.0f, 1.0f})
            AddLeg(turn * Vec3(side * (table->width / 2 - 0.65f), 0, table->zOffset), height);
        return;
    }

    parts.capital.AddTo(*table->tableTopBottomMarker, "Capital");
    if (std::abs(table->zOffset) > table->depth / 2) AddArm();
    if (!table->movesHorizontal) parts.foot.AddTo(base, "Foot");
    const float bottom = table->movesHorizontal ? TableParts::CartHeight : 0;
    // The new parent has to come first, because the positions set below are measured from the
    // base. On a cart the pole starts at 0.85 and is that much shorter.
    table->poleNormalTransform->SetParent(&base, false);
    table->tableBottomNormalMarker->SetParent(&base, false);
    table->tableBottomNormalMarker->SetLocalPosition({0, bottom, 0});
    Stretch(*table->poleNormalTransform, {0, bottom, 0}, height - bottom);
}

// With a height of 3 and place.y at 0.5, the foot stays at y 0, the pole is 3.5 long and the
// capital hangs from 3.5.
void TableFitter::AddLeg(const Vec3& place, float height) {
    const TableParts& parts = TableParts::Get();
    SceneObject& base = *table->tableBottomNormal;
    const Vec3 foot(place.x, 0, place.z);
    parts.foot.AddTo(base, "Foot", foot);
    Stretch(parts.pole.AddTo(base, "Leg").Object(), foot, height + place.y);
    parts.capital.AddTo(base, "Capital", place + axis::Up * height);
}

void TableFitter::AddArm() {
    constexpr float Width = 0.9f, Flattening = 0.4f;
    const Vec3 middle(0, 0.05f, table->zOffset / 2);
    SceneObject& arm = TableParts::Get().top.AddTo(*table->tableTopBottomMarker, "Arm", middle).Object();
    // The extra Width carries the arm 0.45 past both the pole's axis and the top's middle. A
    // zOffset of -2 gives a length of 2.9 around z -1, from -2.45 to 0.45.
    arm.SetLocalScale({Width, Flattening, std::abs(table->zOffset) + Width});
}

void TableFitter::HangTrim(SceneObject& holder, std::size_t kind) {
    for (int side = 0; side < 4; ++side) {
        const Quat turn = AngleAxis(90 * static_cast<float>(side), axis::Up);
        const float length = (side % 2 == 0 ? table->width : table->depth) - 0.2f;
        const float reach = (side % 2 == 0 ? table->depth : table->width) / 2 + TableParts::Overhang;
        // Whole pieces are stretched or squeezed to fill the side. Width 3 leaves a length of 2.8,
        // so three pieces at scale 0.933 sit at -0.933, 0 and 0.933. The minimum of one avoids
        // dividing by zero on a very short side.
        const float count = std::max(std::round(length), 1.0f);
        for (int i = 0; i < static_cast<int>(count); ++i) {
            const Vec3 place(length * ((static_cast<float>(i) + 0.5f) / count - 0.5f), -0.24f, -reach);
            MeshRenderer& trim = TableParts::Get().trims[kind].AddTo(
                holder, "Trim", turn * place + axis::Forward * table->zOffset);
            trim.castsShadows = false;
            trim.Object().SetLocalRotation(turn);
            trim.Object().SetLocalScale({length / count, 1, 1});
        }
    }
}

}  // namespace zb
