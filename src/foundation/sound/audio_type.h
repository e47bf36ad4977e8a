#pragma once

#include <string>

namespace zb {

/// The kinds of sound. The two kinds of music have the values of their scenes.
enum class AudioType {
    None,
    UIClick,
    MenuMusic,
    GameplayMusic,
    CannonShoot,
    CanHit,
    CanBreak,
    StoneHit,
    StoneBreak,
    WormholeHit,
    WormholeBreak,
    BlockerHit,
    Win,
    Lose,
    CartArrive,
    CartDepart,
    CoinAppear,
    CoinHit,
    JarBreak,
    BoxHit,
    BoxBreak,
    IceHit,
    IceBreak,
    TntExplode,
    BoxCylinderHit,
    BoxCylinderBreak,
    RocketIntro,
    RocketFlight,
    RocketHit,
};

std::string ToString(AudioType type);

}  // namespace zb
