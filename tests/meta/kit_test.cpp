/*
 * Builds single pieces of the interface kit on a bare canvas and checks them by their geometry or
 * their visible texts. Pieces are created inside a BuildScope where the finished state matters,
 * and the scope is closed before the simulation runs on.
 */
#include "scenes/kit/kit.h"

#include <gmock/gmock.h>

#include "app/launch.h"
#include "foundation/inventory/inventory_helper.h"
#include "foundation/inventory/timed_inventory_helper.h"
#include "foundation/lives/life_helper.h"
#include "platform/scene/object_template.h"
#include "playtest/screen_reader.h"
#include "support/engine_test.h"

namespace zb {
namespace {

using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;
using testing::UnorderedElementsAre;

class Kit : public EngineTest {
protected:
    // Initialised after the base class, so the engine is already up when the canvas is made.
    Canvas& screen = Canvas::Create("Canvas", 0);
};

TEST_F(Kit, NeighboursKeepTheirGapWhateverTheSiblingIsAnchoredTo) {
    auto& parent = kit::Group(screen, "Parent", {800, 1000}, kit::Top(700));
    const auto first = kit::Button(parent, "First", kit::TopLeft(300, 200));
    const Rect around = kit::Node(first).GetRect().ScreenRect();

    const Rect below = kit::Group(parent, "Below", {100, 60}, kit::Below(first, 25)).ScreenRect();
    // Screen y grows upwards, so the gap runs from the lower edge of the button down to the upper
    // edge of the group.
    EXPECT_FLOAT_EQ(around.min.y - below.max.y, 25);
    EXPECT_FLOAT_EQ(below.Center().x, around.Center().x);
    const Rect right = kit::Group(parent, "Right", {100, 60}, kit::RightOf(first, 10)).ScreenRect();
    EXPECT_FLOAT_EQ(right.min.x - around.max.x, 10);
}

TEST_F(Kit, AHeadlineEndsUpWholeAndArchedAfterARuleChangesItsText) {
    Handle<Label> headline;
    {
        BuildScope building;
        headline = kit::Headline(screen, "", kit::Outlined(90), {500, 200});
    }
    headline->SetText("HHHHHHH");
    sim.RunSeconds(1);
    const auto& quads = headline->Quads();
    // Of seven equal letters, index 3 is the middle one. It must stand more than 10 higher than
    // the first.
    EXPECT_GT(quads[3][1].y, quads[0][1].y + 10);
    // Equal letters must have equal edges, so the last one is neither cut nor squeezed.
    EXPECT_NEAR(glm::distance(quads[6][0], quads[6][1]), glm::distance(quads[0][0], quads[0][1]), 0.01);
}

TEST_F(Kit, CountersFollowCoinsLivesAndUnlimitedTime) {
    LaunchGame("");
    sim.RunFrames(2);
    {
        BuildScope building;
        kit::CoinCounter(screen, kit::Top(200));
        kit::LifeCounter(screen, kit::Top(400));
    }
    InventoryHelper::AddAmount({InventoryItemType::Coin, 77}, false, InventoryEarnSource::None);
    const std::string coins = std::to_string(InventoryHelper::GetAmount(InventoryItemType::Coin));
    sim.RunFrames();
    EXPECT_THAT(playtest::VisibleTexts(), UnorderedElementsAre(coins, "5", "FULL"));

    ServiceLocator::Get<LifeHelper>().LoseLife();
    sim.RunSeconds(3);
    // Three seconds after the loss, the countdown to the next life is just below 30 minutes. With
    // a life missing, there is also one spot that can be pressed.
    EXPECT_THAT(playtest::VisibleTexts(), UnorderedElementsAre(coins, "4", StartsWith("29:")));
    EXPECT_THAT(playtest::ReachableHandlerPoints(), SizeIs(1));

    TimedInventoryHelper::AddTimeForTest({TimedInventoryItemType::UnlimitedLife, 600});
    sim.RunSeconds(3);
    // 600 seconds less the 3 that have run leaves 9:57. The number of lives must be gone, as the
    // match allows no further text.
    EXPECT_THAT(playtest::VisibleTexts(), UnorderedElementsAre(coins, testing::HasSubstr("9:5")));
    EXPECT_THAT(playtest::ReachableHandlerPoints(), IsEmpty());
}

}  // namespace
}  // namespace zb
