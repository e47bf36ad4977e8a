/*
 * Lists the clips for each type of sound. Music is streamed, one clip to a type, while effects are
 * loaded as numbered variants by one helper.
 */
#include "scenes/sound/sound_table.h"

#include <fmt/core.h>

namespace zb {
namespace {

// Numbers start at 1 and are part of the file name: "can_hit" with a count of 3 loads
// sfx/can_hit_1, sfx/can_hit_2 and sfx/can_hit_3. A count of 0 gives an empty list.
std::vector<AudioClipPtr> Variants(std::string_view effect, int count) {
    std::vector<AudioClipPtr> clips;
    for (int variant = 1; variant <= count; ++variant)
        clips.push_back(AudioClip::LoadEffect(fmt::format("sfx/{}_{}", effect, variant)));
    return clips;
}

}  // namespace

AudioData BuildSoundTable() {
    using enum AudioType;
    // Each count has to match the numbered files. A file beyond the count is not loaded, and a
    // count that is too high asks for a name that does not exist.
    return {{
        {MenuMusic, {AudioClip::LoadStreamed("music/menu")}},
        {GameplayMusic, {AudioClip::LoadStreamed("music/gameplay")}},
        {UIClick, Variants("ui_click", 1)},
        {CannonShoot, Variants("cannon_shoot", 3)},
        {CanHit, Variants("can_hit", 3)},
        {CanBreak, Variants("can_break", 3)},
        {StoneHit, Variants("stone_hit", 3)},
        {StoneBreak, Variants("stone_break", 3)},
        {WormholeHit, Variants("wormhole_hit", 2)},
        {WormholeBreak, Variants("wormhole_break", 2)},
        {BlockerHit, Variants("blocker_hit", 3)},
        {Win, Variants("win", 1)},
        {Lose, Variants("lose", 1)},
        {CartArrive, Variants("cart_arrive", 1)},
        {CartDepart, Variants("cart_depart", 1)},
        {CoinAppear, Variants("coin_appear", 1)},
        {CoinHit, Variants("coin_hit", 3)},
        {JarBreak, Variants("jar_break", 3)},
        {BoxHit, Variants("box_hit", 3)},
        {BoxBreak, Variants("box_break", 3)},
        {IceHit, Variants("ice_hit", 3)},
        {IceBreak, Variants("ice_break", 3)},
        {TntExplode, Variants("tnt_explode", 3)},
        {BoxCylinderHit, Variants("box_cylinder_hit", 3)},
        {BoxCylinderBreak, Variants("box_cylinder_break", 3)},
        {RocketIntro, Variants("rocket_intro", 1)},
        {RocketFlight, Variants("rocket_flight", 1)},
        {RocketHit, Variants("rocket_hit", 3)},
    }};
}

}  // namespace zb
