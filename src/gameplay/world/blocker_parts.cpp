/*
 * Fits the bar's pieces and its collider to a width. Only x follows the width; heights and depths
 * stay fixed, so edges keep their thickness.
 */
#include "gameplay/world/blocker_parts.h"

#include "platform/physics/collider.h"

namespace zb {

void BlockerParts::Resize(float width) {
    background->SetLocalScale({12.8f * width, 2.4f, 1});
    for (const auto& edge : {topEdge, bottomEdge}) edge->SetLocalScale({2.45f * width, 0.315f, 1});
    leftEdge->SetLocalPosition({-1.982f * width, 0, -0.01f});
    rightEdge->SetLocalPosition({1.982f * width, 0, -0.01f});
    const Vec3 corner(1.93f * width, 0.42f, -0.02f);
    // One corner is mirrored by signs: at width 2 the corners sit at x of -3.86 and 3.86.
    topLeft->SetLocalPosition(corner * Vec3(-1, 1, 1));
    bottomLeft->SetLocalPosition(corner * Vec3(-1, -1, 1));
    topRight->SetLocalPosition(corner);
    bottomRight->SetLocalPosition(corner * Vec3(1, -1, 1));
    boxCollider->SetSize({4.5f * width, 0.87f, 0.5f});
}

}  // namespace zb
