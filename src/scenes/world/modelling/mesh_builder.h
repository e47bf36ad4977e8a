#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/render/mesh.h"

namespace zb {

/// Where a shape finds its picture in a texture that is a row of equal squares and repeats downwards.
/// Sides show their square once for each unit of height, so long pieces repeat instead of stretching.
struct Skin {
    int squares = 1;
    int side = 0;
    /// For the faces that look up or down.
    int cap = 0;

    /// `uv` runs from 0 to 1 over the square.
    Vec2 Map(int square, Vec2 uv) const;
};

/// Puts a mesh together from simple shapes. The brush (colour, place and skin) applies to those added after
/// it. Every shape is centred on the brush's place, with y as its axis.
class MeshBuilder {
public:
    /// The last of a texture's `squares` is plain white; shapes without a skin use that one.
    explicit MeshBuilder(int squares = 1) : _squares(squares) {}

    MeshBuilder& Paint(const Color& color);
    /// Round shapes change between the two colours from one panel to the next.
    MeshBuilder& Stripes(const Color& first, const Color& second);
    MeshBuilder& At(const Vec3& position, const Quat& rotation = {}, const Vec3& scale = Vec3(1));
    /// Textures what follows with those squares, until Plain.
    MeshBuilder& Wear(int side, int cap);
    MeshBuilder& Plain();

    /// With its edges rounded off by `bevel`.
    MeshBuilder& Box(const Vec3& size, float bevel = 0);
    /// Turns a profile of (radius, y) points, from the bottom up, about y. Gentle corners are smoothed.
    /// The skin goes round once for each of the `panels`, one of which faces negative z.
    MeshBuilder& Lathe(const std::vector<Vec2>& profile, int panels = 3, int facetsPerPanel = 4);
    MeshBuilder& Cylinder(float radius, float height, float bevel = 0, int facets = 18);
    MeshBuilder& Sphere(float radius, int facets = 12);
    MeshBuilder& Torus(float radius, float thickness, int facets = 18);
    /// A round rope along `path`, open at both ends.
    MeshBuilder& Tube(const std::vector<Vec3>& path, float radius, int facets = 6);
    /// A flat, convex outline in the xy plane, given thickness along z.
    MeshBuilder& Slab(const std::vector<Vec2>& outline, float thickness);
    /// A round sticker showing one square, facing negative z at the distance `reach` from the y axis.
    /// If `bent`, it lies on a cylinder of that radius.
    MeshBuilder& Sticker(int square, float radius, float reach, bool bent);
    /// A flat-shaded triangle whose front is the side that cross(b - a, c - a) points to.
    MeshBuilder& Triangle(const Vec3& a, const Vec3& b, const Vec3& c);
    /// A grid of quads. `vertexAt` gets the column and the row; its colour is multiplied by the brush's.
    MeshBuilder& Surface(int columns, int rows, const std::function<Vertex(int, int)>& vertexAt);

    /// Multiplies the colours of everything so far by what `shade` gives for each vertex.
    MeshBuilder& Shade(const std::function<float(const Vertex&)>& shade);

    MeshPtr Build() const;

private:
    Vec2 Uv(bool onCap, Vec2 uv) const;
    Vec2 PlainUv() const { return Skin{_squares}.Map(_squares - 1, Vec2(0.5f)); }
    /// The upright face that looks along `out`, with the bevels above it, below it and to its right.
    void BoxSide(const Vec3& out, const Vec3& half, float bevel);
    /// Adds a triangle facing the way of its normals, unless it has no area.
    void Connect(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    int _squares;
    std::optional<Skin> _skin;
    Color _color;
    std::optional<Color> _stripe;
    Vec3 _position{0};
    Quat _rotation;
    Vec3 _scale{1};
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

}  // namespace zb
