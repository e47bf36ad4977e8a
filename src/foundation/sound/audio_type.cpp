/*
 * Gives each kind of sound its name from a table indexed by the enum's numeric value, so the names
 * must stand in the order of the enum.
 */
#include "foundation/sound/audio_type.h"

#include <array>

namespace zb {

std::string ToString(AudioType type) {
    static constexpr std::array Names{"None",
                                      "UIClick",
                                      "MenuMusic",
                                      "GameplayMusic",
                                      "CannonShoot",
                                      "CanHit",
                                      "CanBreak",
                                      "StoneHit",
                                      "StoneBreak",
                                      "WormholeHit",
                                      "WormholeBreak",
                                      "BlockerHit",
                                      "Win",
                                      "Lose",
                                      "CartArrive",
                                      "CartDepart",
                                      "CoinAppear",
                                      "CoinHit",
                                      "JarBreak",
                                      "BoxHit",
                                      "BoxBreak",
                                      "IceHit",
                                      "IceBreak",
                                      "TntExplode",
                                      "BoxCylinderHit",
                                      "BoxCylinderBreak",
                                      "RocketIntro",
                                      "RocketFlight",
                                      "RocketHit"};
    // The kinds count up from 0 without gaps, so RocketHit is 28 and the table needs 29 names.
    // Only the count is checked, not the order. A kind added after RocketHit has to take its place
    // in this line, or the check will not notice a forgotten name.
    static_assert(Names.size() == static_cast<std::size_t>(AudioType::RocketHit) + 1);
    // A negative value becomes a huge index, so one comparison covers both ends: 29 comes out as
    // "29" and -1 as "-1".
    const auto index = static_cast<std::size_t>(type);
    return index < Names.size() ? Names[index] : std::to_string(static_cast<int>(type));
}

}  // namespace zb
