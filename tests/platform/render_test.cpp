/*
 * Draws small scenes offscreen in software and compares single pixels with colours worked out by
 * hand. AddCard puts a square into the world and AddSheet a rectangle over the screen; Shows then
 * draws everything afresh, reads the picture back and looks at one point. Changes made between two
 * checks are therefore seen by the second. Tests that count draw calls call Draw themselves, since
 * Seen adds a draw of its own.
 */
#include "platform/core/errors.h"
#include "platform/particles/particle_system.h"
#include "platform/render/camera.h"
#include "platform/render/gl/viewport.h"
#include "platform/render/sunlight.h"
#include "platform/render/svg.h"
#include "platform/window/offscreen_display.h"
#include "support/engine_test.h"

namespace zb {
namespace {

constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};
constexpr Vec2 Middle = Screen::Size / 2.0f;

/// One rectangle over the whole screen.
class Sheet final : public Overlay {
public:
    Color color;
    TexturePtr texture;
    std::optional<Rect> clip;

    void DrawOverlay(DrawList& list) override {
        const auto corner = [&](float u, float v) {
            // Texture v runs down from the top and screen y up from the bottom, hence 1 - v.
            return Vertex2D{Vec2(u, 1 - v) * Screen::Size, {u, v}, color};
        };
        list.SetBrush(texture);
        list.SetClip(clip);
        list.AddQuad({corner(0, 1), corner(0, 0), corner(1, 0), corner(1, 1)});
    }
};

/// A camera ten units in front of the origin, and real pixels.
class Render : public EngineTest {
protected:
    /// Wider than the Screen, so that there are bars.
    static constexpr PixelSize Frame{160, 260};

    Render() { camera.Object().SetPosition({0, 0, -10}); }
    // Runs after each test, so an error that was merely logged fails it too.
    ~Render() override { EXPECT_EQ(log.Count(LogLevel::Error), 0); }

    static MeshRenderer& AddCard(const Vec3& position, const MaterialPtr& material, const Color& color) {
        // A copy, since the shared quad is never culled.
        static const MeshPtr card = std::make_shared<Mesh>(*Mesh::Quad());
        auto& renderer = SceneObject::Create("Card").Add<MeshRenderer>(card, material);
        renderer.Object().SetPosition(position);
        // Colours the card's own copy, so that cards made from one material can differ and the
        // shared material keeps its colour.
        renderer.OwnMaterial()->SetColor("_Color", color);
        return renderer;
    }

    static Sheet& AddSheet(int sortingOrder, const Color& color) {
        auto& sheet = SceneObject::Create("Sheet").Add<Sheet>();
        sheet.sortingOrder = sortingOrder;
        sheet.color = color;
        return sheet;
    }

    Vec3 Seen(Vec2 screenPoint) {
        display.Draw();
        const glm::ivec2 at = Viewport::Letterboxed(Frame).ToPixels(screenPoint);
        const Bitmap picture = display.Read();
        // Screen points count up from the bottom but the picture's rows start at the top, so y = 0
        // is read from row 259. Each pixel takes four bytes, of which alpha is not looked at.
        const auto* pixel = picture.pixels.data() + 4 * ((Frame.height - 1 - at.y) * Frame.width + at.x);
        return Vec3(pixel[0], pixel[1], pixel[2]) / 255.0f;
    }
    Vec3 Seen(const Vec3& worldPoint) { return Seen(camera.WorldToScreenPoint(worldPoint)); }

