/*
 * Drives the user interface through a simulated engine: the tests build small trees of rectangles,
 * send touches at screen points or draw, then compare geometry, vertices or recorded pointer
 * calls. Listeners append to one list in the fixture, so the order of its entries shows which
 * object was reached and in what sequence. Stacked children get frames to be laid out before they
 * are measured or touched. Positions are mostly offsets from the screen's middle, with y growing
 * upwards.
 */
#include <gmock/gmock.h>

#include "platform/input/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/stack_layout.h"
#include "support/engine_test.h"

namespace zb {
namespace {

using testing::ElementsAre;
using Notices = std::vector<std::string>;

constexpr Vec2 Middle{Screen::Width / 2, Screen::Height / 2};

class Listener final : public Component, public PointerHandler {
public:
    explicit Listener(Notices& notices) : _notices(notices) {}

    void OnPointerDown(const PointerEvent&) override { _notices.push_back(Object().Name() + " down"); }
    void OnPointerUp(const PointerEvent&) override { _notices.push_back(Object().Name() + " up"); }
    void OnPointerClick(const PointerEvent&) override { _notices.push_back(Object().Name() + " click"); }

private:
    Notices& _notices;
};

class Interface : public EngineTest {
protected:
    // Such an object can be hit but has no handler of its own, which is what the shield and the
    // ornament below rely on.
    static SceneObject& Target(SceneObject& parent, std::string name, Vec2 size, Vec2 position = Vec2(0)) {
        auto& object = AnchoredRect::Create(parent, std::move(name), size, position).Object();
        object.Add<Image>().catchesPointer = true;
        return object;
    }

    SceneObject& Button(SceneObject& parent, std::string name, Vec2 size, Vec2 position = Vec2(0)) {
        auto& object = Target(parent, std::move(name), size, position);
        object.Add<Listener>(notices);
        return object;
    }

    /// Shows 600 units of ten rows that are 200 high, in the middle of the screen.
    ScrollView& List() {
        auto& view = Target(screen, "List", Vec2(600)).Add<ScrollView>();
        view.Object().Add<RectClip>();
        view.content = AnchoredRect::Create(view.Object(), "Rows");
        // Pinning the content by its top edge makes an anchored y of 0 show row 0, and a larger y
        // scroll further down. The rows add up to 2000, which leaves 2000 - 600 = 1400 of travel.
        view.content->SetAnchor({0.5f, 1});
        view.content->SetPivot({0.5f, 1});
        view.content->Object().Add<StackLayout>(StackLayout::Direction::Down);
        for (int i = 0; i < 10; ++i) Button(view.content->Object(), std::to_string(i), {600, 200});
        sim.RunFrames();
        return view;
    }

    // Empties the list as it hands it over, so that an expectation sees just the calls made since
    // the previous one.
    Notices TakeNotices() { return std::exchange(notices, {}); }

