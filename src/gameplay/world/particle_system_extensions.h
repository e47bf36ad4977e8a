#pragma once

#include "platform/particles/particle_system.h"

namespace zb {

class ParticleSystemExtensions {
public:
    /// Starts the system and those under it, with its emission held back while it starts.
    static void PlayWithoutEmission(ParticleSystem& system) {
        const bool wasEnabled = system.EmissionEnabled();
        system.SetEmissionEnabled(false);
        system.Play();
        system.SetEmissionEnabled(wasEnabled);
    }
};

}  // namespace zb
