/*
 * Two constant tables translate an object's kind and size index into the effect to play, one for
 * landing and one for an explosion. Both cover the same kinds and sizes, so an object with debris
 * in one has it in the other. Jam jars, wormholes, TNT and discs have no rows, and a lookup for
 * them comes back empty.
 */
#include "gameplay/world/object_particle_maps.h"

namespace zb {

const KindTable<ParticleType>& ObjectParticleMaps::PlayParticles() {
    using enum ParticleType;
    // The kinds are written with their enum's name because both enums have a CanCone, and the bare
    // word means the effect here. A value's place in its list decides its size: the first belongs
    // to size 1, so leaving one out would shift all the later ones. The cone's single row at index
    // 0 answers for every size.
    static const KindTable<ParticleType> map{
        {ObjectType::CanCone, 0, {CanCone}},
        {ObjectType::CanCylinder,
         1,
         {CanCylinder1x, CanCylinder2x, CanCylinder3x, CanCylinder4x, CanCylinder5x}},
        {ObjectType::CanSquare, 1, {CanSquare1x, CanSquare2x, CanSquare3x, CanSquare4x, CanSquare5x}},
        {ObjectType::StoneSquare, 1, {StoneCube1x, StoneCube2x, StoneCube3x, StoneCube4x, StoneCube5x}},
        {ObjectType::StoneCylinder,
         1,
         {StoneCylinder1x, StoneCylinder2x, StoneCylinder3x, StoneCylinder4x, StoneCylinder5x}},
        {ObjectType::BoxSquare, 1, {BoxBreak1x, BoxBreak2x, BoxBreak3x, BoxBreak4x, BoxBreak5x}},
        {ObjectType::BoxCylinder,
         1,
         {BoxCylinderBreak1x, BoxCylinderBreak2x, BoxCylinderBreak3x, BoxCylinderBreak4x,
          BoxCylinderBreak5x}},
        {ObjectType::IceSquare,
         1,
         {Ice1xGround, Ice2xGround, Ice3xGround, Ice4xGround, Ice5xGround, Ice6xGround, Ice7xGround,
          Ice8xGround}},
        {ObjectType::IceCylinder,
         1,
         {IceCylinder1xGround, IceCylinder2xGround, IceCylinder3xGround, IceCylinder4xGround,
          IceCylinder5xGround}},
    };
    // The table is built at the first call and lives until the program ends, so callers may keep
    // the reference.
    return map;
}

const KindTable<ParticleType>& ObjectParticleMaps::TntExplodeParticles() {
    using enum ParticleType;
    // Sizes follow the same rule as in the landing table: IceSquare size 8 finds Ice8xTntExplode,
    // while size 9 has no row, nor one at index 0 to fall back on, and yields nothing. A size
    // added here needs its counterpart in PlayParticles to keep the two in step.
    static const KindTable<ParticleType> map{
        {ObjectType::CanCone, 0, {CanConeTntExplode}},
        {ObjectType::CanCylinder,
         1,
         {CanCylinder1xTntExplode, CanCylinder2xTntExplode, CanCylinder3xTntExplode, CanCylinder4xTntExplode,
          CanCylinder5xTntExplode}},
        {ObjectType::CanSquare,
         1,
         {CanSquare1xTntExplode, CanSquare2xTntExplode, CanSquare3xTntExplode, CanSquare4xTntExplode,
          CanSquare5xTntExplode}},
        {ObjectType::StoneSquare,
         1,
         {Stone1xTntExplode, Stone2xTntExplode, Stone3xTntExplode, Stone4xTntExplode, Stone5xTntExplode}},
        {ObjectType::StoneCylinder,
         1,
         {StoneCylinder1xTntExplode, StoneCylinder2xTntExplode, StoneCylinder3xTntExplode,
          StoneCylinder4xTntExplode, StoneCylinder5xTntExplode}},
        {ObjectType::BoxSquare,
         1,
         {BoxBreak1xTntExplode, BoxBreak2xTntExplode, BoxBreak3xTntExplode, BoxBreak4xTntExplode,
          BoxBreak5xTntExplode}},
        {ObjectType::BoxCylinder,
         1,
         {BoxCylinderBreak1xTntExplode, BoxCylinderBreak2xTntExplode, BoxCylinderBreak3xTntExplode,
          BoxCylinderBreak4xTntExplode, BoxCylinderBreak5xTntExplode}},
        {ObjectType::IceSquare,
         1,
         {Ice1xTntExplode, Ice2xTntExplode, Ice3xTntExplode, Ice4xTntExplode, Ice5xTntExplode,
          Ice6xTntExplode, Ice7xTntExplode, Ice8xTntExplode}},
        {ObjectType::IceCylinder,
         1,
         {IceCylinder1xTntExplode, IceCylinder2xTntExplode, IceCylinder3xTntExplode, IceCylinder4xTntExplode,
          IceCylinder5xTntExplode}},
    };
    return map;
}

}  // namespace zb
