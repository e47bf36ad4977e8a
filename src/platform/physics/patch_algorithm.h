#pragma once

#include <btBulletCollisionCommon.h>

#include <array>

namespace zb {

/// Builds a pair's whole contact patch in every step. Bullet's own algorithms gather one point a step,
/// which topples stacked cans.
class PatchAlgorithm final : public btCollisionAlgorithm {
public:
    static constexpr std::array ShapeTypes{BOX_SHAPE_PROXYTYPE, CYLINDER_SHAPE_PROXYTYPE,
                                           CONE_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE};

    using Wrapper = const btCollisionObjectWrapper*;

    struct Factory final : btCollisionAlgorithmCreateFunc {
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info, Wrapper,
                                                       Wrapper) override;
    };

    using btCollisionAlgorithm::btCollisionAlgorithm;
    ~PatchAlgorithm() override { Release(); }

    void processCollision(Wrapper a, Wrapper b, const btDispatcherInfo&, btManifoldResult*) override;
    void getAllContactManifolds(btManifoldArray& all) override;
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }

private:
    void Release();

    /// Null while the two are apart.
    btPersistentManifold* _manifold = nullptr;
};

}  // namespace zb
