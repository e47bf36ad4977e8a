/*
 * Builds small canvases in code and checks what the playtest helpers report of them. One test adds
 * to a single scene and rereads its texts; the other taps a button deep in a scrolling list, then
 * covers it. Later expectations in each rest on what earlier steps left in the scene.
 */
#include "playtest/screen_reader.h"

#include <gmock/gmock.h>

#include "platform/ui/canvas.h"
#include "platform/ui/scroll_view.h"
#include "scenes/kit/kit.h"
#include "support/engine_test.h"

namespace zb {
namespace {

using ScreenReader = EngineTest;

TEST_F(ScreenReader, ReadsOnlyWhatCanBeSeenFromBackToFront) {
    const auto text = [](kit::Node parent, const char* words, kit::Place place = {}) -> SceneObject& {
        return kit::Text(parent, words, {}, {400, 100}, place).Object();
    };
    // Front is created first but has the higher order, 2 against 1, so the expected list follows
    // the order and not the creation. The tags are left out of the text.
    text(Canvas::Create("Front", 2), "<u>front</u>");
    auto& back = Canvas::Create("Back", 1);
    text(back, "back");
    text(back, "hidden").SetActive(false);
    text(back, "shrunk").SetLocalScale(0);
    text(back, "faded").Add<FadeGroup>().alpha = 0;
    text(back, "above the screen", kit::Top(-100));

    EXPECT_THAT(playtest::VisibleTexts(), testing::ElementsAre("back", "front"));

    // Same order as Back but made later, so it lies over Back and still under Front.
    auto& covers = Canvas::Create("Covers", 1);
    kit::Tint(covers, kit::Night.WithAlpha(0.9f));
    kit::Panel(covers, "", {600, 600}, kit::Hue::Blue, kit::At(300, 0));
    EXPECT_THAT(playtest::VisibleTexts(), testing::ElementsAre("back", "front"))
        << "dimmed, and half covered";
    kit::Backdrop(covers, "screens/loading");
    EXPECT_THAT(playtest::VisibleTexts(), testing::ElementsAre("front"));
}

TEST_F(ScreenReader, ScrollsToAButtonButRefusesOneThatIsCoveredOrMissing) {
    auto& screen = Canvas::Create("Screen", 0);
    auto& list = kit::Group(screen, "List", Vec2(600)).Object().Add<ScrollView>();
    list.Object().Add<RectClip>();
    // The rows are 5000 high in a list of 600 and the button sits near their foot, so it is out of
    // reach until TapElement scrolls to it.
    list.content = kit::Group(list, "Rows", {600, 5000}, kit::Top(0));
    list.content->SetPivot({0.5f, 1});
    int clicks = 0;
    VuskButton& button = kit::Button(list.content, "Buy", kit::Bottom(200)).button;
    button.audioTypeOnClick = AudioType::None;
    button.OnClick.Add([&] { ++clicks; });
    EXPECT_TRUE(playtest::ReachableHandlerPoints().empty());

    playtest::TapElement(sim, "Buy");
    playtest::TapElement(sim, "BuyButton");
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(playtest::ReachableHandlerPoints().size(), 1u);

    kit::Tint(screen);
    EXPECT_THROW(playtest::TapElement(sim, "Buy"), std::runtime_error);
    EXPECT_THROW(playtest::TapElement(sim, "Sell"), std::runtime_error);
    EXPECT_TRUE(playtest::ReachableHandlerPoints().empty());
}

}  // namespace
}  // namespace zb
