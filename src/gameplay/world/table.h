#pragma once

#include <array>
#include <optional>
#include <vector>

#include "gameplay/levels/level_data.h"
#include "gameplay/world/contact_graph.h"

namespace zb {

class BoxCollider;
class MeshRenderer;

/// What the objects stand on. It may turn, slide on wheels or rise on a pole, and carries its load along.
class Table final : public Component {
public:
    static constexpr float WheelPerimeter = 2.6703537f;

    /// The places in `partTransforms`.
    enum Part {
        Top,
        NearEdge,
        FarEdge,
        LeftEdge,
        RightEdge,
        LeftNear,
        RightNear,
        LeftFar,
        RightFar,
        PartCount
    };

    std::vector<Handle<MeshRenderer>> meshRenderers;
    std::array<Handle<SceneObject>, PartCount> partTransforms;
    Handle<BoxCollider> boxCollider;
    Handle<RigidBody> rb;
    Handle<SceneObject> tableBottomNormal;
    Handle<SceneObject> tableBottomWheels;
    /// The pole of a lifting table is stretched between these two.
    Handle<SceneObject> tableTopBottomMarker;
    Handle<SceneObject> tableBottomNormalMarker;
    Handle<SceneObject> poleNormalTransform;
    std::vector<Handle<SceneObject>> ropeAlternatives;
    std::vector<Handle<SceneObject>> wheelTransforms;

    float width = 1;
    float depth = 1;
    float zOffset = 0;
    bool doesRotate = false;
    /// Degrees per second.
    float rotationSpeed = 0;
    bool movesHorizontal = false;
    /// World x of the body.
    float moveHorizontalMin = 0;
    float moveHorizontalMax = 0;
    HorizontalDirection initialHorizontalDirection = HorizontalDirection::Left;
    float horizontalMoveSpeed = 0;
    bool movesVertical = false;
    /// Offsets from the starting height.
    float moveVerticalMin = 0;
    float moveVerticalMax = 0;
    VerticalDirection initialVerticalDirection = VerticalDirection::Up;
    float verticalMoveSpeed = 0;

    void LoadDataFromLevel(const LevelTableData& data);
    void Resize();
    void UpdateBottomVisuals();

    /// Null before the first frame.
    ContactNode* GetContactNode() const { return _contactNode.Get(); }
    void UpdateContactGraph();
    /// The table and all that rests on it, as of the last UpdateContactGraph.
    const ContactCluster& GetContactCluster() const { return _cluster; }

    bool DoesMove() const { return movesHorizontal || movesVertical; }
    Vec3 GetCurrentMovementVector() const;
    /// In radians per second.
    Vec3 GetCurrentRotationVector() const;
    /// The velocity of a point that turns with the table.
    Vec3 GetTangentialVelocity(const Vec3& objectPosition) const;

    /// Both change the velocity of the load by as much as the table's.
    void ChangeHorizontalVelocity(float newVelocity);
    void ChangeVerticalVelocity(float newVelocity);

    // For authoring levels.

    int Id() const { return _id; }
    void SetId(int id) { _id = id; }
    void SetDimensions(float w, float d, float zOff);
    /// Centres the objects under this table and fits the top to them.
    void AutoFit();
    float GetMaxObjectX() const;
    LevelTableData GetDataForLevel() const;

protected:
    void OnFirstFrame() override;
    void OnStep() override;
    void OnFrame() override;

private:
    Routine MovementRoutine();
    /// False while its stage grows or shrinks. It waits for that, since a frozen load can't ride along.
    bool IsFullSize() const;
    void RollWheels();
    void StretchPole();
    void ApplyImpulseToTouchingOwners(const Vec3& axis, float impulse);

    float _currentRotationSpeed = 0;
    float _currentHorizontalVelocity = 0;
    float _currentVerticalVelocity = 0;
    /// Where the top was drawn when the cart last followed it.
    std::optional<float> _cartX;
    int _id = 0;
    Handle<ContactNode> _contactNode;
    ContactCluster _cluster;
    ContactQueue _queue;
};

}  // namespace zb
