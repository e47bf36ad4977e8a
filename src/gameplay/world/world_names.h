#pragma once

#include <string_view>

// The names by which the level's scene, its templates and the rules know each other.
namespace zb {

namespace tags {
inline constexpr const char* Object = "Object";
inline constexpr const char* Ground = "Ground";
inline constexpr const char* Tabletop = "Tabletop";
inline constexpr const char* Blocker = "Blocker";
inline constexpr const char* DampenArea = "DampenArea";
}  // namespace tags

namespace layers {
inline constexpr std::string_view ObjectCollider = "ObjectCollider";
inline constexpr std::string_view BreakableCollider = "BreakableCollider";
inline constexpr std::string_view BreakableTrigger = "BreakableTrigger";
inline constexpr std::string_view Ball = "Ball";
inline constexpr std::string_view Obstacle = "Obstacle";
inline constexpr std::string_view Table = "Table";
inline constexpr std::string_view ParticleObject = "ParticleObject";
inline constexpr std::string_view GroundHitParticleObject = "GroundHitParticleObject";
}  // namespace layers

}  // namespace zb