    // Has to be declared before the member below, which is initialised from it.
    Canvas& canvas = Canvas::Create("Screen", 0);
    SceneObject& screen = canvas.Object();
    Notices notices;
};

TEST_F(Interface, AnchoredRectanglesFollowAResizedAncestor) {
    auto& panel = AnchoredRect::Create(screen, "Panel", {400, 200});
    auto& inside = AnchoredRect::CreateStretched(panel.Object(), "Inside");
    inside.SetExtraSize({-20, -20});
    auto& corner = AnchoredRect::Create(inside.Object(), "Corner", {50, 30}, {-5, -5});
    corner.SetAnchor({1, 1});
    corner.SetPivot({1, 1});

    panel.SetPivot({0, 0});
    panel.SetExtraSize({300, 600});

    EXPECT_EQ(corner.AnchoredPosition(), Vec2(-5, -5));
    // With its pivot in the lower left corner the panel spans (0, 0) to (300, 600) from the
    // middle. The inset takes 10 off each side, so the inner corner is at (290, 590). Another 5
    // inwards gives (285, 585), and the size of 50 by 30 gives (235, 555).
    EXPECT_EQ(corner.ScreenRect(), (Rect{Middle + Vec2(235, 555), Middle + Vec2(285, 585)}));
}

TEST_F(Interface, TheTopmostTargetTakesATapAndPassesItToItsNearestHandler) {
    auto& front = Button(Canvas::Create("Front", 5).Object(), "front", Vec2(200));
    Button(screen, "back", Vec2(600));
    // The ornament lies outside its parent's rectangle but over "back". It has no handler, so the
    // tap climbs to its parent instead of falling through to what is behind.
    Target(Button(screen, "later", Vec2(100), {200, 0}), "ornament", Vec2(100), {0, 150});
    // Neither the shield nor its ancestors handle the pointer, yet it still keeps the tap from
    // "back".
    Target(screen, "shield", Vec2(100), {-200, 0});

    sim.Tap(Middle);
    EXPECT_THAT(TakeNotices(), ElementsAre("front down", "front up", "front click"));
    sim.Tap(Middle + Vec2(200, 150));
    EXPECT_THAT(TakeNotices(), ElementsAre("later down", "later up", "later click"));
    sim.Tap(Middle + Vec2(-200, 0));
    EXPECT_THAT(TakeNotices(), ElementsAre());

    // A target scaled to nothing can no longer be hit, which uncovers the button behind it.
    front.SetLocalScale(0);
    sim.Tap(Middle);
    EXPECT_THAT(TakeNotices(), ElementsAre("back down", "back up", "back click"));
}

TEST_F(Interface, APressIsNoClickIfTheFingerLeavesOrTheButtonGoes) {
    auto& button = Button(screen, "a", Vec2(200));
    Button(screen, "b", Vec2(200), {300, 0});

    sim.Press(Middle);
    sim.Release(Middle + Vec2(300, 0));
    // The release goes to the object that was pressed, not to "b" under the finger.
    EXPECT_THAT(TakeNotices(), ElementsAre("a down", "a up"));

    sim.Press(Middle);
    button.Destroy();
    sim.RunFrames();
    sim.Release(Middle);
    EXPECT_THAT(TakeNotices(), ElementsAre("a down"));
}

TEST_F(Interface, ADragScrollsInsteadOfClickingThenGlidesAndSettlesAtTheEnd) {
    auto& list = List();
    // The middle of the screen lies in row 1, which spans 100 above to 100 below it. The finger
    // travels 600 in steps of 100 and the content follows for 500 of them.
    for (float y = 0; y <= 600; y += 100) sim.Press(Middle + Vec2(0, y));
    EXPECT_FLOAT_EQ(list.content->AnchoredPosition().y, 500);
    sim.Release(Middle);
    EXPECT_THAT(TakeNotices(), ElementsAre("1 down", "1 up"));

    sim.RunSeconds(3);
    // The glide has to stop at the end of the travel, 2000 - 600 = 1400, and not beyond.
    EXPECT_NEAR(list.content->AnchoredPosition().y, 1400, 0.1);
}

TEST_F(Interface, AClippedRowCanOnlyBeTappedOnceRevealed) {
    auto& list = List();
    // Row 4 covers 800 to 1000 below the content's top, while the clip shows 0 to 600.
    auto& row = screen.FindChild("4")->Get<AnchoredRect>();
    sim.Tap(row.ScreenRect().Center());
    EXPECT_THAT(TakeNotices(), ElementsAre());

    list.Reveal(row);
    // Revealing moves the row just far enough to sit at the lower edge, where its centre is 300 -
    // 500 = -200 from the middle.
    sim.Tap(Middle - Vec2(0, 200));
    EXPECT_THAT(TakeNotices(), ElementsAre("4 down", "4 up", "4 click"));
}

TEST_F(Interface, AStackClosesTheGapOfAHiddenChild) {
    auto& row = AnchoredRect::Create(screen, "Row", {0, 100});
    row.Object().Add<StackLayout>(StackLayout::Direction::Right, 10).padding = {.left = 30};
    Target(row.Object(), "first", Vec2(100));
    Target(row.Object(), "hidden", Vec2(100)).SetActive(false);
    auto& last = Target(row.Object(), "last", Vec2(60));
    sim.RunFrames();

    // The width is 30 + 100 + 10 + 60 = 200: the hidden child adds neither its size nor a second
    // gap. The last child's centre is then at 170 from the left, 70 right of the row's centre.
    EXPECT_EQ(row.Size(), Vec2(200, 100));
    EXPECT_EQ(last.LocalPosition(), Vec3(70, 0, 0));
}

TEST_F(Interface, AFilledSlicedImageKeepsItsBorderAndFadesWithItsGroups) {
    const Sprite sprite{Texture::Painted(Vec2(100), [] { return Bitmap{}; }), {.left = 20, .right = 20}};
    auto& bar = AnchoredRect::Create(screen, "Bar", {440, 100}).Object();
    bar.Add<Image>(sprite).SetFillAmount(0.5f);
    bar.Add<FadeGroup>().alpha = 0.5f;
    screen.Add<FadeGroup>().alpha = 0.5f;

    DrawList list;
    canvas.DrawOverlay(list);

    const auto& vertices = list.Vertices();
    // Two quads: the left border and the filled part of the centre. The right border lies beyond
    // the fill and is not drawn.
    ASSERT_EQ(vertices.size(), 8u);
    EXPECT_EQ(vertices[2].position, Middle + Vec2(-200, 50));
    EXPECT_EQ(vertices[2].uv, Vec2(0.2f, 0));
    // The bar reaches from -220 to 220 and its centre slice from -200 to 200. Half the fill ends
    // at 0, midway through that slice, so u is midway between 0.2 and 0.8.
    EXPECT_EQ(vertices[7].position, Middle + Vec2(0, -50));
    EXPECT_FLOAT_EQ(vertices[7].uv.x, 0.5f);
    // Both groups apply, the image's own and its ancestor's: 0.5 * 0.5.
    EXPECT_EQ(vertices[7].color.a, 0.25f);
}

}  // namespace
}  // namespace zb
