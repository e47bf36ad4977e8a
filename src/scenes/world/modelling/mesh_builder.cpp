/*
 * Builds meshes from simple shapes, nearly all of them described as grids. A shape hands Surface a
 * function that gives the vertex at a column and row; Surface applies the brush, stores the
 * vertices and lets Connect add the triangles. Connect turns them to face their normals and drops
 * those without area, so shapes can fold a grid to a point and needn't care about winding. Shade
 * recolours what is there so far, and Build merges equal vertices into the finished mesh.
 */
#include "scenes/world/modelling/mesh_builder.h"

#include <array>
#include <string_view>
#include <unordered_map>

namespace zb {
namespace {

/// The direction at that share of a full turn about y, starting at negative z and passing positive x first.
Vec3 Around(float turns) { return {std::sin(turns * 2 * Pi), 0, -std::cos(turns * 2 * Pi)}; }

float Share(int index, int count) { return static_cast<float>(index) / static_cast<float>(count); }

// The direction to the right of the way from one point to the next. On a profile that runs from
// the bottom up this points away from the axis: going straight up gives (1, 0). The points must
// differ, or there is no direction to normalize.
Vec2 OutwardOf(Vec2 from, Vec2 to) { return glm::normalize(Vec2(to.y - from.y, from.x - to.x)); }

/// The normal at one end (0 or 1) of a profile's segment, blended with its neighbour's across a gentle
/// corner.
Vec2 ProfileNormal(const std::vector<Vec2>& profile, std::size_t segment, int end) {
    // About 57 degrees. A 45 degree bevel (cosine 0.71) is smoothed, a right angle stays sharp.
    constexpr float GentleCornerCosine = 0.55f;
    const Vec2 own = OutwardOf(profile[segment], profile[segment + 1]);
    // The first and last points of a profile have no neighbour to blend with.
    if (end == 0 ? segment == 0 : segment + 2 == profile.size()) return own;
    const std::size_t next = end == 0 ? segment - 1 : segment + 1;
    const Vec2 other = OutwardOf(profile[next], profile[next + 1]);
    if (glm::dot(own, other) < GentleCornerCosine) return own;
    // The longer side has the greater say, so that a bevel doesn't bend the light on a flat face.
    return glm::normalize(own * glm::distance(profile[segment], profile[segment + 1]) +
                          other * glm::distance(profile[next], profile[next + 1]));
}

// Gives steps + 1 points, both ends included. Turns start at positive x and run towards positive
// y.
std::vector<Vec2> Arc(Vec2 center, float radius, float fromTurns, float toTurns, int steps) {
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i) {
        const float angle = Lerp(fromTurns, toTurns, Share(i, steps)) * 2 * Pi;
        points.push_back(center + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    return points;
}

}  // namespace

Vec2 Skin::Map(int square, Vec2 uv) const {
    constexpr float Margin = 0.025f;  // Keeps the neighbouring squares out of the smaller mipmaps.
    // With 4 squares, square 1 covers 0.25 to 0.5, and u from 0 to 1 maps to 0.256 to 0.494. The v
    // passes through unchanged and may go beyond 1, as the texture repeats downwards.
    return {(static_cast<float>(square) + Lerp(Margin, 1 - Margin, uv.x)) / static_cast<float>(squares),
            uv.y};
}

MeshBuilder& MeshBuilder::Paint(const Color& color) {
    _color = color;
    // Without this, a Lathe after striped shapes would go on changing colours.
    _stripe.reset();
    return *this;
}

MeshBuilder& MeshBuilder::Stripes(const Color& first, const Color& second) {
    _color = first;
    _stripe = second;
    return *this;
}

MeshBuilder& MeshBuilder::At(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    _position = position;
    _rotation = rotation;
    _scale = scale;
    return *this;
}

MeshBuilder& MeshBuilder::Wear(int side, int cap) {
    _skin = Skin{_squares, side, cap};
    return *this;
}

MeshBuilder& MeshBuilder::Plain() {
    _skin.reset();
    return *this;
}

// Without a skin, all vertices get the same point in the middle of the white square, so just their
// colours show.
Vec2 MeshBuilder::Uv(bool onCap, Vec2 uv) const {
    return _skin ? _skin->Map(onCap ? _skin->cap : _skin->side, uv) : PlainUv();
}

MeshBuilder& MeshBuilder::Surface(int columns, int rows, const std::function<Vertex(int, int)>& vertexAt) {
    // Indices count from the start of the whole mesh, so the grid must know how many vertices came
    // before it.
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    const auto stride = static_cast<std::uint32_t>(columns + 1);
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vertex v = vertexAt(column, row);
            // Normals are divided by the scale where positions are multiplied, which keeps them
            // upright on a surface that is stretched unevenly. No part of the scale may be 0.
            _vertices.push_back({_position + _rotation * (v.position * _scale),
                                 Normalized(_rotation * (v.normal / _scale)), v.uv, v.color * _color});
            // From the second row and column on, a vertex closes the quad behind it, whose other
            // three corners are already stored. With 2 columns the stride is 3, so vertex 4 closes
            // the quad of 0, 1, 4 and 3.
            if (row == 0 || column == 0) continue;
            const std::uint32_t corner = first + static_cast<std::uint32_t>(row * (columns + 1) + column);
            Connect(corner - stride - 1, corner - stride, corner);
            Connect(corner - stride - 1, corner, corner - 1);
        }
    }
    return *this;
}

