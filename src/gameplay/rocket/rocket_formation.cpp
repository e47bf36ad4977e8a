/*
 * Looks up where a rocket of a volley hovers and whether it is heard, and puts its start to one
 * side at the same depth.
 */
#include "gameplay/rocket/rocket_formation.h"

#include <map>
#include <vector>

namespace zb {
namespace {

constexpr float StartX = 5;
constexpr float StartY = 1;
constexpr float HoverY = 3.4f;

struct Slot {
    float x, z;
    bool hasSound = true;
};

constexpr bool Silent = false;

/// By the size of the volley.
const std::map<int, std::vector<Slot>> Formations = {
    {2, {{-0.5f, -15}, {0.5f, -15}}},
    {3, {{-0.5f, -15}, {0.5f, -15}, {0, -16}}},
    {4, {{0, -15}, {0.5f, -16}, {-0.5f, -16}, {0, -17}}},
    {5, {{0, -15}, {1, -15}, {-1, -15, Silent}, {0.5f, -16}, {-0.5f, -16}}},
    {6, {{0, -15}, {1, -15, Silent}, {-1, -15}, {0.5f, -16, Silent}, {-0.5f, -16}, {0, -17}}},
};

FormationPlace Place(const Slot& slot, bool fromLeft) {
    return {{fromLeft ? -StartX : StartX, StartY, slot.z}, {slot.x, HoverY, slot.z}, slot.hasSound};
}

}  // namespace

FormationPlace FormationPlace::Of(int index, int totalCount) {
    const auto formation = Formations.find(totalCount);
    // Other sizes, such as one or seven, stack every rocket at the same central place, entering
    // from the left, with sound for index 0 alone.
    if (formation == Formations.end()) return Place({0, -15, index == 0}, true);
    // Even indices enter from the left: index 3 of 4 starts at x = 5 and hovers at (0, 3.4, -17).
    return Place(formation->second.at(index), index % 2 == 0);
}

}  // namespace zb
