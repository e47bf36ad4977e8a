#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/core/color.h"

namespace zb::kit {

/// The colours in which buttons, cards, badges, ribbons and panels come. Green means "go on" or "buy".
enum class Hue { Green, Blue, Orange, Red, Purple, Grey };

/// Normal, Hard and SuperHard, in the order of LevelDifficulty.
inline constexpr std::array DifficultyHues{Hue::Blue, Hue::Red, Hue::Purple};

/// The shades in which the art of one hue is drawn.
struct Shades {
    std::string_view name;
    Color light, mid, lip, outline;
};

constexpr Shades ShadesOf(Hue hue) {
    constexpr auto hex = [](std::uint32_t rgb) { return Color::Hex(rgb); };
    constexpr std::array<Shades, 6> All{{
        {"green", hex(0xA6F04C), hex(0x4CC21F), hex(0x2C8A17), hex(0x174D12)},
        {"blue", hex(0x62D0FF), hex(0x1F8FEF), hex(0x1560BD), hex(0x10306E)},
        {"orange", hex(0xFFD04A), hex(0xFF9416), hex(0xCC5F0C), hex(0x6B2C08)},
        {"red", hex(0xFF8272), hex(0xEE3440), hex(0xB01A30), hex(0x5E0F20)},
        {"purple", hex(0xD08CFF), hex(0x9444E6), hex(0x6526B0), hex(0x351266)},
        {"grey", hex(0xDDE2EA), hex(0xA3ACBC), hex(0x737C90), hex(0x3A4054)},
    }};
    return All[static_cast<std::size_t>(hue)];
}

/// `InHue("kit/card", Hue::Red)` is "kit/card_red". A picture is drawn only in the hues that some screen
/// uses.
inline std::string InHue(std::string_view art, Hue hue) {
    return std::string(art).append("_").append(ShadesOf(hue).name);
}

inline constexpr Color Cream = Color::Hex(0xFFF5DA);
inline constexpr Color Brown = Color::Hex(0x6B3E1B);
inline constexpr Color Gold = Color::Hex(0xFFD83D);
inline constexpr Color Navy = Color::Hex(0x1B2550);
/// What the screen is darkened with.
inline constexpr Color Night = Color::Hex(0x0E1433);

}  // namespace zb::kit
