/*
 * Masses live in one static table, and the other functions derive their answers from it. A lookup
 * tries the exact size, then the kind's row at index 0, and falls back to 1. The lightest and
 * heaviest rows set the ends of the normalized scale, so a new extreme mass shifts every
 * normalized result.
 */
#include "gameplay/world/object_mass_maps.h"

#include <ranges>

#include "platform/core/math.h"

namespace zb {

const KindTable<float>& ObjectMassMaps::MassMap() {
    using enum ObjectType;
    static const KindTable<float> map{
        {CanCylinder, 1, {1, 2, 3, 4, 5}},
        {CanCone, 0, {0.75f}},
        {CanSquare, 1, {1, 2, 3, 4, 5}},
        {JamJarBlue, 1, {1, 2, 3}},
        {JamJarPink, 1, {1, 2, 3}},
        {JamJarYellow, 1, {1, 2, 3}},
        {JamJarRed, 1, {1, 2, 3}},
        {JamJarOrange, 1, {1, 2, 3}},
        {JamJarPurple, 1, {1, 2, 3}},
        {StoneSquare, 1, {4, 6, 8, 10, 12}},
        {StoneCylinder, 1, {4, 6, 8, 10, 12}},
        {Wormhole, 0, {1}},
        {BoxSquare, 1, {2.5f, 3.75f, 5, 6.25f, 7.5f}},
        {BoxCylinder, 1, {3, 4.5f, 6, 7.5f, 9}},
        {IceSquare, 1, {3, 4.5f, 6, 7.5f, 9, 10.5f, 12, 13.5f}},
        {IceCylinder, 1, {3, 4.5f, 6, 7.5f, 9}},
        {Disc, 0, {1}},
    };
    return map;
}

float ObjectMassMaps::MinMass() {
    // Scans the rows once and keeps the result, which is sound because the table never changes
    // after it is built.
    static const float mass = std::ranges::min(std::views::values(MassMap().Rows()));
    return mass;
}

float ObjectMassMaps::MaxMass() {
    static const float mass = std::ranges::max(std::views::values(MassMap().Rows()));
    return mass;
}

float ObjectMassMaps::GetMass(ObjectType type, int sizeIndex) {
    // A cone finds its index 0 row at every size and weighs 0.75, while a StoneSquare of size 6
    // has neither row and weighs 1.
    return MassMap().Find(type, sizeIndex).value_or(1);
}

float ObjectMassMaps::GetNormalizedMass(ObjectType type, int sizeIndex) {
    // With rows from 0.75 to 13.5, a StoneSquare of size 5 weighs 12 and gives 11.25 / 12.75,
    // about 0.88.
    return InverseLerp(MinMass(), MaxMass(), GetMass(type, sizeIndex));
}

float ObjectMassMaps::GetRemainingObjectMass(ObjectType type, float volume) {
    using enum ObjectType;
    const int sizeIndex = SizeIndex(volume);
    // For these kinds the rounded volume itself is reported: an IceSquare of volume 4 counts as 4,
    // though its body weighs 7.5.
    const bool countsBySize = type == IceSquare || type == IceCylinder || type == Disc;
    return countsBySize ? static_cast<float>(sizeIndex) : GetMass(type, sizeIndex);
}

}  // namespace zb
