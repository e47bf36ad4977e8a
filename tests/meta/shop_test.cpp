/*
 * Buys through the shop page, the shop popup, the no-ads popup and the offer after a lost level,
 * and checks what is shown, credited and reported. Buy taps a product's button and answers the
 * store sheet, which leaves a result popup open that Dismiss takes away. Coins and rockets are
 * then read from the save data, and the place a purchase came from is read from the last
 * purchase_start event. Bundles show only after they are switched on by configuration, at a level
 * past the rocket's.
 */
#include "app/launch.h"
#include "foundation/inventory/timed_inventory_helper.h"
#include "game_loop_fixture.h"
#include "meta/menu/menu_controller.h"
#include "meta/popups/popup_controller.h"
#include "meta/shop/bundle3_item.h"
#include "meta/shop/coin_only_shop_item.h"
#include "meta/shop/purchased_goods_picture.h"
#include "platform/render/texture.h"
#include "platform/text/label.h"
#include "platform/ui/anchored_rect.h"
#include "platform/ui/image.h"
#include "services/store/iap_library.h"
#include "services/store/iap_manager.h"
#include "support/recorded.h"

namespace zb {
namespace {

using testing::ElementsAre;

class Shop : public GameLoopTest {
protected:
    void LaunchWithBundles(int level) {
        LaunchToMenu(level);
        Configure("bundles_enabled", "true");
    }
    void Buy(IAPItemType type, const std::string& answer = "Confirm purchase") {
        // A button is found by Buy followed by the name of its type, so renaming either one breaks
        // these tests. The first wait lets the store sheet appear, the second lets the purchase
        // finish.
        Play("tap Buy" + ToString(type) + "\n wait 1\n tap " + answer + "\n wait 2");
    }
    void Dismiss() { Play("tap Continue\n wait 0.6"); }

