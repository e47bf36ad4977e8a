/*
 * Steps a 64-bit state by a fixed odd constant, mixes it into each draw, and derives floats,
 * integers and points from those bits. Adding or reordering draws therefore changes everything
 * that follows in the same stream.
 */
#include "platform/core/random.h"

#include <random>

namespace zb {

std::uint64_t RandomStream::Bits() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

// Keeps the top 24 bits, as many as a float holds exactly, so the result cannot round up to 1.
float RandomStream::Value() { return static_cast<float>(Bits() >> 40) / (1 << 24); }

Vec3 RandomStream::Range(const Vec3& min, const Vec3& max) {
    return {Range(min.x, max.x), Range(min.y, max.y), Range(min.z, max.z)};
}

int RandomStream::Int(int begin, int end) {
    if (end <= begin) return begin;
    // Taken in 64 bits because the distance between two ints can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{end} - begin);
    return static_cast<int>(begin + static_cast<std::int64_t>(Bits() % span));
}

Vec2 RandomStream::InsideUnitCircle() {
    const float angle = Range(0, 2 * Pi);
    // Area grows with the square of the radius; without the root, points would crowd the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomStream::OnUnitSphere() {
    // Slices of equal height have equal area on a sphere, so an even z spreads the points evenly.
    const float z = Range(-1, 1);
    const float angle = Range(0, 2 * Pi);
    return {Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(1 - z * z), z};
}

RandomStream& Random() {
    static RandomStream stream(FreshSeed());
    return stream;
}

std::uint64_t FreshSeed() {
    std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}

}  // namespace zb
