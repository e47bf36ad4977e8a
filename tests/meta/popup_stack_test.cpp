/*
 * Checks how stacked popups cover, restore and close one another, with the real controller driving
 * two recording popups and the purchase results. Enter starts the game, registers Build for both
 * scene names and loads one of them, which fills the handles that the tests use. The tests then
 * open popups by type, let simulated time pass and compare the open types, the tint and what
 * shows.
 */
#include <gmock/gmock.h>

#include "app/launch.h"
#include "foundation/scene_flow/scene_handler.h"
#include "meta/popups/popup_controller.h"
#include "platform/debug_panel/debug_panel.h"
#include "platform/scene/object_template.h"
#include "platform/scene/scenes.h"
#include "playtest/screen_reader.h"
#include "scenes/kit/kit.h"
#include "scenes/popups/purchase_result_popups.h"
#include "support/engine_test.h"

namespace zb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RecordingPopup final : public BasePopup {
public:
    std::vector<int> preparedWith;

    void Prepare(const OpenParameters& parameters) override {
        // The object has to be active before it is prepared; a controller that prepares first and
        // activates later fails here.
        EXPECT_TRUE(IsActiveAndEnabled());
        // An opening without a streak count is noted as -1, so the list tells how often the popup
        // was prepared as well as with what.
        preparedWith.push_back(parameters.Find<int>("streakCount").value_or(-1));
    }
};

/// The real controller and purchase results, in a scene that holds nothing else.
class PopupStack : public EngineTest {
protected:
    void Enter(SceneType scene) {
        LaunchGame("");
        // Both names lead to the same bare scene, and they must be registered before LoadScene
        // asks for one of them.
        Scenes::Register("Menu", [this] { Build(); });
        Scenes::Register("Gameplay", [this] { Build(); });
        SceneHandler::LoadScene(scene, true);
        sim.RunFrames(5);
    }

    void Build() {
        auto& layer = Canvas::Create("Popups", 0);
        popups = layer.Object().Add<PopupController>();
        popups->tint = kit::Hidden(kit::Tint(layer));
        // The controller and the test hold the same popup: the controller opens it, and the test
        // reads its recordings through the typed handle.
        popups->egoPopup = offer = kit::Popup<RecordingPopup>(layer, "Offer");
        popups->shopPopup = shop = kit::Popup<RecordingPopup>(layer, "Shop");
        BuildPurchaseResultPopups(*popups, layer);
    }

    int TintIn255ths() const {
        // An inactive tint counts as 0 whatever alpha its image still has. Rounding lets the tests
        // compare whole numbers: an alpha of 0.96 gives 244.8 and so 245.
        return popups->tint->IsActive() ? RoundToInt(popups->tint->Get<Image>().Alpha() * 255) : 0;
    }

    Handle<PopupController> popups;
    Handle<RecordingPopup> offer, shop;
};

TEST_F(PopupStack, CoveredPopupsComeBackAsTheyWereWithTheirOwnTint) {
    Enter(SceneType::Gameplay);
    popups->Open(PopupType::Ego, {{"streakCount", 2}});
    popups->Open(PopupType::Shop);
    popups->Open(PopupType::PurchaseSuccess);
    sim.RunSeconds(0.5);
    EXPECT_FALSE(offer->Object().IsActive() || shop->Object().IsActive());
    // The tint belongs to the popup on top: 255 for the purchase result, then 245 once the shop is
    // back and 223 for the offer at the bottom.
    EXPECT_EQ(TintIn255ths(), 255);

    playtest::TapElement(sim, "Continue");
    EXPECT_THAT(popups->OpenTypes(), ElementsAre(PopupType::Ego, PopupType::Shop));
    EXPECT_TRUE(shop->Object().IsActive());
    EXPECT_EQ(TintIn255ths(), 245);

    shop->Close();
    // No frame has run since the close, so the tint must change at once, while the returning offer
    // starts at a scale of 0.9 and grows to 1 within 0.15 s.
    EXPECT_EQ(TintIn255ths(), 223);
    EXPECT_FLOAT_EQ(offer->Object().LocalScale().x, 0.9f);
    sim.RunSeconds(0.15);
    EXPECT_FLOAT_EQ(offer->Object().LocalScale().x, 1);
    // One entry each: coming back from under another popup must not prepare a popup again, or it
    // would lose its streak count of 2.
    EXPECT_THAT(offer->preparedWith, ElementsAre(2));
    EXPECT_THAT(shop->preparedWith, ElementsAre(-1));
}

TEST_F(PopupStack, ClosingTakesEverythingAboveAlongAndAStrangerEmptiesTheStack) {
    Enter(SceneType::Menu);
    for (const auto type : {PopupType::Ego, PopupType::Shop, PopupType::PurchaseFailed}) popups->Open(type);
    EXPECT_EQ(TintIn255ths(), 245);

    // The shop lies in the middle of the stack, so closing it also closes the failure message
    // above it and leaves the offer.
    shop->Close();
    EXPECT_THAT(popups->OpenTypes(), ElementsAre(PopupType::Ego));
    EXPECT_FALSE(popups->purchaseFailedPopup->Object().IsActive());

    popups->Open(PopupType::PurchaseCancelled);
    // The shop is no longer in the stack here. Closing it clears everything, the offer at the
    // bottom included.
    shop->Close();
    EXPECT_THAT(popups->OpenTypes(), IsEmpty());
    EXPECT_THAT(playtest::VisibleTexts(), IsEmpty());
    EXPECT_EQ(TintIn255ths(), 0);
}

TEST_F(PopupStack, AReopenedMessageClosesOnlyItself) {
    Enter(SceneType::Menu);
    popups->Open(PopupType::Shop);
    // Three rounds over both ways to close. If the close of an earlier round still took effect, a
    // later round would take the shop along with the message.
    for (const char* button : {"Continue", "CloseButton", "Continue"}) {
        popups->Open(PopupType::PurchaseFailed);
        sim.RunSeconds(0.3);
        playtest::TapElement(sim, button);
        EXPECT_THAT(popups->OpenTypes(), ElementsAre(PopupType::Shop));
    }
}

TEST_F(PopupStack, BlocksTheLevelUntilTwoFramesAfterClosingAndUnderTheDebugPanel) {
    Enter(SceneType::Gameplay);
    EXPECT_FALSE(popups->AreThereOpenPopups());
    popups->Open(PopupType::Shop);
    sim.RunFrames(5);
    shop->Close();
    // Still blocked right after the close and one frame later, free after the second frame.
    for (const bool blocked : {true, true, false}) {
        EXPECT_EQ(popups->AreThereOpenPopups(), blocked);
        sim.RunFrames();
    }
    DebugPanel::SetVisible(true);
    EXPECT_TRUE(popups->AreThereOpenPopups());
}

TEST_F(PopupStack, APopupThatIsNotThereLeavesTheOpenOneShowing) {
    Enter(SceneType::Menu);
    popups->Open(PopupType::Shop);
    // Build gave the controller no popup for Win. A failed opening must not leave the shop hidden
    // as if it had been covered.
    EXPECT_ANY_THROW(popups->Open(PopupType::Win));
    EXPECT_ANY_THROW(popups->Open(static_cast<PopupType>(11)));
    EXPECT_TRUE(shop->Object().IsActive());
}

}  // namespace
}  // namespace zb
