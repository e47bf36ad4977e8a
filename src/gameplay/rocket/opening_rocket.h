#pragma once

#include <string>
#include <vector>

#include "gameplay/rocket/bezier_path.h"
#include "gameplay/rocket/rocket_formation.h"
#include "gameplay/rocket/target_selector.h"
#include "platform/scene/scene_object.h"

namespace zb {

class MeshRenderer;
class ParticleSystem;
class Renderer;
enum class AudioType;

/// One rocket of the volley that opens a stage. It rises into formation, hovers, chases an object, blows it
/// up and removes itself. Its nose is its object's up axis.
class OpeningRocket final : public Component {
public:
    static constexpr float HitProximitySqr = 0.25f;
    static constexpr float FirstHitBoomPower = 3;

    // Tunables of the debug panel. Times are in seconds, spins in degrees per second.
    static inline float WaitAfterQuadraticSeconds = 0.7f;
    static inline float peakScale = 1.1f;
    static inline float quadraticLegDuration = 0.6f;
    static inline float quarticLegDuration = 1;
    static inline float quadraticRotateSpeed = 270;
    static inline float waitRotateSpeedStart = 800;
    static inline float waitRotateSpeedEnd = 90;
    static inline float quarticRotateSpeed = 540;
    /// Earlier rockets hover longer, so that all set off together.
    static inline bool ShouldRocketsSync = false;
    static inline float waitBobOffset = 0.2f;
    static inline float bobDescentDuration = 0.7f;

    Handle<SceneObject> rocketVisual;
    /// The trail, started with the chase.
    std::vector<Handle<ParticleSystem>> flyParticles;
    /// Sparkles that play by themselves from the start.
    std::vector<Handle<ParticleSystem>> starParticles;
    std::vector<Handle<MeshRenderer>> rendererParts;

    void BeginFlight(int index, int totalCount, TargetSelector targetSelector);
    /// True from the explosion or the cancellation on, which is before the object goes.
    bool IsComplete() const { return _completed; }
    void Abort();

    static Quat RotationWithUpAlong(const Vec3& travel);

private:
    struct RenderState {
        Handle<Renderer> renderer;
        int renderQueue;
        std::string sortingLayerName;
        int sortingOrder;
    };

    void DrawOverInterface();
    void RestoreRenderState();

    Routine FlightRoutine(BezierPath rise, float hoverDuration);
    Routine Rise(BezierPath path);
    Routine Hover(float duration);
    Routine Chase();
    void PlaceOnPath(const BezierPath& path, float fraction, float spinSpeed);

    bool HasTarget() const;
    Vec3 TargetPoint() const;
    void CacheQuarticShapeOffsets();
    BezierPath ChasePath() const;

    void ArriveAndExplode();
    static void ApplyBoomOnHit(const BaseObject& hitObject, const Vec3& boomOrigin);
    void CancelFlightWithoutExplode();
    void PlaySound(AudioType sound) const;

    FormationPlace _place{};
    TargetSelector _targetSelector;
    Handle<BaseObject> _targetObject;
    Vec3 _targetPoint{0};
    bool _completed = false;
    RoutineHandle _flightRoutine;
    Quat _spinOffset;
    std::vector<RenderState> _originalRenderStates;

    // The chase's start and its random shape.
    Vec3 _quarticSegmentStart{0};
    bool _quarticTargetIsRight = false;
    float _quarticP2XOffset = 0;
    float _quarticP3OffsetX = 0;
    float _quarticP3OffsetY = 0;
};

}  // namespace zb
