#include "platform/haptics/rumble_haptics.h"

#include <SDL.h>

#include <array>

#include "platform/core/log.h"
#include "platform/core/math.h"

namespace zb {
namespace {

struct Pulse {
    float amplitude;
    float frequency;
    Uint32 milliseconds;
};

constexpr Uint32 EmphasisMilliseconds = 60;

struct Preset {
    const char* name;
    Pulse pulse;
};

/// In the order of HapticPreset.
constexpr std::array<Preset, 9> Presets{{{"Selection", {0.3f, 1, 30}},
                                         {"Success", {0.6f, 0.8f, 200}},
                                         {"Warning", {0.8f, 0.4f, 250}},
                                         {"Failure", {1, 0.2f, 400}},
                                         {"Light", {0.3f, 0.6f, 40}},
                                         {"Medium", {0.6f, 0.5f, 80}},
                                         {"Heavy", {1, 0.3f, 160}},
                                         {"Rigid", {1, 1, 40}},
                                         {"Soft", {0.3f, 0, 160}}}};

/// Looked up for each pulse, so that a controller may come and go. It stays open until the window closes.
SDL_GameController* FindController() {
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return nullptr;
    for (int device = 0; device < SDL_NumJoysticks(); ++device) {
        if (!SDL_IsGameController(device)) continue;
        SDL_GameController* open = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
        return open ? open : SDL_GameControllerOpen(device);
    }
    return nullptr;
}

/// A controller has a slow motor and a fast one: the frequency shifts the strength between them.
void Rumble(const Pulse& pulse) {
    SDL_GameController* controller = FindController();
    if (!controller) return;
    const float strength = Clamp01(pulse.amplitude) * SDL_MAX_UINT16;
    const float fastShare = Clamp01(pulse.frequency);
    SDL_GameControllerRumble(controller, static_cast<Uint16>(strength * (1 - fastShare)),
                             static_cast<Uint16>(strength * fastShare), pulse.milliseconds);
}

}  // namespace

void RumbleHaptics::Initialize() {
    // A run without a window leaves the machine's controllers alone.
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (!FindController()) Log::Info("[Haptics] No controller to rumble.");
}

// Presets are rare (they mark what the player achieved), so each is logged; that is all a machine without a
// controller feels of them.
void RumbleHaptics::PlayPreset(HapticPreset preset) {
    const auto& [name, pulse] = Presets.at(static_cast<std::size_t>(preset));
    Log::Info("[Haptics] {}", name);
    Rumble(pulse);
}

void RumbleHaptics::PlayEmphasis(float amplitude, float frequency) {
    Rumble({amplitude, frequency, EmphasisMilliseconds});
}

}  // namespace zb
