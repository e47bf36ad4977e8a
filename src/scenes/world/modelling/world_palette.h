#pragma once

#include <array>

#include "platform/core/color.h"

/// The colours of the things in a level, shared by the models and their debris.
namespace zb::paint {

inline constexpr Color Tin = Color::Hex(0xd5dde6);
inline constexpr Color Iron = Color::Hex(0x4a5266);
inline constexpr Color Brass = Color::Hex(0xffc23d);
inline constexpr Color Cream = Color::Hex(0xfff5de);
inline constexpr Color Rope = Color::Hex(0xe8c98c);

inline constexpr Color Red = Color::Hex(0xee3b35);
inline constexpr Color Orange = Color::Hex(0xff8a1f);
inline constexpr Color Yellow = Color::Hex(0xffd22b);
inline constexpr Color Green = Color::Hex(0x3dbb4e);
inline constexpr Color Teal = Color::Hex(0x17b8b0);
inline constexpr Color Blue = Color::Hex(0x2a86f0);
inline constexpr Color Purple = Color::Hex(0x9147e0);
inline constexpr Color Pink = Color::Hex(0xff6fb0);

inline constexpr Color CrateWood = Color::Hex(0xeab368);
inline constexpr Color BarrelWood = Color::Hex(0xbf7638);
inline constexpr Color TableWood = Color::Hex(0xb9713a);
inline constexpr Color Stone = Color::Hex(0xc0c5d2);
inline constexpr Color Ice = Color::Hex(0x9fe4ff);
/// The edges of ice, which part it from the sky.
inline constexpr Color DeepIce = Color::Hex(0x2f9bea);
inline constexpr Color Glass = Color::Hex(0xdff6ff);
inline constexpr Color Wormhole = Color::Hex(0xa24dff);

/// In the order of the jars' kinds.
inline constexpr std::array Jams{Blue, Pink, Yellow, Red, Orange, Purple};
/// The paper of a can tells its height, from 1 up.
inline constexpr std::array RoundCanLabels{Red, Blue, Green, Orange, Purple};
inline constexpr std::array SquareCanLabels{Teal, Orange, Purple, Red, Blue};

}  // namespace zb::paint
