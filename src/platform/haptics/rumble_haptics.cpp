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
/// In the order of HapticPreset.
constexpr std::array<Pulse, 9> Presets{{{0.3f, 1, 30},
                                        {0.6f, 0.8f, 200},
                                        {0.8f, 0.4f, 250},
                                        {1, 0.2f, 400},
                                        {0.3f, 0.6f, 40},
                                        {0.6f, 0.5f, 80},
                                        {1, 0.3f, 160},
                                        {1, 1, 40},
                                        {0.3f, 0, 160}}};

constexpr std::array<const char*, 9> PresetNames{"Selection", "Success", "Warning", "Failure", "Light",
                                                 "Medium",    "Heavy",   "Rigid",   "Soft"};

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
    const auto index = static_cast<std::size_t>(preset);
    Log::Info("[Haptics] {}", PresetNames.at(index));
    Rumble(Presets.at(index));
}

void RumbleHaptics::PlayEmphasis(float amplitude, float frequency) {
    Rumble({amplitude, frequency, EmphasisMilliseconds});
}

}  // namespace zb