    static std::string LastPurchaseSource() {
        const auto purchases = Sent("purchase_start");
        // An event with an empty source is a valid result, so a missing event gets a text of its
        // own.
        return purchases.empty() ? "no purchase" : purchases.back().at("source").get<std::string>();
    }
};

TEST(ShopAmounts, ChooseThePileAndGroupTheirDigits) {
    using enum BundleContentItemType;
    // The amounts stand on both sides of each threshold: 5999 still gets the first pile and 6000
    // the second.
    const std::pair<int, BundleContentItemType> piles[] = {{5999, Coin1},  {6000, Coin2},  {8999, Coin2},
                                                           {9000, Coin3},  {14999, Coin3}, {15000, Coin4},
                                                           {19999, Coin4}, {20000, Coin5}};
    for (const auto& [amount, pile] : piles)
        EXPECT_EQ(BundleContentHelper::CoinAmountToType(amount), pile) << amount;

    // Groups of three are counted from the right. The minus sign is not a digit, so -100 must not
    // become -.100.
    const std::pair<int, std::string> texts[] = {
        {999, "999"}, {1000, "1.000"}, {100000, "100.000"}, {1234567, "1.234.567"}, {-100, "-100"}};
    for (const auto& [amount, text] : texts) EXPECT_EQ(CoinOnlyShopItem::FormatAmount(amount), text);
}

TEST_F(Shop, ShowsBundlesAndHeadersOnlyWhenSwitchedOnAndPastTheRocketLevel) {
    LaunchToMenu(2);
    // Both conditions are needed: the switch alone fails at level 23 and the level alone fails at
    // 24. The last case follows one that shows bundles, so they must also disappear again without
    // a new launch.
    const std::tuple<std::string, int, bool> cases[] = {
        {"false", 24, false}, {"true", 24, true}, {"true", 23, false}};
    for (const auto& [enabled, level, bundles] : cases) {
        SCOPED_TRACE(enabled + " at level " + std::to_string(level));
        Configure("bundles_enabled", enabled);
        SaveData::SetLevel(level);
        // Runs twice for each case, as the menu's page and the popup are separate views that must
        // agree.
        const auto check = [expected = bundles] {
            for (const char* text : {"Bundles", "Coins", "Large Bundle"})
                EXPECT_EQ(Shows(text), expected) << text;
            // The coin packs are sold in every case; only the bundles and the headers come and go.
            EXPECT_TRUE(Shows("100.000"));
            EXPECT_FALSE(Shows("Special Offer"));
        };
        Play("tap ShopTab\n wait 0.6");
        check();
        Play("tap HomeTab");
        ServiceLocator::Get<PopupController>().Open(PopupType::Shop);
        sim.RunSeconds(0.6);
        check();
        Play("tap CloseButton");
    }
}

TEST_F(Shop, EveryButtonOfThePageSellsItsOwnProduct) {
    using enum IAPItemType;
    LaunchWithBundles(24);
    Play("tap ShopTab\n wait 0.6");
    const std::tuple<IAPItemType, int, int> goods[] = {
        {Coin1, 1000, 0},   {Coin2, 5000, 0},   {Coin3, 10000, 0},   {Coin4, 25000, 0},   {Coin5, 50000, 0},
        {Coin6, 100000, 0}, {Bundle1, 5000, 3}, {Bundle2, 10000, 6}, {Bundle3, 25000, 12}};
    for (const auto& [type, coins, rockets] : goods) {
        SCOPED_TRACE(ToString(type));
        // Emptied before each purchase, so that the balances afterwards are exactly what this
        // product gave.
        SaveData::SetCoins(0);
        SaveData::SetPrelevelRocket(0);
        Buy(type);
        EXPECT_EQ(OpenPopups(), Popups{PopupType::PurchaseSuccess});
        EXPECT_EQ(SaveData::Coins(), coins);
        EXPECT_EQ(SaveData::PrelevelRocket(), rockets);
        Dismiss();
    }
    // The unlimited time of the three bundles adds up to 31 hours. The 30 s of tolerance cover
    // what ran off while the test went on buying.
    EXPECT_NEAR(TimedInventoryHelper::GetTime(TimedInventoryItemType::UnlimitedLife), 31 * 3600, 30);
    EXPECT_EQ(LastPurchaseSource(), "shop_page");

    // Every purchase has prepared the bundles again.
    const auto& bundle = Scenes::FindObject("ShopPage")->FindChild("Bundle2")->Get<Bundle3Item>();
    std::vector<std::string> amounts;
    // Collects all contents of each slot, coins first. If preparing again left the old contents in
    // place, the list would be longer than three.
    for (const auto& slot : {bundle.coinSlotTransform, bundle.item1Transform, bundle.item2Transform})
        for (const auto* content : slot->Object().FindAllInChildren<BundleContentItem>())
            amounts.push_back(content->itemAmountText->PlainText());
    EXPECT_THAT(amounts, ElementsAre("10.000", "x6", "6h"));
}

TEST_F(Shop, TheStoreSheetWritesTheCoinsAsTheirCardDoesAndTheThanksShowWhatWasBought) {
    using enum IAPItemType;
    LaunchWithBundles(24);
    Play("tap ShopTab\n wait 0.6");
    const std::pair<IAPItemType, const char*> goods[] = {
        {Coin1, "shop/coins_1"},    {Coin4, "shop/coins_4"},    {Coin6, "shop/coins_6"},
        {Bundle1, "shop/bundle_2"}, {Bundle3, "shop/bundle_4"}, {NoAds, "icons/no_ads"}};
    for (const auto& [type, picture] : goods) {
        SCOPED_TRACE(ToString(type));
        const auto& payload = IAPLibrary::GetDataByIAPItemType(type)->Payload;
        // No ads is not bought from the page here, so its own popup has to be opened before its
        // button can be tapped.
        if (type == NoAds) {
            ServiceLocator::Get<PopupController>().Open(PopupType::NoAds);
            sim.RunSeconds(0.5);
        }
        Play("tap Buy" + ToString(type) + "\n wait 1");
        const std::string coins =
            payload.empty() ? "No more ads" : CoinOnlyShopItem::FormatAmount(payload[0].Amount()) + " coins";
        EXPECT_THAT(playtest::VisibleTexts(), testing::Contains(testing::StartsWith(coins)));

        Play("tap Confirm purchase\n wait 2");
        const Popups thanks{PopupType::PurchaseSuccess};
        ASSERT_EQ(OpenPopups(), thanks);
        // With no picture showing, at(0) throws and ends the test instead of reading past the end.
        const auto& shown = *Scenes::FindAll<PurchasedGoodsPicture>().at(0)->picture;
        EXPECT_EQ(shown.GetSprite().texture, Texture::Load(picture));
        Dismiss();
    }
}

TEST_F(Shop, ThePopupOutlastsItsPurchasesAndCreditsThemToItsOpener) {
    LaunchToMenu(2);
    auto& popups = ServiceLocator::Get<PopupController>();
    // The opener hands its source to the popup, and the purchases made there must report it,
    // whatever their outcome.
    popups.Open(PopupType::Shop, {{"source", IAPSource::MoreLivesShop}});
    sim.RunSeconds(0.6);
    const std::pair<std::string, PopupType> outcomes[] = {{"Confirm purchase", PopupType::PurchaseSuccess},
                                                          {"Cancel purchase", PopupType::PurchaseCancelled},
                                                          {"Decline payment", PopupType::PurchaseFailed}};
    for (const auto& [answer, result] : outcomes) {
        Buy(IAPItemType::Coin1, answer);
        // The shop stays open beneath each result, so the next round can buy without opening it
        // again.
        EXPECT_EQ(OpenPopups(), (Popups{PopupType::Shop, result}));
        EXPECT_EQ(LastPurchaseSource(), "more_lives_shop");
        Dismiss();
    }
    // Only the confirmed purchase of the three adds its 1000 coins, to the 1000 there were before.
    EXPECT_EQ(SaveData::Coins(), 2000);

    Play("tap CloseButton");
    popups.Open(PopupType::Shop);
    sim.RunSeconds(0.6);
    Buy(IAPItemType::Coin1);
    // This opening names no source, and the one from the earlier opening must not linger.
    EXPECT_EQ(LastPurchaseSource(), "");
}

TEST_F(Shop, PricesThatArriveLateFillTheOpenViews) {
    SaveData::SetLevel(2);
    LaunchGame("Menu");
    sim.RunSeconds(0.5);
    // The store starts only now and both views open straight after it, so they are built before
    // any price has arrived and show dashes.
    IAPManager::Init();
    ServiceLocator::Get<MenuController>().SelectPage(PageType::Shop);
    ServiceLocator::Get<PopupController>().Open(PopupType::NoAds);
    EXPECT_TRUE(Shows("---"));

    // $5.99 is the price in the no-ads popup and $59.99 one on the page beneath it, so both views
    // have to be filled while they are open.
    ASSERT_TRUE(sim.RunUntil([] { return Shows("$5.99") && Shows("$59.99"); }));
    EXPECT_FALSE(Shows("---"));
}

TEST_F(Shop, TheNoAdsPopupClosesOnlyOnceItIsPaidFor) {
    LaunchToMenu(30);
    Play("tap NoAdsButton\n wait 0.5\n expect $5.99");
    Buy(IAPItemType::NoAds, "Decline payment");
    Dismiss();
    // The declined payment leaves the popup open, so the player can try again.
    EXPECT_EQ(OpenPopups(), Popups{PopupType::NoAds});

    Buy(IAPItemType::NoAds);
    // Just the thanks are left: the paid popup has closed itself and does not come back from under
    // them.
    EXPECT_EQ(OpenPopups(), Popups{PopupType::PurchaseSuccess});
    EXPECT_TRUE(SaveData::HasNoAds());
    EXPECT_EQ(LastPurchaseSource(), "no_ads_popup");
}

TEST_F(Shop, TheFailOfferContinuesTheLevelOnceItIsPaidFor) {
    LaunchWithBundles(24);
    EnterLevel();
    // Noted before the level is lost, as the moves after the purchase are measured against it.
    const int moves = Game().GetRemainingMoves();
    LoseLevel();
    Buy(IAPItemType::FailOffer, "Cancel purchase");
    Dismiss();
    // Cancelling must leave the level lost and the offer open, since the next purchase is made
    // from the same popup.
    EXPECT_EQ(OpenPopups(), Popups{PopupType::Ego});

    Buy(IAPItemType::FailOffer);
    Dismiss();
    EXPECT_EQ(OpenPopups(), Popups{});
    EXPECT_FALSE(Game().IsGameplayLocked());
    // The offer's five moves come on top of the count noted before the loss, and the board accepts
    // input again.
    EXPECT_EQ(Game().GetRemainingMoves(), moves + 5);
    EXPECT_EQ(SaveData::Coins(), 3500);
    EXPECT_EQ(SaveData::PrelevelRocket(), 6);
    EXPECT_EQ(LastPurchaseSource(), "fail_offer");

    Play("option FailOfferEnabled false");
    // The continued level is lost a second time, now with the offer switched off.
    LoseLevel();
    EXPECT_FALSE(Shows("Fail Offer"));
}

}  // namespace
}  // namespace zb