    template <class Point>
    testing::AssertionResult Shows(const Point& point, const Color& color) {
        // The type of the point chooses the overload of Seen: a Vec2 is on the screen, a Vec3 in
        // the world.
        const Vec3 seen = Seen(point);
        if (glm::distance(seen, Vec3(color.r, color.g, color.b)) < 0.02f) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "it shows " << seen.r << ", " << seen.g << ", " << seen.b;
    }

    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    MaterialPtr unlit = Material::Make("unlit");
    OffscreenDisplay display{Frame, SoftwareQuality};
};

TEST_F(Render, ThingsAreDrawnWhereTheCameraAimsAtThem) {
    camera.background = Blue;
    camera.Object().SetRotation(Euler(8, -3, 0));
    const Vec3 place(1, 2, 3);
    MeshRenderer& card = AddCard(place, unlit, Red);

    EXPECT_TRUE(Shows(place, Red));
    EXPECT_TRUE(Shows(place + Vec3(0, 0.7f, 0), Blue));
    // Left of the Screen lies a bar, which stays black and does not take the camera's background.
    EXPECT_TRUE(Shows(Vec2(-50, Middle.y), Black));
    const Ray ray = camera.ScreenPointToRay(camera.WorldToScreenPoint(place));
    // The ray through the point's place on the screen must lead back to the point itself.
    EXPECT_LT(glm::distance(ray.PointAt(glm::distance(ray.origin, place)), place), 0.001f);

    card.Object().SetActive(false);
    EXPECT_TRUE(Shows(place, Blue));
}

TEST_F(Render, WhatIsSeenThroughBlendsWhateverOrderItWasMadeIn) {
    const MaterialPtr glass = Material::Make("unlit", render_queue::Transparent);
    // The cards are made from near to far, so the colours come right only if they are sorted for
    // drawing.
    AddCard({0, 0, -4}, glass, Red.WithAlpha(0.5f));
    AddCard({0, 0, -2}, glass, Green.WithAlpha(0.5f));
    AddCard({0, 0, 0}, unlit, White).OwnMaterial()->SetFloat("_OPACITY", 0.5f);
    AddCard({0, 0, 1}, unlit, Blue);
    AddCard({0, 0, 2}, unlit, Green);
    AddCard({0, 0, 6}, Material::Make("unlit", render_queue::Background), Red);

    // Blue hides the green and red behind it. Half white over it gives (0.5, 0.5, 1), half green
    // then (0.25, 0.75, 0.5), and half red (0.625, 0.375, 0.25).
    EXPECT_TRUE(Shows(Middle, {0.625f, 0.375f, 0.25f}));
}

TEST_F(Render, CopiesOfAMaterialShareADrawCallAndStillShadowsAreReused) {
    const MaterialPtr lit = Material::Make("lit");
    MeshRenderer& first = AddCard(Vec3(0), lit, Red);
    for (float x = 1; x < 50; ++x)
        AddCard({x, 0, 0}, lit, Green).OwnMaterial()->SetFloat("_METALNESS", x / 50);

    // One call draws all 50 cards despite their different colours and metalness, and one their
    // shadows. The second draw needs no new shadows, until a card moves.
    EXPECT_EQ(display.Draw(), 2);
    EXPECT_EQ(display.Draw(), 1);
    first.Object().SetPosition({0, 1, 0});
    EXPECT_EQ(display.Draw(), 2);
    EXPECT_EQ(lit->GetColor("_Color"), White);
}

TEST_F(Render, AShadowFollowsItsCaster) {
    // Light falls one unit forward for each unit down, so a caster at (0, 2, -2) throws its shadow
    // on the origin without hiding it from the camera.
    SceneObject::Create("Sun").Add<Sunlight>().lighting.direction = {0, -1, 1};
    const MaterialPtr lit = Material::Make("lit");
    AddCard(Vec3(0), lit, White.Shaded(0.6f)).Object().SetLocalScale(10);
    const float sunny = Seen(Vec3(0)).r;

    MeshRenderer& caster = AddCard({0, 2, -2}, lit, Red);
    EXPECT_LT(Seen(Vec3(0)).r, sunny - 0.1f);
    caster.Object().SetPosition({2, 2, -2});
    EXPECT_FLOAT_EQ(Seen(Vec3(0)).r, sunny);
}

TEST_F(Render, OverlaysAndRenderersAmongThemKeepTheirSortingOrder) {
    AddSheet(30, Green).clip = Rect{Vec2(0), Vec2(200)};
    AddSheet(10, Blue);
    AddCard({0, 0, -1}, unlit, White);
    MeshRenderer& raised = AddCard(Vec3(0), unlit, Red);
    // Cards without a sorting layer lie under the overlays, however near they are.
    EXPECT_TRUE(Shows(Middle, Blue));

    raised.SetSortingLayerName("UI");
    raised.SetSortingOrder(20);
    // With order 20 the card lies between the sheets: over the blue one at 10 and under the green
    // one at 30, which covers just its clipped corner.
    EXPECT_TRUE(Shows(Middle, Red));
    EXPECT_TRUE(Shows(Vec2(100), Green));
    EXPECT_TRUE(Shows(Vec2(300), Blue));
    raised.SetSortingOrder(5);
    EXPECT_TRUE(Shows(Middle, Blue));
}

TEST_F(Render, APictureIsUprightPremultipliedAndPaintedAgainWhenInvalidated) {
    std::string fill = "#f00";
    const auto paint = [&] {
        // The rectangle fills the upper half of the view box at half opacity. An upside-down
        // picture would swap the two points checked below.
        return *RasteriseSvg(fmt::format(R"(<svg viewBox="0 0 10 40"><rect width="10" height="20" fill="{}" )"
                                         R"(opacity="0.5"/></svg>)",
                                         fill),
                             {30, 20});
    };
    AddSheet(0, Blue);
    const TexturePtr texture = AddSheet(1, White).texture = Texture::Painted(Vec2(1), paint);

    EXPECT_TRUE(Shows(Vec2(1000, 2000), {0.5f, 0, 0.5f}));
    EXPECT_TRUE(Shows(Vec2(1000, 400), Blue));
    // The painter holds this string by reference, so painting again after Invalidate picks up the
    // new colour.
    fill = "#0f0";
    texture->Invalidate();
    EXPECT_TRUE(Shows(Vec2(1000, 2000), {0, 0.5f, 0.5f}));
}

TEST_F(Render, OnlyAnOpaqueSheetSparesWhatLiesUnderIt) {
    AddCard(Vec3(0), unlit, Red);
    AddSheet(0, Blue.WithAlpha(0.5f));
    Sheet& top = AddSheet(1, Blue);
    // The top sheet covers the whole screen, so its own call is the only one needed.
    EXPECT_EQ(display.Draw(), 1);

    top.color = Blue.WithAlpha(0.5f);
    // Two half-opaque blues over red: first (0.5, 0, 0.5), then (0.25, 0, 0.75).
    EXPECT_TRUE(Shows(Vec3(0), {0.25f, 0, 0.75f}));
    top.color = Blue;
    // The sheet's colour is opaque but its texture is fully transparent, so what lies under it
    // must be drawn again.
    top.texture = Texture::Painted(Vec2(1), [] { return Bitmap{1, 1, {0, 0, 0, 0}}; });
    display.Draw();
    EXPECT_TRUE(Shows(Vec3(0), {0.5f, 0, 0.5f}));
}

TEST_F(Render, AParticleFliesOnWhereverItsSystemGoes) {
    auto& system =
        SceneObject::Create("Sparks").Add<ParticleSystem>(ParticleSettings{.burst = 1,
                                                                           .direction = axis::Right,
                                                                           .spread = 0,
                                                                           .speed{2},
                                                                           .lifetime{2},
                                                                           .colors{Red},
                                                                           .acceleration{0, -6, 0}});
    system.Play();
    // Moves the system after the burst. The particle keeps to its own path from the origin: after
    // 1 second x = 2 * 1 = 2 and y = -6 / 2 = -3.
    system.Object().SetPosition({0, 50, 0});
    sim.RunSeconds(1);
    EXPECT_TRUE(Shows(Vec3(2, -3, 0), Red));
}

TEST_F(Render, MissingContentIsFatal) {
    EXPECT_THROW(Texture::Load("no_such_picture"), FatalError);
    EXPECT_FALSE(SvgSize(R"(<svg width="10" height="10"><rect)"));
    // Making the material and its copy goes through; the unknown shader comes out at the first
    // draw.
    AddCard(Vec3(0), Material::Make("no_such_shader"), Red);
    EXPECT_THROW(display.Draw(), FatalError);
}

}  // namespace
}  // namespace zb
