/*
 * Picks random targets from the front row, first from a pool the volley shares and, once that
 * yields nothing, from the row as it is now.
 */
#include "gameplay/rocket/rocket_target_pool.h"

#include <limits>

#include "gameplay/world/base_object.h"
#include "platform/core/random.h"
#include "platform/scene/scene_object.h"

namespace zb {
namespace {

BaseObject* TakeAny(RocketTargetPool::Objects& objects) {
    // The shared pool outlives a single call, so objects may have been destroyed since it was
    // filled.
    std::erase_if(objects, [](const auto& object) { return !object || object->BeingDestroyed(); });
    if (objects.empty()) return nullptr;
    const auto chosen = objects.begin() + Random().Int(0, static_cast<int>(objects.size()));
    BaseObject* object = chosen->Get();
    objects.erase(chosen);
    return object;
}

}  // namespace

BaseObject* RocketTargetPool::Take(const Objects& live) {
    Objects candidates = BuildFrontLayerObjectCandidates(live);
    // The pool is filled on the first call or not at all. With five rockets and four candidates it
    // stays empty, and two rockets may then get the same target.
    if (!std::exchange(_poolReady, true) && std::ssize(candidates) >= _rocketCount) _sharedPool = candidates;
    BaseObject* unshared = TakeAny(_sharedPool);
    return unshared ? unshared : TakeAny(candidates);
}

RocketTargetPool::Objects RocketTargetPool::BuildFrontLayerObjectCandidates(const Objects& live) {
    float nearest = std::numeric_limits<float>::max();
    for (const auto& object : live) nearest = std::min(nearest, object->Object().Position().z);

    Objects front;
    // The smallest z is nearest: with the nearest at -3, objects up to -2.5 belong to the row.
    for (const auto& object : live)
        if (object->Object().Position().z <= nearest + FrontLayerDepth) front.push_back(object);
    return front.empty() ? live : front;
}

}  // namespace zb
