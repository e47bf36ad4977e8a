#include "scenes/world/objects/object_models.h"

#include "scenes/world/modelling/mesh_builder.h"
#include "scenes/world/modelling/world_palette.h"

namespace zb::models {
namespace {

// The squares of the pictures in data/art/world/.
namespace can {
enum { Paper, Lid, Star, Fish, Plain, Squares };
}
namespace jar {
enum { Cloth, Jam, FirstFruit, Plain = FirstFruit + 6, Squares };
}
namespace stone {
enum { Block, Flutes, Top, Plain, Squares };
}
enum { Side, Top, Plain, SideAndTopSquares };

float Half(int height) { return static_cast<float>(height) / 2; }

template <class Table>
Color ForHeight(const Table& colors, int height) {
    return colors[static_cast<std::size_t>(height - 1)];
}

/// Calls `add` with the height of the middle of each unit of a piece.
template <class Add>
void ForEachUnit(int height, Add add) {
    for (int unit = 0; unit < height; ++unit) add(static_cast<float>(unit) + 0.5f - Half(height));
}

/// Calls `add` with a brush at each end of a piece, `inset` from the end.
template <class Add>
void AtBothEnds(MeshBuilder& mesh, int height, float inset, Add add) {
    for (const float end : {-1.0f, 1.0f}) add(mesh.At({0, end * (Half(height) - inset), 0}));
    mesh.At(Vec3(0));
}

/// An open band round a cylinder.
std::vector<Vec2> Sleeve(float radius, float bottom, float top) { return {{radius, bottom}, {radius, top}}; }

std::vector<Vec2> Hoop(float radius, float y, float width) {
    return Sleeve(radius, y - width / 2, y + width / 2);
}

/// Closes both ends of a round piece with a rolled rim. The rims draw its outline, so they get more facets.
void AddRims(MeshBuilder& mesh, int height, float thickness, float bevel) {
    const float top = Half(height), bottom = top - thickness;
    for (const Quat& end : {Quat(), Euler(180, 0, 0)})
        mesh.At(Vec3(0), end)
            .Lathe({{0.43f, bottom - 0.01f}, {0.5f, bottom + bevel / 2}, {0.495f, top - bevel / 4}, {0, top}},
                   3, 6);
    mesh.At(Vec3(0));
}

/// Stickers on the front and the back of every unit, and on the sides too if the piece is square.
void AddStickers(MeshBuilder& mesh, int height, int square, float radius, float reach, bool round) {
    ForEachUnit(height, [&](float y) {
        for (int degrees = 0; degrees < 360; degrees += round ? 180 : 90)
            mesh.Paint(White)
                .At({0, y, 0}, AngleAxis(static_cast<float>(degrees), axis::Up))
                .Sticker(square, radius, reach, round);
    });
    mesh.At(Vec3(0));
}

/// The twelve edges of a unit cube, as bars.
void AddFrame(MeshBuilder& mesh, float thickness) {
    const float offset = 0.5f - thickness / 2;
    for (const Quat& turn : {Quat(), Euler(90, 0, 0), Euler(0, 0, 90)})
        for (const float x : {-offset, offset})
            for (const float z : {-offset, offset})
                mesh.At(turn * Vec3(x, 0, z), turn).Box({thickness, 0.9f, thickness});
}

}  // namespace

Model RoundCan(int height) {
    const float top = Half(height), paper = top - 0.15f;
    MeshBuilder mesh(can::Squares);
    mesh.Paint(paint::Tin).Lathe(Sleeve(0.465f, 0.05f - top, top - 0.05f));
    AddRims(mesh.Wear(can::Plain, can::Lid), height, 0.07f, 0.025f);
    mesh.Wear(can::Paper, can::Paper)
        .Paint(ForHeight(paint::RoundCanLabels, height))
        .Lathe(Sleeve(0.48f, -paper, paper));
    AtBothEnds(mesh, height, 0.165f,
               [](MeshBuilder& m) { m.Plain().Paint(paint::Cream).Lathe(Sleeve(0.486f, -0.02f, 0.02f)); });
    AddStickers(mesh, height, can::Star, 0.27f, 0.492f, true);
    return {mesh.Build(), LitMaterial(finish::Tin, "can")};
}

Model SquareCan(int height) {
    MeshBuilder mesh(can::Squares);
    mesh.Wear(can::Paper, can::Paper).Paint(ForHeight(paint::SquareCanLabels, height));
    mesh.Box({0.95f, static_cast<float>(height) - 0.04f, 0.95f}, 0.08f);
    mesh.Wear(can::Plain, can::Lid).Paint(paint::Tin);
    AtBothEnds(mesh, height, 0.06f, [](MeshBuilder& m) { m.Box({1, 0.12f, 1}, 0.05f); });
    AddStickers(mesh, height, can::Fish, 0.3f, 0.483f, false);
    return {mesh.Build(), LitMaterial(finish::Tin, "can")};
}

Model ConeCan() {
    MeshBuilder mesh(can::Squares);
    mesh.Stripes(paint::Red, paint::Yellow).Lathe({{0.47f, -0.43f}, {0.26f, 0}, {0.05f, 0.42f}}, 10, 2);
    mesh.Paint(paint::Tin).At({0, -0.45f, 0}).Cylinder(0.5f, 0.1f, 0.03f);
    mesh.Paint(paint::Brass).At({0, 0.42f, 0}).Sphere(0.09f, 8);
    return {mesh.Build(), LitMaterial(finish::Tin, "can")};
}

Model JamJar(int flavour, int height) {
    const Color jam = paint::Jams[static_cast<std::size_t>(flavour)];
    const Color glass = Lerp(jam, paint::Glass, 0.6f);
    const float top = Half(height), shoulder = top - 0.36f;
    MeshBuilder mesh(jar::Squares);
    mesh.Paint(glass).Lathe({{0, -top}, {0.43f, -top}, {0.5f, 0.09f - top}});
    mesh.Paint(jam)
        .Wear(jar::Jam, jar::Jam)
        .Lathe({{0.5f, 0.09f - top}, {0.5f, shoulder}, {0.47f, shoulder + 0.08f}});
    mesh.Paint(glass).Plain().Lathe({{0.47f, shoulder + 0.08f}, {0.38f, shoulder + 0.17f}});

    // The cloth is tied round the neck and flares out in folds below the string.
    mesh.Paint(Lerp(jam, White, 0.78f)).Wear(jar::Cloth, jar::Cloth);
    mesh.Lathe({{0.4f, top - 0.14f}, {0.45f, top - 0.06f}, {0.41f, top}, {0, top}});
    mesh.Stripes(White, Lerp(jam, White, 0.35f))
        .Plain()
        .Lathe({{0.5f, top - 0.25f}, {0.4f, top - 0.13f}}, 18, 1);
    mesh.Paint(paint::BarrelWood).Lathe(Hoop(0.44f, top - 0.13f, 0.045f));

    // The mark sits a little low, clear of the cloth.
    ForEachUnit(height, [&](float y) {
        for (const float degrees : {0.0f, 180.0f}) {
            mesh.Paint(White).At({0, y * 0.85f - 0.12f, 0}, AngleAxis(degrees, axis::Up));
            mesh.Sticker(jar::FirstFruit + flavour, 0.255f, 0.51f, true);
        }
    });
    return {mesh.Build(), LitMaterial(finish::Glass, "jar")};
}

Model StoneBlock(int height) {
    MeshBuilder mesh(stone::Squares);
    mesh.Paint(paint::Stone)
        .Wear(stone::Block, stone::Top)
        .Box({0.98f, static_cast<float>(height) - 0.02f, 0.98f}, 0.06f);
    mesh.Wear(stone::Plain, stone::Top);
    AtBothEnds(mesh, height, 0.065f, [](MeshBuilder& m) { m.Box({1, 0.13f, 1}, 0.05f); });
    return {mesh.Build(), LitMaterial(finish::Matte, "stone")};
}

Model StoneColumn(int height) {
    MeshBuilder mesh(stone::Squares);
    mesh.Paint(paint::Stone)
        .Wear(stone::Flutes, stone::Top)
        .Lathe(Sleeve(0.45f, 0.1f - Half(height), Half(height) - 0.1f));
    mesh.Wear(stone::Plain, stone::Top);
    AddRims(mesh, height, 0.16f, 0.045f);
    return {mesh.Build(), LitMaterial(finish::Matte, "stone")};
}

Model Crate(int height) {
    MeshBuilder mesh(wood::Squares);
    mesh.Paint(paint::CrateWood)
        .Wear(wood::Crate, wood::Lid)
        .Box({0.96f, static_cast<float>(height) - 0.02f, 0.96f}, 0.03f);
    mesh.Paint(paint::CrateWood.Shaded(0.9f)).Wear(wood::Plain, wood::Lid);
    AtBothEnds(mesh, height, 0.075f, [](MeshBuilder& m) { m.Box({1, 0.15f, 1}, 0.03f); });
    return {mesh.Build(), LitMaterial(finish::Varnished, "wood")};
}

Model Barrel(int height) {
    const float top = Half(height);
    MeshBuilder mesh(wood::Squares);
    mesh.Paint(paint::BarrelWood).Wear(wood::Staves, wood::Lid);
    mesh.Lathe({{0, -top},
                {0.41f, -top},
                {0.465f, 0.2f - top},
                {0.49f, 0.42f - top},
                {0.49f, top - 0.42f},
                {0.465f, top - 0.2f},
                {0.41f, top},
                {0, top}});
    mesh.Paint(paint::Iron).Plain();
    for (const float y : {0.2f - top, top - 0.2f}) mesh.Lathe(Hoop(0.485f, y, 0.11f));
    for (int joint = 1; joint < height; ++joint)
        mesh.Lathe(Hoop(0.5f, static_cast<float>(joint) - top, 0.11f));
    return {mesh.Build(), LitMaterial(finish::Varnished, "wood")};
}

/// The clear face inside the deep edge at each end of a piece of ice, so that one seen end on looks like
/// glass and not like a painted lid.
constexpr Color EndGlass = Lerp(paint::Ice, White, 0.55f);

Model IceBlock(int height) {
    MeshBuilder mesh(SideAndTopSquares);
    mesh.Wear(Side, Top).Box({0.99f, static_cast<float>(height) - 0.01f, 0.99f}, 0.1f);
    mesh.Paint(paint::DeepIce).Wear(Plain, Top);
    // The bands stop just short of the ends, for the glass to lie on without sticking out.
    AtBothEnds(mesh, height, 0.049f, [](MeshBuilder& m) { m.Box({0.97f, 0.09f, 0.97f}, 0.04f); });
    mesh.Paint(EndGlass).Wear(Plain, Top);
    AtBothEnds(mesh, height, 0.003f, [](MeshBuilder& m) { m.Box({0.8f, 0.006f, 0.8f}); });
    return {mesh.Build(), LitMaterial(finish::Glass, "ice")};
}

Model IceColumn(int height) {
    MeshBuilder mesh(SideAndTopSquares);
    mesh.Wear(Side, Top).Lathe(Sleeve(0.49f, 0.05f - Half(height), Half(height) - 0.05f));
    mesh.Paint(paint::DeepIce).Wear(Plain, Top);
    AddRims(mesh, height, 0.1f, 0.04f);
    mesh.Paint(EndGlass).Wear(Plain, Top);
    for (const Quat& end : {Quat(), Euler(180, 0, 0)})
        mesh.At(Vec3(0), end).Lathe({{0.4f, Half(height)}, {0, Half(height)}}, 3, 6);
    mesh.At(Vec3(0));
    return {mesh.Build(), LitMaterial(finish::Glass, "ice")};
}

Model TntCrate() {
    MeshBuilder mesh(SideAndTopSquares);
    mesh.Wear(Side, Top).Box(Vec3(0.97f), 0.04f);
    mesh.Paint(paint::Red.Shaded(0.68f)).Plain();
    for (const float y : {-0.44f, 0.43f}) mesh.At({0, y, 0}).Box({1, 0.1f, 1}, 0.03f);
    mesh.Paint(paint::Rope)
        .At({0, 0.47f, 0})
        .Tube({{0, 0, 0}, {0.02f, 0.1f, 0}, {0.1f, 0.17f, 0}, {0.22f, 0.17f, 0}}, 0.03f);
    return {mesh.Build(), LitMaterial(finish::Painted, "tnt")};
}

Model WormholeFrame() {
    constexpr Color Night = Color::Hex(0x2f2750);
    MeshBuilder mesh;
    mesh.Paint(Night.Shaded(0.55f)).Box(Vec3(0.86f)).Paint(Night);
    AddFrame(mesh, 0.11f);
    mesh.Paint(paint::Wormhole);
    for (const float x : {-0.41f, 0.41f})
        for (const float y : {-0.41f, 0.41f})
            for (const float z : {-0.41f, 0.41f}) mesh.At({x, y, z}).Box(Vec3(0.19f), 0.03f);
    return {mesh.Build(), LitMaterial(finish::Painted)};
}

Model WormholeSwirl() {
    const MaterialPtr glow = Material::Make("unlit");
    glow->SetTexture("_MainTex", Texture::Load("world/wormhole"));
    return {MeshBuilder(2).Sticker(0, 0.42f, 0.445f, false).Build(), glow};
}

Model Disc() {
    constexpr float Face = DiscHeight / 2, Edge = 0.465f;
    MeshBuilder mesh;
    // Rounded corners and a painted border on the face, with no metal lips, so that it reads as a thick disc
    // of its own and not as a band round whatever it lies on.
    mesh.Stripes(paint::Blue, paint::Yellow)
        .Lathe({{Edge, -Face},
                {0.492f, 0.018f - Face},
                {0.5f, 0.055f - Face},
                {0.5f, Face - 0.055f},
                {0.492f, Face - 0.018f},
                {Edge, Face}},
               16, 2);
    for (const Quat& side : {Quat(), Euler(180, 0, 0)}) {
        mesh.At(Vec3(0), side).Paint(paint::Cream).Lathe({{Edge, Face}, {0.36f, Face}}, 1, 32);
        mesh.Stripes(paint::Red, paint::Cream).Lathe({{0.36f, Face}, {0.12f, Face}}, 16, 2);
        mesh.Paint(paint::Brass).Lathe({{0.12f, Face}, {0, Face}}, 1, 32);
    }
    return {mesh.Build(), LitMaterial(finish::Painted)};
}

}  // namespace zb::models