void MeshBuilder::Connect(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vertex &va = _vertices[a], &vb = _vertices[b], &vc = _vertices[c];
    const Vec3 front = glm::cross(vb.position - va.position, vc.position - va.position);
    // The cross product is twice the triangle's area, and its squared length is compared here.
    // This drops the collapsed halves of quads at poles, at the middle of a slab and in Triangle.
    if (LengthSquared(front) < 1e-14f) return;
    // The sum of the three normals decides which side is the front; swapping two corners turns the
    // triangle round.
    if (glm::dot(front, va.normal + vb.normal + vc.normal) < 0) std::swap(b, c);
    _indices.insert(_indices.end(), {a, b, c});
}

MeshBuilder& MeshBuilder::Box(const Vec3& size, float bevel) {
    const Vec3 half = size * 0.5f;
    // Each side brings the bevel at its right, so going round all four closes every upright edge
    // once.
    for (const Vec3& out : {-axis::Forward, axis::Right, axis::Forward, -axis::Right})
        BoxSide(out, half, bevel);
    for (const float sign : {-1.0f, 1.0f}) {
        // The top and bottom are flat and end where the bevels of the sides begin.
        Surface(1, 1, [&](int column, int row) {
            const Vec3 point =
                Vec3(column * 2 - 1, 0, row * 2 - 1) * (half - bevel) + axis::Up * sign * half.y;
            const Vec2 uv = 0.5f + Vec2(point.x * sign / size.x, -point.z / size.z);
            return Vertex{point, axis::Up * sign, Uv(true, uv)};
        });
    }
    return *this;
}

// A bevel is one strip, which the normals of the faces beside it make look round.
void MeshBuilder::BoxSide(const Vec3& out, const Vec3& half, float bevel) {
    const Vec3 right(-out.z, 0, out.x);
    const float width = 2 * std::abs(glm::dot(half, right));
    // Columns 0 and 1 are the edges of the flat face, and column 2 is the far edge of the bevel.
    // Rows 0 and 3 are the ends of the upper and lower bevels, rows 1 and 2 the edges of the face.
    Surface(2, 3, [&](int column, int row) {
        const Vec3 up = row < 2 ? axis::Up : -axis::Up;
        // The corner of the box shrunk by the bevel. Moving from it by the bevel along up, out or
        // right gives the strip's edges; with no bevel they coincide and Connect drops the strips.
        const Vec3 core = (out + (column == 0 ? -right : right) + up) * (half - bevel);
        const Vec3 normal = row == 0 || row == 3 ? up : column == 2 ? right : out;
        const Vec3 point = core + normal * bevel;
        // The u covers the full width including the bevels; the v counts units down from the top.
        return Vertex{point, normal, Uv(false, {0.5f + glm::dot(point, right) / width, half.y - point.y})};
    });
}

