/*
 * Emits particles, ages them and turns them into camera-facing quads. A particle is stored as it
 * was at its start and only its age changes; Pose works out its place, size and colour from these
 * whenever it is drawn. Each late frame ages the particles, drops the expired ones and then emits
 * those that are due. A system under an Overlay is drawn by Draw, others by Submit, and the same
 * test decides whether new particles fly in a plane or in space.
 */
#include "platform/particles/particle_system.h"

#include "platform/core/frame_time.h"
#include "platform/core/random.h"
#include "platform/render/draw_queue.h"

namespace zb {

namespace {

/// Not the game's generator: a change to an effect must not change how a seeded game goes.
RandomStream& Chance() {
    // One stream with a fixed seed serves all systems, so what one of them draws depends on what
    // the others drew before it.
    static RandomStream stream(0x5eed);
    return stream;
}

float Pick(const Between<float>& range) { return Chance().Range(range.min, range.max); }

// Turns the middle about the forward axis by up to `spread` degrees either way. Dropping z first
// keeps the particle in the canvas's plane.
Vec3 DirectionInFan(const Vec3& middle, float spread) {
    return AngleAxis(Chance().Range(-spread, spread), axis::Forward) * Normalized({middle.x, middle.y, 0});
}

// The area of a slice of a sphere goes with its height, so an even choice of the cosine spreads
// directions evenly over the cap. A spread of 180 draws it from -1 to 1, the whole sphere. The
// cross product gives a random direction at right angles to the middle.
Vec3 DirectionInCone(const Vec3& middle, float spread) {
    const float along = Chance().Range(std::cos(spread * DegreesToRadians), 1.0f);
    const Vec3 aside = Normalized(glm::cross(middle, Chance().OnUnitSphere()));
    return middle * along + aside * std::sqrt(std::max(0.0f, 1 - along * along));
}

MaterialPtr MaterialFor(const ParticleSettings& settings) {
    // Light goes on top of smoke.
    auto material = settings.additive ? Material::Make("additive", render_queue::Transparent + 1)
                                      : Material::Make("unlit", render_queue::Transparent);
    material->SetTexture("_MainTex", settings.sprite.texture);
    return material;
}

}  // namespace

// The base is built before the members, so MaterialFor still sees the settings whole; they are
// moved from only afterwards.
ParticleSystem::ParticleSystem(ParticleSettings settings)
    : Renderer(MaterialFor(settings)), _settings(std::move(settings)) {}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Object().FindAllInChildren<ParticleSystem>())
        if (system->Object().IsActiveInHierarchy()) system->Start();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Object().FindAllInChildren<ParticleSystem>()) system->_playing = false;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : Object().FindAllInChildren<ParticleSystem>()) system->_particles.clear();
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    // Looked up once for the whole batch, as it searches the object's parents.
    const bool flat = IsFlat();
    for (int i = 0; i < count; ++i) _particles.push_back(NewParticle(flat));
}

void ParticleSystem::OnEnable() {
    if (_settings.playOnEnable) Start();
}

void ParticleSystem::OnDisable() {
    _playing = false;
    _particles.clear();
}

void ParticleSystem::OnLateFrame() {
    const float elapsed = Time::DeltaTime();
    // Ageing comes before emission, so a particle born in this frame is first drawn at age 0.
    for (Particle& particle : _particles) particle.age += elapsed;
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!_playing) return;

    // The fraction is carried over: at a rate of 50 and frames of 0.03 s, 1.5 are due, one is
    // emitted and 0.5 is kept; the next frame has 2 due and emits both.
    if (_emissionEnabled) _particlesDue += _settings.rate * elapsed;
    const float whole = std::floor(_particlesDue);
    _particlesDue -= whole;
    Emit(static_cast<int>(whole));
    _playedFor += elapsed;
    // Tested after emitting, so even a duration of 0 gets one frame of its rate.
    _playing = _settings.loops || _playedFor < _settings.duration;
}

void ParticleSystem::Start() {
    _playing = true;
    _playedFor = 0;
    if (_emissionEnabled) Emit(_settings.burst);
}

bool ParticleSystem::IsFlat() const { return Object().FindInParents<Overlay>() != nullptr; }

