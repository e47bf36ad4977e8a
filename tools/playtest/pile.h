#pragma once

#include <span>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace zb {
class BaseObject;
class Collider;
}  // namespace zb

namespace zb::playtest {

/// The objects of a stage at one moment, with a player's rules of thumb for what a hit would do to them.
class Pile {
public:
    struct Piece {
        const BaseObject* object;
        Bounds bounds;
        Vec3 velocity;
        float mass;
        /// The pieces that lie on this one.
        std::vector<int> load;
    };

    /// The ball meeting one piece.
    struct Contact {
        int piece;
        /// The direction in which the piece is pushed.
        Vec3 push;
        /// 1 for a hit head on, near 0 for a graze.
        float squareness;
    };

    explicit Pile(std::span<const Handle<BaseObject>> objects);

    const std::vector<Piece>& Pieces() const { return _pieces; }
    /// -1 for a collider that is no piece's.
    int IndexOf(const Collider& collider) const;
    /// How many pieces can be expected to leave their tables.
    float ValueOf(std::span<const Contact> contacts) const;

private:
    /// For each piece, the chance that it goes.
    using Chances = std::vector<float>;

    void Knock(int index, const Vec3& direction, float speed, Chances& chances) const;
    void Explode(int index, Chances& chances) const;
    void Undermine(int index, float chance, Chances& chances) const;

    std::vector<Piece> _pieces;
};

}  // namespace zb::playtest