MeshBuilder& MeshBuilder::Lathe(const std::vector<Vec2>& profile, int panels, int facetsPerPanel) {
    const float widest = std::ranges::max(profile, {}, [](Vec2 p) { return p.x; }).x;
    const Color first = _color;
    for (int panel = 0; panel < panels; ++panel) {
        // Surface multiplies by the brush colour, so stripes are made by changing it for each
        // panel. The first colour is put back at the end.
        if (_stripe) _color = panel % 2 == 0 ? first : *_stripe;
        for (std::size_t segment = 0; segment + 1 < profile.size(); ++segment) {
            // Faces within about 18 degrees of level count as caps and take the cap's square.
            const bool onCap = std::abs(OutwardOf(profile[segment], profile[segment + 1]).y) > 0.95f;
            // Segments don't share vertices, so a sharp corner can have a normal for each side of
            // it.
            Surface(facetsPerPanel, 1, [&](int facet, int end) {
                const float u = Share(facet, facetsPerPanel);
                // The half step back centres panel 0 on negative z: of 3 panels it covers -1/6 to
                // 1/6 of a turn.
                const Vec3 out = Around((static_cast<float>(panel) + u - 0.5f) / static_cast<float>(panels));
                const Vec2& point = profile[segment + static_cast<std::size_t>(end)];
                const Vec2 normal = ProfileNormal(profile, segment, end);
                // On a cap, the widest radius of the profile reaches the edge of the square. On a
                // side, the v counts down from the profile's last point.
                const Vec2 uv = onCap ? 0.5f + Vec2(out.x, -out.z) * point.x / (2 * widest)
                                      : Vec2(u, profile.back().y - point.y);
                return Vertex{out * point.x + axis::Up * point.y, out * normal.x + axis::Up * normal.y,
                              Uv(onCap, uv)};
            });
        }
    }
    _color = first;
    return *this;
}

MeshBuilder& MeshBuilder::Cylinder(float radius, float height, float bevel, int facets) {
    const float top = height / 2, inner = radius - bevel;
    std::vector<Vec2> profile{{0, -top},    {inner, -top}, {radius, bevel - top}, {radius, top - bevel},
                              {inner, top}, {0, top}};
    // With no bevel, the points at each rim coincide. The doubles must go, because a segment
    // without length has no normal.
    profile.erase(std::unique(profile.begin(), profile.end()), profile.end());
    // The facets are split among three panels and rounded down: 18 gives 6 to a panel, but 14
    // gives 4 and so 12 in all.
    return Lathe(profile, 3, facets / 3);
}

MeshBuilder& MeshBuilder::Sphere(float radius, int facets) {
    // Half as many rows as facets keeps the steps equal both ways: 12 facets and 6 rows are 30
    // degrees each.
    const int rows = facets / 2;
    return Surface(facets, rows, [&](int column, int row) {
        const float fromTop = Share(row, rows) * Pi;
        const Vec3 normal = Around(Share(column, facets)) * std::sin(fromTop) + axis::Up * std::cos(fromTop);
        return Vertex{normal * radius, normal, Uv(false, {Share(column, facets), Share(row, rows)})};
    });
}

MeshBuilder& MeshBuilder::Torus(float radius, float thickness, int facets) {
    // The arc starts and ends on the inner side and passes the bottom first, so that its normals
    // point out of the ring. Seven steps bend by 51 degrees (cosine 0.62), which ProfileNormal
    // still smooths; six would bend by 60 (0.5) and show edges.
    return Lathe(Arc({radius, 0}, thickness / 2, -0.5f, 0.5f, 7), 1, facets);
}

MeshBuilder& MeshBuilder::Tube(const std::vector<Vec3>& path, float radius, int facets) {
    // The path needs at least two points, as the direction comes from neighbouring ones.
    const std::size_t last = path.size() - 1;
    return Surface(facets, static_cast<int>(last), [&](int facet, int row) {
        const auto i = static_cast<std::size_t>(row);
        // Inner points look from the previous point to the next, which halves the bend between
        // them; the ends use their one neighbour. The second vector lies off the axes, so a path
        // straight along x, y or z is not parallel to it.
        const Quat frame =
            LookRotation(path[std::min(i + 1, last)] - path[i == 0 ? 0 : i - 1], {0.1f, 0.2f, 1});
        const Vec3 ring = Around(Share(facet, facets));
        const Vec3 normal = frame * Vec3(ring.x, ring.z, 0);
        return Vertex{path[i] + normal * radius, normal, PlainUv()};
    });
}

