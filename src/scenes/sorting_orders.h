#pragma once

/// The canvases from back to front. The rising rockets are drawn at 80, over their tint.
namespace zb::sorting_order {

inline constexpr int Pages = 10;
inline constexpr int LevelDisplay = 20;
inline constexpr int BoosterTint = 70;
inline constexpr int LevelTutorials = 90;
inline constexpr int Popups = 100;
inline constexpr int PopupTutorials = 110;
inline constexpr int Purchase = 200;
inline constexpr int Loading = 300;

}  // namespace zb::sorting_order
