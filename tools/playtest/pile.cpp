/*
 * Estimates how many pieces of a stage a shot would clear, by arithmetic on bounding boxes and
 * without running the physics. The constructor takes a snapshot and links each piece to those that
 * rest on it. ValueOf first gives chances to the pieces hit and to those that blasts and knocks
 * reach, then passes them up the links and adds them up. A chance is only ever raised, which keeps
 * the recursions finite. Pieces are known by their index in the snapshot, so its order must not
 * change.
 */
#include "playtest/pile.h"

#include <numeric>

#include "gameplay/ball.h"
#include "gameplay/cannon.h"
#include "gameplay/world/base_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace zb::playtest {
namespace {

/// A piece that leaves at this speed slides off any table.
constexpr float ClearingSpeed = 12;
constexpr float BlastRadius = 1.3f;
/// The chance that a piece falls off when one that it lies on goes.
constexpr float ToppleChance = 0.5f;
/// How far a knocked piece is followed, and how much of its width counts for what it runs into.
constexpr float KnockReach = 4;
constexpr float KnockWidth = 0.35f;

bool LiesOn(const Bounds& upper, const Bounds& lower) {
    constexpr float Slack = 0.1f;
    const Vec3 overlap = glm::min(upper.max, lower.max) - glm::max(upper.min, lower.min);
    return std::abs(upper.min.y - lower.max.y) < Slack && overlap.x > Slack && overlap.z > Slack;
}

// Measures to the nearest point of the box, and gives 0 for a point inside it.
float Distance(const Bounds& bounds, const Vec3& point) {
    return glm::distance(point, glm::clamp(point, bounds.min, bounds.max));
}

/// The speed that two bodies share after one has run into the other.
float SharedSpeed(float speed, float movingMass, float restingMass) {
    // Momentum is kept and the two move on as one: at speed 12 and equal masses, both go on at 6.
    return speed * movingMass / (movingMass + restingMass);
}

}  // namespace

// Objects without a collider or already being destroyed are left out, so an index here need not
// match the one in the given span. The pieces point to the objects without owning them.
Pile::Pile(std::span<const Handle<BaseObject>> objects) {
    for (const auto& object : objects)
        if (const Collider* collider = object->GetCollider(); collider && !object->BeingDestroyed())
            _pieces.push_back(
                {object.Get(), collider->WorldBounds(), object->rb->Velocity(), object->rb->Mass(), {}});

    // The test against the centre keeps a very thin piece, whose top and bottom are within the
    // slack, from lying on itself, and makes the links lead strictly upwards.
    for (Piece& lower : _pieces)
        for (int i = 0; i < std::ssize(_pieces); ++i)
            if (_pieces[i].bounds.min.y > lower.bounds.Center().y && LiesOn(_pieces[i].bounds, lower.bounds))
                lower.load.push_back(i);
}

int Pile::IndexOf(const Collider& collider) const {
    const auto found =
        std::ranges::find(_pieces, &collider, [](const Piece& p) { return p.object->GetCollider(); });
    return found == _pieces.end() ? -1 : static_cast<int>(found - _pieces.begin());
}

float Pile::ValueOf(std::span<const Contact> contacts) const {
    Chances chances(_pieces.size());
    // The ball's energy is split evenly: with four contacts, each gets half the speed.
    const float ballSpeed = Ball::BallHitSpeed / std::sqrt(static_cast<float>(contacts.size()));
    for (const auto& [index, push, squareness] : contacts) {
        const Piece& piece = _pieces[index];
        const ObjectCategory category = ObjectCategoryMap::GetCategory(piece.object->objectType);
        if (category == ObjectCategory::Tnt)
            Explode(index, chances);
        else if (category == ObjectCategory::JamJar || category == ObjectCategory::Wormhole)
            chances[index] = 1;
        else
            Knock(index, push, SharedSpeed(ballSpeed * squareness, Cannon::BallMass, piece.mass), chances);
    }
    // Runs after all the contacts, so that it starts from the full effect of the hits. A chance
    // raised here is passed on at once, so the order of the pieces does not matter.
    for (int i = 0; i < std::ssize(_pieces); ++i) Undermine(i, chances[i], chances);
    // The sum of the chances is the expected number: 1, 0.5 and 0.25 make 1.75.
    return std::accumulate(chances.begin(), chances.end(), 0.0f);
}

void Pile::Knock(int index, const Vec3& direction, float speed, Chances& chances) const {
    // Grows with the energy: half the clearing speed gives 36 / 144 = 0.25.
    const float chance = Clamp01(speed * speed / (ClearingSpeed * ClearingSpeed));
    // Also ends a chain of knocks that comes back to a piece, since it returns slower than before.
    if (chance <= chances[index]) return;
    chances[index] = chance;

    const Piece& piece = _pieces[index];
    // Taken to each side of the centre, so 70% of the width counts.
    const Vec3 reach = piece.bounds.Size() * KnockWidth;
    for (float travelled = 0.5f; travelled < KnockReach; travelled += 0.5f) {
        const Vec3 centre = piece.bounds.Center() + Vec3(direction.x, 0, direction.z) * travelled;
        for (int i = 0; i < std::ssize(_pieces); ++i) {
            const Bounds& other = _pieces[i].bounds;
            // Negative on all three axes only if the boxes overlap, so the largest gap decides.
            const Vec3 gap = glm::abs(centre - other.Center()) - reach - other.Size() * 0.5f;
            if (i == index || std::max({gap.x, gap.y, gap.z}) > 0) continue;
            const Vec3 towards = Normalized(other.Center() - piece.bounds.Center());
            const float closing = speed * std::max(glm::dot(towards, direction), 0.0f);
            // Only the first piece met is struck, and only the part of the speed that points
            // towards it counts.
            return Knock(i, direction, SharedSpeed(closing, piece.mass, _pieces[i].mass), chances);
        }
    }
}

void Pile::Explode(int index, Chances& chances) const {
    chances[index] = 1;
    for (int i = 0; i < std::ssize(_pieces); ++i) {
        if (chances[i] == 1 || Distance(_pieces[i].bounds, _pieces[index].bounds.Center()) > BlastRadius)
            continue;
        // Marked before the recursion, or two charges in reach of each other would set each other
        // off for ever.
        chances[i] = 1;
        if (_pieces[i].object->objectType == ObjectType::Tnt) Explode(i, chances);
    }
}

void Pile::Undermine(int index, float chance, Chances& chances) const {
    // A tower that starts to lean takes its top along, so the chance hardly shrinks further up.
    const float passedOn = std::min(chance * 0.9f, ToppleChance);
    for (const int above : _pieces[index].load) {
        if (passedOn <= chances[above]) continue;
        chances[above] = passedOn;
        Undermine(above, passedOn, chances);
    }
}

}  // namespace zb::playtest
