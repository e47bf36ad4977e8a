/*
 * Gives physics tests a kinematic table, helpers that put bodies on it, and a component that
 * records contact notices as text. Everything hangs under one root object, so Reset clears the
 * scene by destroying that root and running a frame before it builds the next table. Root and
 * table are new after a Reset, and references to bodies made before it must not be used again.
 */
#pragma once

#include "platform/core/frame_time.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics.h"
#include "support/engine_test.h"

namespace zb {

/// Writes down its contact notices, as "begin Table" and the like.
class ContactLog final : public Component {
public:
    // Collision and trigger notices share this list in the order they arrive, so a test can
    // compare the whole sequence.
    std::vector<std::string> lines;
    int stays = 0;
    Vec3 firstPoint{0};
    Vec3 firstRelativeVelocity{0};
    std::function<void()> onBegin;

private:
    void OnCollisionBegin(const Collision& collision) override {
        // The first collision fills these only if no trigger notice was written down before it.
        if (lines.empty()) {
            firstPoint = collision.point;
            firstRelativeVelocity = collision.relativeVelocity;
        }
        lines.push_back("begin " + collision.Object().Name());
        if (onBegin) onBegin();
    }
    void OnCollisionStay(const Collision&) override { ++stays; }
    void OnCollisionEnd(const Collision& collision) override {
        lines.push_back("end " + collision.Object().Name());
    }
    void OnTriggerBegin(Collider& other) override { lines.push_back("enter " + other.Object().Name()); }
    void OnTriggerEnd(Collider& other) override { lines.push_back("leave " + other.Object().Name()); }
};

/// A table with its top at y = 0, and ways to put things on it.
class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() { SetTable(); }

    /// Takes everything away and brings a new table.
    void Reset() {
        root->Destroy();
        sim.RunFrames();
        SetTable();
    }

    template <class Shape, class... Size>
    RigidBody& Add(std::string name, const Vec3& position, Size... size) {
        // Box, Can and Shoot all come through here, so they share the solver iterations and the
        // lack of angular drag set below. The size arguments go to the collider's constructor.
        SceneObject& object = root->CreateChild(std::move(name));
        object.SetPosition(position);
        object.Add<Shape>(size...);
        auto& body = object.Add<RigidBody>();
        body.SetSolverIterations(10);
        body.SetSolverVelocityIterations(10);
        body.SetAngularDrag(0);
        return body;
    }
    RigidBody& Box(const Vec3& position, const Vec3& size = Vec3(1)) {
        return Add<BoxCollider>("Box", position, size);
    }
    RigidBody& Can(const Vec3& position) { return Add<CylinderCollider>("Can", position); }
    RigidBody& Shoot(const Vec3& position, const Vec3& velocity) {
        RigidBody& ball = Add<SphereCollider>("Ball", position, 0.45f);
        ball.SetMass(1.5f);
        ball.SetVelocity(velocity);
        return ball;
    }

    Handle<SceneObject> root;
    Handle<RigidBody> table;

private:
    void SetTable() {
        root = SceneObject::Create("Stage");
        table = Box(Vec3(0), {12, 0.64f, 12});
        table->Object().SetName("Table");
        // The box is 0.64 high, so a centre at -0.32 puts its top at y = 0 while the body's own
        // position stays at the origin.
        table->Object().Get<Collider>().SetCenter({0, -0.32f, 0});
        table->SetKinematic(true);
    }
};

}  // namespace zb