MeshBuilder& MeshBuilder::Slab(const std::vector<Vec2>& outline, float thickness) {
    Vec2 middle(0);
    for (const Vec2& corner : outline) middle += corner / static_cast<float>(outline.size());
    // Wraps round, so the corner after the last is the first and the outline closes.
    const auto corner = [&](int index) { return outline[static_cast<std::size_t>(index) % outline.size()]; };
    const int corners = static_cast<int>(outline.size());

    // Each face is a fan. Row 0 is the middle repeated, so one triangle of each quad has no area
    // and is dropped.
    for (const float side : {-1.0f, 1.0f})
        Surface(corners, 1, [&](int index, int ring) {
            return Vertex{
                {ring == 0 ? middle : corner(index), side * thickness / 2}, {0, 0, side}, PlainUv()};
        });
    for (int edge = 0; edge < corners; ++edge) {
        Vec2 normal = OutwardOf(corner(edge), corner(edge + 1));
        // The outline may run either way round. The normal is turned away from the middle, which
        // is right for a convex outline.
        if (glm::dot(normal, corner(edge) - middle) < 0) normal = -normal;
        Surface(1, 1, [&](int end, int back) {
            return Vertex{
                {corner(edge + end), (static_cast<float>(back) - 0.5f) * thickness}, {normal, 0}, PlainUv()};
        });
    }
    return *this;
}

MeshBuilder& MeshBuilder::Sticker(int square, float radius, float reach, bool bent) {
    constexpr int Strips = 7;
    return Surface(Strips, 1, [&](int strip, int isTop) {
        // The two rows run along the lower and the upper half of the circle from positive to
        // negative x. Both have the same x at each strip, and they meet in a point at the ends.
        const float angle = Share(strip, Strips) * (isTop ? Pi : -Pi);
        const Vec2 flat(std::cos(angle), std::sin(angle));
        // Bent, the distance along x becomes an arc of the same length. A radius of 0.5 at reach 1
        // takes its edge 0.08 of a turn, or 29 degrees, to the side.
        const Vec3 normal = bent ? Around(flat.x * radius / (2 * Pi * reach)) : -axis::Forward;
        const Vec3 position = normal * reach + Vec3(bent ? 0 : flat.x, flat.y, 0) * radius;
        // Uses the square it is given, whatever skin is worn. The factor 0.48 keeps the circle
        // just inside that square.
        return Vertex{position, normal, Skin{_squares}.Map(square, 0.5f + Vec2(flat.x, -flat.y) * 0.48f)};
    });
}

MeshBuilder& MeshBuilder::Triangle(const Vec3& a, const Vec3& b, const Vec3& c) {
    // With c given twice, the quad's first triangle is a, b, c and the second has no area, so
    // Connect leaves it out.
    const std::array corners{a, b, c, c};
    const Vec3 normal = glm::normalize(glm::cross(b - a, c - a));
    return Surface(1, 1, [&](int column, int row) {
        return Vertex{corners[static_cast<std::size_t>(row) * 2 + column], normal, PlainUv()};
    });
}

MeshBuilder& MeshBuilder::Shade(const std::function<float(const Vertex&)>& shade) {
    // Runs after the brush, so the function sees final positions and normals. Shapes added later
    // are not touched.
    for (Vertex& vertex : _vertices) vertex.color = vertex.color.Shaded(shade(vertex));
    return *this;
}

// Shapes repeat the vertices along their seams, and each would be shaded again in every frame.
MeshPtr MeshBuilder::Build() const {
    // The keys are views into _vertices, which stays unchanged here, so they remain valid
    // throughout.
    std::unordered_map<std::string_view, std::uint32_t> placeOf;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const std::uint32_t index : _indices) {
        // Vertices merge when all their bytes match, normal, colour and texture place included.
        // Sharp edges and colour borders therefore keep their separate vertices.
        const std::string_view bytes(reinterpret_cast<const char*>(&_vertices[index]), sizeof(Vertex));
        const auto [place, isNew] = placeOf.try_emplace(bytes, static_cast<std::uint32_t>(vertices.size()));
        // Copies vertices in the order of their first use, so those that no triangle refers to are
        // left out.
        if (isNew) vertices.push_back(_vertices[index]);
        indices.push_back(place->second);
    }
    return std::make_shared<const Mesh>(std::move(vertices), std::move(indices));
}

}  // namespace zb
