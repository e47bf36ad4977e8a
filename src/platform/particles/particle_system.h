#pragma once

#include "platform/animation/curve.h"
#include "platform/animation/gradient.h"
#include "platform/render/draw_list.h"
#include "platform/render/renderer.h"

namespace zb {

/// Each particle draws its own value between the two.
template <class T>
struct Between {
    T min;
    T max = min;
};

/// Lengths are world units, or Screen units under a canvas.
struct ParticleSettings {
    Sprite sprite;
    /// Adds light instead of covering what is behind.
    bool additive = false;

    /// Particles emitted at once by Play.
    int burst = 0;
    /// Particles emitted each second after Play, for `duration` seconds or, if it loops, until Stop.
    float rate = 0;
    float duration = 1;
    bool loops = false;
    bool playOnEnable = false;

    /// Half the size of the box around the object in which particles start.
    Vec3 area{0};
    /// They leave within `spread` degrees of `direction` (in the object's space); 180 is every way.
    Vec3 direction = axis::Up;
    float spread = 180;
    Between<float> speed{0};
    Between<float> lifetime{1};
    Between<float> size{1};
    Between<float> angle{0};
    /// Degrees per second, in the picture's plane.
    Between<float> spin{0};
    /// Degrees per second about an axis in the picture's plane, as a scrap of paper flips.
    Between<float> tumble{0};
    /// Each particle takes one of these; white if there are none.
    std::vector<Color> colors;

    Vec3 acceleration{0};
    /// The share of its velocity that a particle loses each second, roughly.
    float drag = 0;
    /// Lengthens a particle along its path by this many seconds of its travel.
    float stretch = 0;
    Curve sizeOverLifetime = Curve::Constant(1);
    Gradient colorOverLifetime;
};

/// Camera-facing sprites that fly on their own once emitted, wherever the object goes next.
/// Under a canvas it is flat and is drawn with the interface. Disabling it clears it.
class ParticleSystem final : public Renderer, public CanvasDrawable {
public:
    explicit ParticleSystem(ParticleSettings settings);

    const ParticleSettings& GetSettings() const { return _settings; }

    // These three include the systems on the object's descendants.
    void Play();
    /// Stops emitting; the particles that exist live on.
    void Stop();
    void Clear();

    void Emit(int count);
    bool EmissionEnabled() const { return _emissionEnabled; }
    /// While off, Play emits no burst and the rate counts for nothing; Emit still works.
    void SetEmissionEnabled(bool enabled) { _emissionEnabled = enabled; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    void Draw(DrawList& list) override;
    void Submit(DrawQueue& queue) const override;

private:
    /// Only its start is stored: the rest follows from its age, and is worked out when it is drawn.
    struct Particle {
        Vec3 origin;
        Vec3 velocity;
        Color color;
        float age, lifetime, size, angle, spin, tumble;
    };
    /// A particle as it looks now: its centre, and its two sides at full length.
    struct Billboard {
        Vec3 center, right, up;
        Color color;
    };

    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;

    void Start();
    bool IsFlat() const;
    Particle NewParticle(bool flat) const;
    Billboard Pose(const Particle& particle, const Vec3& viewRight, const Vec3& viewUp) const;

    ParticleSettings _settings;
    std::vector<Particle> _particles;
    bool _emissionEnabled = true;
    bool _playing = false;
    float _playedFor = 0;
    float _particlesDue = 0;
};

}  // namespace zb