// The start is in world space, which is why the object's later moves don't matter. The least
// lifetime of 0.001 keeps Pose from dividing by zero.
ParticleSystem::Particle ParticleSystem::NewParticle(bool flat) const {
    const Quat rotation = Object().Rotation();
    const Vec3 middle = rotation * Normalized(_settings.direction);
    const Vec3 direction = (flat ? DirectionInFan : DirectionInCone)(middle, _settings.spread);
    return {.origin = Object().Position() + rotation * Chance().Range(-_settings.area, _settings.area),
            .velocity = direction * Pick(_settings.speed),
            .color = _settings.colors.empty() ? White : Chance().Pick(_settings.colors),
            .age = 0,
            .lifetime = std::max(Pick(_settings.lifetime), 0.001f),
            .size = Pick(_settings.size),
            .angle = Pick(_settings.angle),
            .spin = Pick(_settings.spin),
            .tumble = Pick(_settings.tumble)};
}

ParticleSystem::Billboard ParticleSystem::Pose(const Particle& particle, const Vec3& viewRight,
                                               const Vec3& viewUp) const {
    // The exact path under constant acceleration and a drag that is proportional to the speed.
    const float age = particle.age, drag = _settings.drag;
    // With hardly any drag the formulas would divide by almost nothing, so the plain ones for free
    // flight take over.
    const bool dragged = drag > 0.01f;
    // The seconds' worth of starting velocity covered so far. With drag 1 at age 1 it is 0.632 in
    // place of 1, and `pushed` is 0.368 in place of 0.5.
    const float coasted = dragged ? -std::expm1(-drag * age) / drag : age;
    const float pushed = dragged ? (age - coasted) / drag : age * age / 2;
    const Vec3 center = particle.origin + particle.velocity * coasted + _settings.acceleration * pushed;
    const Vec3 velocity = particle.velocity * (1 - drag * coasted) + _settings.acceleration * coasted;

    const float life = age / particle.lifetime;
    Vec2 size(particle.size * _settings.sizeOverLifetime.Evaluate(life));
    // The width stays the particle's size and the height follows the picture: size 1 with a 64 by
    // 32 sprite gives 1 by 0.5.
    if (_settings.sprite) size *= _settings.sprite.Size() / _settings.sprite.Size().x;
    float angle = (particle.angle + particle.spin * age) * DegreesToRadians;
    // The picture's up side is turned along the motion as the viewer sees it, which replaces angle
    // and spin. At 5 units per second, a stretch of 0.1 adds 0.5 to the height.
    if (_settings.stretch > 0) {
        const Vec2 seen(glm::dot(velocity, viewRight), glm::dot(velocity, viewUp));
        angle = std::atan2(-seen.x, seen.y);
        size.y += glm::length(seen) * _settings.stretch;
    }
    // Flipping is shown by squeezing the height: nothing is left at 90 degrees, and at 180 it is
    // full again.
    size.y *= std::abs(std::cos(particle.tumble * age * DegreesToRadians));

    const float sine = std::sin(angle), cosine = std::cos(angle);
    return {center, (viewRight * cosine + viewUp * sine) * size.x,
            (viewUp * cosine - viewRight * sine) * size.y,
            particle.color * _settings.colorOverLifetime.Evaluate(life)};
}

void ParticleSystem::Draw(DrawList& list) {
    if (_particles.empty()) return;
    list.SetBrush(_settings.sprite.texture);
    const Vec4 extra(_settings.additive ? 1 : 0, 0, 0, 0);
    for (const Particle& particle : _particles) {
        const Billboard pose = Pose(particle, axis::Right, axis::Up);
        const auto corner = [&](float u, float v) {
            // v grows downwards, so v = 0 is the upper edge.
            const Vec3 position = pose.center + pose.right * (u - 0.5f) + pose.up * (0.5f - v);
            return Vertex2D{Vec2(position), {u, v}, pose.color, extra};
        };
        list.AddQuad({corner(0, 1), corner(0, 0), corner(1, 0), corner(1, 1)});
    }
}

void ParticleSystem::Submit(DrawQueue& queue) const {
    // Flat systems go through Draw; submitting them here would show them a second time.
    if (_particles.empty() || !SharedMaterial() || IsFlat()) return;
    const Quat& view = queue.ViewRotation();
    const Vec3 right = view * axis::Right, up = view * axis::Up, forward = view * axis::Forward;
    for (const Particle& particle : _particles) {
        const Billboard pose = Pose(particle, right, up);
        // The columns are the two full sides, the view's forward and the centre, so size, turn and
        // place are all in the matrix.
        const Mat4 model(Vec4(pose.right, 0), Vec4(pose.up, 0), Vec4(forward, 0), Vec4(pose.center, 1));
        queue.AddParticle(*this, model, pose.color);
    }
}

}  // namespace zb
