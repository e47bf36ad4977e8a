#pragma once

#include <map>
#include <string_view>
#include <vector>

namespace zb {

/// The kinds of level object. Level files store these values.
enum class ObjectType {
    CanCylinder = 1,
    CanCone = 2,
    CanSquare = 3,
    JamJarBlue = 11,
    JamJarPink = 12,
    JamJarYellow = 13,
    JamJarRed = 14,
    JamJarOrange = 15,
    JamJarPurple = 16,
    StoneSquare = 21,
    StoneCylinder = 22,
    Wormhole = 31,
    BoxSquare = 41,
    BoxCylinder = 42,
    Tnt = 51,
    IceSquare = 61,
    IceCylinder = 62,
    Disc = 71,
};

enum class ObjectCategory { Can = 1, JamJar, Stone, Wormhole, Box, Tnt, Ice, Disc };

class ObjectCategoryMap {
public:
    /// Every kind stands in exactly one list.
    static const std::map<ObjectCategory, std::vector<ObjectType>>& Map();
    /// Can for a value that is no kind.
    static ObjectCategory GetCategory(ObjectType type);
};

class ObjectTypeExtensions {
public:
    /// The word that tells a kind from the others of its category.
    static std::string_view GetUnderCategoryName(ObjectType type);
};

/// What the tables of masses and effects know a size by: its volume, rounded with halves to even.
int SizeIndex(float volume);

}  // namespace zb
