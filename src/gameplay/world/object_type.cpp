/*
 * Sorts object kinds into categories, names them within a category and turns a volume into the
 * size index that the mass and effect tables use. The category lists are the single source for the
 * reverse lookup, so a new kind must be entered there and in the naming switch.
 */
#include "gameplay/world/object_type.h"

#include "platform/core/math.h"

namespace zb {

const std::map<ObjectCategory, std::vector<ObjectType>>& ObjectCategoryMap::Map() {
    using enum ObjectType;
    static const std::map<ObjectCategory, std::vector<ObjectType>> map{
        {ObjectCategory::Can, {CanCylinder, CanCone, CanSquare}},
        {ObjectCategory::JamJar,
         {JamJarBlue, JamJarPink, JamJarYellow, JamJarRed, JamJarOrange, JamJarPurple}},
        {ObjectCategory::Stone, {StoneSquare, StoneCylinder}},
        {ObjectCategory::Wormhole, {Wormhole}},
        {ObjectCategory::Box, {BoxSquare, BoxCylinder}},
        {ObjectCategory::Tnt, {Tnt}},
        {ObjectCategory::Ice, {IceSquare, IceCylinder}},
        {ObjectCategory::Disc, {Disc}},
    };
    return map;
}

ObjectCategory ObjectCategoryMap::GetCategory(ObjectType type) {
    // Walks the lists in category order: JamJarRed is not among the cans, is found in the second
    // list and gives JamJar.
    for (const auto& [category, types] : Map())
        if (std::ranges::find(types, type) != types.end()) return category;
    // A kind left out of the map would also end up here and pass for a can.
    return ObjectCategory::Can;
}

std::string_view ObjectTypeExtensions::GetUnderCategoryName(ObjectType type) {
    switch (type) {
        using enum ObjectType;
        case CanCylinder:
        case StoneCylinder:
        case BoxCylinder:
        case IceCylinder: return "Cylinder";
        case CanCone: return "Cone";
        case CanSquare:
        case StoneSquare:
        case BoxSquare:
        case IceSquare: return "Square";
        case JamJarBlue: return "Blue";
        case JamJarPink: return "Pink";
        case JamJarYellow: return "Yellow";
        case JamJarRed: return "Red";
        case JamJarOrange: return "Orange";
        case JamJarPurple: return "Purple";
        // Wormhole, Tnt and Disc are alone in their categories, so they repeat the category's
        // name.
        case Wormhole: return "Wormhole";
        case Tnt: return "Tnt";
        case Disc: return "Disc";
    }
    // Reached by a number that matches no enumerator, such as 5 cast from stored data.
    return "N/A";
}

int SizeIndex(float volume) { return RoundToInt(volume); }

}  // namespace zb
