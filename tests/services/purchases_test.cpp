/*
 * Plays purchases through the running game against a sandbox store. Tests put a save file and any
 * earlier orders in place, launch the game, let simulated time pass and tap the store's buttons.
 * They then compare the player's state in memory, the save file and the store's own ledger. The
 * rule running through them is that an order's goods are granted once and reach the save file
 * before the order is confirmed, because an unconfirmed order is delivered again. A save or an
 * earlier order must be in place before the launch that should find it.
 */
#include <gmock/gmock.h>

#include "app/launch.h"
#include "foundation/player_state/save_data.h"
#include "foundation/player_state/save_format.h"
#include "meta/popups/popup_controller.h"
#include "platform/scene/scenes.h"
#include "platform/store/sandbox_ledger.h"
#include "platform/store/store.h"
#include "playtest/screen_reader.h"
#include "services/services_test.h"
#include "services/store/iap_manager.h"
#include "services/store/persisted_purchases_helper.h"

namespace zb {
namespace {

using enum IAPItemType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Purchases : public EngineTest {
protected:
    /// Through the splash, until the menu's first frame.
    void Launch(std::string_view savedRecord = R"({"session_id":1,"level":5})") {
        // Written before the launch, which reads it. The default record names no coins, and the
        // player then starts with 1000, the sum that several totals below build on.
        Files::Replace(SaveService::SavePath(), savedRecord);
        LaunchGame();
        ASSERT_TRUE(sim.RunUntil([] { return Scenes::CurrentName() == "Menu"; }));
    }
    void LaunchAndConnect() {
        Launch();
        // Gives the store time to connect and send its prices. Until then a purchase is refused
        // and a price reads as "---".
        sim.RunSeconds(0.5);
    }

    void Ask(IAPItemType type) {
        // The callback also runs for a refused purchase, so results holds every answer in the
        // order it came. The time run afterwards lets the store's sheet open before a button is
        // tapped.
        Manager().StartPurchase(type, IAPSource::ShopPage,
                                [this](IAPResult result) { results.push_back(result); });
        sim.RunSeconds(0.5);
    }
    // If a purchase is already open, the Ask in here is refused, but the tap still lands on the
    // open sheet and settles the earlier purchase.
    void Buy(IAPItemType type, const std::string& button = "Confirm purchase") {
        Ask(type);
        playtest::TapElement(sim, button);
        sim.RunSeconds(0.5);
    }

    static IAPManager& Manager() { return ServiceLocator::Get<IAPManager>(); }
    static std::vector<PopupType> Popups() { return ServiceLocator::Get<PopupController>().OpenTypes(); }
    static bool IsOverlayUp() { return Scenes::FindObject("PurchaseCanvas")->IsActive(); }
    // Needs at least one order in the ledger, since back() of an empty list is undefined.
    static bool IsLastOrderConfirmed() { return SandboxLedger::Read().back().isConfirmed; }
    static int SavedCoins() {
        // Reads the file and not SaveData, so coins granted in memory but not yet written don't
        // show. The file must exist, and a save without coins throws.
        return nlohmann::json::parse(*Files::Read(SaveService::SavePath())).at("coins");
    }

    std::vector<IAPResult> results;
};

TEST_F(Purchases, EveryProductGrantsWhatTheCatalogueSays) {
    struct Goods {
        IAPItemType type;
        int coins, rockets, hours;
    };
    // NoAds has to stay the last row. The loop resets coins, rockets and lives but not No Ads, so
    // the HasNoAds check would fail for a row placed after it.
    const Goods catalogue[]{{Coin1, 1000, 0, 0},       {Coin2, 5000, 0, 0},     {Coin3, 10000, 0, 0},
                            {Coin4, 25000, 0, 0},      {Coin5, 50000, 0, 0},    {Coin6, 100000, 0, 0},
                            {StarterPack, 2000, 3, 1}, {Bundle1, 5000, 3, 1},   {Bundle2, 10000, 6, 6},
                            {Bundle3, 25000, 12, 24},  {FailOffer, 2500, 3, 0}, {NoAds, 0, 0, 0}};
    LaunchAndConnect();
    for (const auto& [type, coins, rockets, hours] : catalogue) {
        SCOPED_TRACE(ToString(type));
        // Cleared so that each row shows its own goods: otherwise Coin2's 5000 would come on top
        // of Coin1's 1000.
        SaveData::SetCoins(0);
        SaveData::SetPrelevelRocket(0);
        SaveData::SetUnlimitedLifeTime(0);
        SaveData::SetUnlimitedLifeEnd(0);
        EXPECT_FALSE(PersistedPurchasesHelper::GetIAPItemBought(type));

        Buy(type);
        EXPECT_EQ(SavedCoins(), coins);
        EXPECT_EQ(SaveData::PrelevelRocket(), rockets);
        // One hour is 3600 seconds. A second either way is allowed, as time runs on between the
        // grant and this check.
        EXPECT_NEAR(SaveData::UnlimitedLifeTime(), hours * 3600, 1);
        EXPECT_EQ(SaveData::HasNoAds(), type == NoAds);
        EXPECT_TRUE(PersistedPurchasesHelper::GetIAPItemBought(type));
        EXPECT_TRUE(IsLastOrderConfirmed());
        EXPECT_EQ(Popups().back(), PopupType::PurchaseSuccess);
    }
    // Exactly one Success a row, so a purchase that answered twice would fail here too.
    EXPECT_EQ(results, std::vector(std::size(catalogue), IAPResult::Success));
}

TEST_F(Purchases, APurchaseIsPricedRecordedAndReported) {
    ::setenv("LC_ALL", "C", 1);
    LaunchAndConnect();
    EXPECT_EQ(Manager().GetPriceString(Coin2), "$4.99");
    EXPECT_EQ(Manager().GetPriceString("unknown"), "---");
    Buy(Coin2);

    EXPECT_FALSE(IsOverlayUp());
    // The text sought runs from the array's opening bracket to its closing one, so it also proves
    // that the record holds this single entry.
    EXPECT_THAT(*Files::Read(SaveService::SavePath()),
                testing::HasSubstr(R"([{"productId":"vusk.bramblebop.coin2","price":4.99,"currency":"USD",)"
                                   R"("transactionId":")" +
                                   SandboxLedger::Read().back().order.transactionId + R"("}])"));
    const auto success = Sent("purchase_success").at(0);
    // The price in millionths: 4.99 × 1,000,000 = 4,990,000.
    EXPECT_EQ(success["price_micros"], 4'990'000);
    EXPECT_EQ(success["source"], "shop_page");
    // The same id in both events is what ties a start to its outcome.
    EXPECT_EQ(success["purchase_id"], Sent("purchase_start").at(0)["purchase_id"]);
    EXPECT_THAT(*Files::Read(Folders::StandInState() / "attribution.jsonl"), testing::HasSubstr("4.99"));
    EXPECT_EQ(Price{500}.RoundedTo(1'000'000), 1) << "halves round up";
}

TEST_F(Purchases, CancellingAndDecliningGrantNothingAndSayWhy) {
    LaunchAndConnect();
    Buy(Coin1, "Cancel purchase");
    Buy(Coin1, "Decline payment");

    EXPECT_THAT(results, ElementsAre(IAPResult::Fail, IAPResult::Fail));
    // Neither popup has been closed, so both are still open, in the order of the purchases.
    EXPECT_THAT(Popups(), ElementsAre(PopupType::PurchaseCancelled, PopupType::PurchaseFailed));
    EXPECT_EQ(Sent("purchase_fail").at(0)["reason"], "UserCancelled");
    EXPECT_EQ(Sent("purchase_fail").at(1)["reason"], "PaymentDeclined");
    EXPECT_EQ(SaveData::Coins(), 1000);
    EXPECT_FALSE(IsOverlayUp() || PersistedPurchasesHelper::HasAnyPurchases());
}

TEST_F(Purchases, RefusesBeforeThePricesArriveAnUnknownProductAndOneInFlight) {
    Launch();
    EXPECT_EQ(Manager().GetPriceString(Coin1), "---");
    // Refused because no price has arrived. The half second that Ask then runs lets the store
    // connect, so the next refusal is due to the unknown product alone.
    Ask(Coin1);
    Ask(IAPItemType{99});
    Ask(Coin1);
    EXPECT_TRUE(IsOverlayUp());
    // Asks for Coin1 while the sheet from the line before last is still open, which gives the
    // third Fail. Its tap then confirms that earlier purchase, so the one Success comes last and
    // only one start is sent.
    Buy(Coin1);

    EXPECT_THAT(results, ElementsAre(IAPResult::Fail, IAPResult::Fail, IAPResult::Fail, IAPResult::Success));
    EXPECT_THAT(Sent("purchase_start"), SizeIs(1));
    EXPECT_EQ(SaveData::Coins(), 2000);
}

TEST_F(Purchases, AnOrderIsConfirmedOnlyOnceItsGoodsAreOnTheDiskAndIsNotGrantedTwiceMeanwhile) {
    LaunchAndConnect();
    // The save can't be written, but the store's own file can.
    const std::string saveTemporary = (SaveService::SavePath() += Files::TemporaryMark).string();
    // Fails each operation on a path that begins with the save's temporary name, whatever follows
    // the mark. The lambda refers to a local string, so the faults must be lifted before the test
    // ends.
    Files::InjectFaults(
        [&](std::string_view, const Path& path) { return path.string().starts_with(saveTemporary); });
    Buy(Coin1);
    sim.RunSeconds(3);
    // The goods are already the player's in memory, 1000 + 1000, while the order stays unconfirmed
    // because the save file lacks them.
    EXPECT_EQ(SaveData::Coins(), 2000);
    EXPECT_FALSE(IsLastOrderConfirmed());
    // Delivers the same order again by hand. A second grant would make it 3000.
    Store::Current().OnPurchasePending.Invoke(SandboxLedger::Read().back().order);
    EXPECT_EQ(SaveData::Coins(), 2000);

    Files::InjectFaults({});
    // With writing possible again, the confirmation must follow within 1.1 simulated seconds, with
    // no new purchase or launch to prompt it.
    ASSERT_TRUE(sim.RunUntil(IsLastOrderConfirmed, 1.1));
    EXPECT_EQ(SavedCoins(), 2000);
}

TEST_F(Purchases, AnOrderThatAnEarlierRunNeverConfirmedIsGrantedQuietlyAndRecorded) {
    // The middle product isn't in the catalogue. It is logged and skipped, and the other two are
    // still granted: 1000 + 1000 + 5000 = 7000.
    SandboxLedger::AddPaid({"earlier", {"vusk.bramblebop.coin1", "withdrawn", "vusk.bramblebop.coin2"}});
    LaunchAndConnect();

    EXPECT_EQ(SavedCoins(), 7000);
    EXPECT_TRUE(IsLastOrderConfirmed());
    EXPECT_TRUE(log.Has(LogLevel::Error, "IAP data not found for productId: withdrawn"));
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_THAT(Sent("purchase_success"), IsEmpty());
    EXPECT_TRUE(PersistedPurchasesHelper::GetIAPItemBought(Coin1) &&
                PersistedPurchasesHelper::GetIAPItemBought(Coin2));
    EXPECT_TRUE(PersistedPurchasesHelper::HoldsOrder("earlier"));
}

TEST_F(Purchases, AnOrderThatComesAgainIsGrantedOnlyIfItsGoodsMissedTheSaveFile) {
    // Earlier versions noted granted orders in a file of their own, with the record's length at the time.
    SandboxLedger::AddPaid({"noted", {"vusk.bramblebop.coin1"}});
    SandboxLedger::AddPaid({"noted-unsaved", {"vusk.bramblebop.coin2"}});
    SandboxLedger::AddPaid({"recorded", {"vusk.bramblebop.coin3"}});
    SandboxLedger::AddPaid({"lost", {"vusk.bramblebop.coin1"}});
    // The save below records two purchases. "noted" was noted at length 1, so its goods are in the
    // save; "noted-unsaved" was noted at length 3, which two entries fall short of, so its goods
    // were lost and are granted now.
    Files::Replace(Folders::PersistentData() / "granted_orders.json", R"({"noted":1,"noted-unsaved":3})");
    Launch(R"({"session_id":1,"coins":2000,"purchases":{"purchases":[{"productId":"vusk.bramblebop.coin1"},)"
           R"({"productId":"vusk.bramblebop.coin3","transactionId":"recorded"}]}})");
    sim.RunSeconds(0.5);

    // Only "noted-unsaved" (5000) and "lost" (1000) are added. "recorded" is found in the record
    // by its transaction id.
    EXPECT_EQ(SavedCoins(), 2000 + 5000 + 1000);
    // Orders that were not granted again are confirmed as well, or the store would go on
    // delivering them.
    for (const auto& entry : SandboxLedger::Read()) EXPECT_TRUE(entry.isConfirmed);
    for (const char* order : {"noted-unsaved", "lost"})
        EXPECT_TRUE(PersistedPurchasesHelper::HoldsOrder(order));
    // The two entries from the save and one for each of the two orders granted now.
    EXPECT_THAT(SaveData::Purchases().purchases, SizeIs(4));
}

TEST_F(Purchases, ANoticeWithoutProductsAnswersTheOpenPurchaseAndLeavesTheProductBuyable) {
    LaunchAndConnect();
    const Order unnamed{"unnamed", {}};
    SandboxLedger::AddPaid(unnamed);
    const std::function<void()> notices[] = {
        [&] { Store::Current().OnPurchasePending.Invoke(unnamed); },
        [&] { Store::Current().OnPurchaseFailed.Invoke(unnamed, PurchaseFailureReason::PaymentDeclined); },
    };
    for (const auto& notice : notices) {
        results.clear();
        Ask(Coin1);
        notice();
        EXPECT_FALSE(IsOverlayUp());
        EXPECT_THAT(results, ElementsAre(IAPResult::Fail));
        EXPECT_EQ(Popups().back(), PopupType::PurchaseFailed);
        // The game has answered the purchase, but the store's sheet is still up. It has to be
        // closed before Buy can open another.
        playtest::TapElement(sim, "Cancel purchase");
        sim.RunSeconds(1.5);
        EXPECT_FALSE(SandboxLedger::Read().front().isConfirmed) << "the store delivers it again";

        const int coins = SaveData::Coins();
        Buy(Coin1);
        // Just two answers: the notice's Fail and the new purchase's Success. Cancelling the
        // leftover sheet adds none.
        EXPECT_THAT(results, ElementsAre(IAPResult::Fail, IAPResult::Success));
        EXPECT_EQ(SavedCoins(), coins + 1000);
    }
    EXPECT_THAT(Sent("purchase_fail"), SizeIs(2));
}

class LostSave : public Purchases, public testing::WithParamInterface<const char*> {};

TEST_P(LostSave, GetsBackWhatIsOwnedForGood) {
    const Order order{"earlier", {"vusk.bramblebop.noads"}};
    SandboxLedger::AddPaid(order);
    // Confirmed, so the store has no reason to deliver it as a pending order. No Ads has to come
    // back through the restore.
    SandboxLedger::Confirm(order);
    Files::Replace(SaveService::SavePath(), GetParam());
    LaunchGame();
    sim.RunSeconds(3);
    EXPECT_TRUE(SaveData::HasNoAds());
    EXPECT_TRUE(log.Has(LogLevel::Info, "[IAP] Restore complete."));
}

// Damaged whole or in part, read as a new record, or just without it: a crash before the restore, or a
// store that couldn't answer, once left it so for good.
INSTANTIATE_TEST_SUITE_P(WholeOrInPartOrWithout, LostSave,
                         testing::Values("{unreadable", R"({"session_id":1,"level":30,"has_no_ads":"yes"})",
                                         "", "\xEF\xBB\xBF", R"({"session_id":4,"level":30,"coins":5400})"));

TEST_F(Purchases, AnOrderWhosePurchaseRecordWasDamagedIsGrantedOnceFromThePreviousCopy) {
    SandboxLedger::AddPaid({"granted, not yet confirmed", {"vusk.bramblebop.coin1"}});
    Files::Replace(SaveService::PreviousPath(), R"({"session_id":1,"level":30,"coins":5400})");
    // The transaction id is a number where text belongs, so the entry can't show that the order
    // was granted. Coins must then come from the previous copy as well: 5400 + 1000 = 6400,
    // whereas keeping this file's 6400 would end at 7400.
    Launch(R"({"session_id":1,"level":30,"coins":6400,"purchases":{"purchases":[)"
           R"({"productId":"vusk.bramblebop.coin1","price":0.99,"currency":"USD","transactionId":5}]}})");
    sim.RunSeconds(1);
    EXPECT_EQ(SavedCoins(), 6400);
    EXPECT_TRUE(IsLastOrderConfirmed());
    EXPECT_TRUE(PersistedPurchasesHelper::HoldsOrder("granted, not yet confirmed"));
}

TEST_F(Purchases, AnOrderWhoseIdTheRecordCantKeepIsLeftWithTheStore) {
    // One byte longer than the record can keep. Once granted, such an order couldn't be recognised
    // when it came again, so it is neither granted nor confirmed.
    SandboxLedger::AddPaid({std::string(SaveFormat::MaxTextBytes + 1, 'o'), {"vusk.bramblebop.coin1"}});
    LaunchAndConnect();
    EXPECT_EQ(SaveData::Coins(), 1000);
    EXPECT_THAT(SaveData::Purchases().purchases, IsEmpty());
    EXPECT_FALSE(IsLastOrderConfirmed());
    EXPECT_TRUE(log.Has(LogLevel::Warning, "which the purchase record can't keep"));
}

TEST_F(Purchases, AScreenThatThrowsDoesNotGetTheOrderDeliveredTwice) {
    LaunchAndConnect();
    // Has to be announced before the callback throws.
    log.ExpectExceptions(1);
    Manager().StartPurchase(Coin1, IAPSource::Unknown, [](IAPResult) { throw std::runtime_error("gone"); });
    sim.RunSeconds(0.5);
    playtest::TapElement(sim, "Confirm purchase");
    // Just two frames, so the confirmation has to come promptly in spite of the exception.
    sim.RunFrames(2);
    EXPECT_TRUE(IsLastOrderConfirmed());
}

TEST_F(Purchases, RestoringGivesBackOnlyWhatIsOwnedForGood) {
    const Order order{"earlier", {"vusk.bramblebop.coin1", "vusk.bramblebop.noads"}};
    SandboxLedger::AddPaid(order);
    SandboxLedger::Confirm(order);
    // The save lacks No Ads, so the launch asks the store itself.
    LaunchAndConnect();
    // The order holds coins too, but only No Ads returns: coins are used up, and giving them back
    // at each restore would multiply them.
    EXPECT_TRUE(SaveData::HasNoAds());
    EXPECT_EQ(SaveData::Coins(), 1000);

    std::vector<bool> answers;
    const auto collect = [&](bool succeeded) { answers.push_back(succeeded); };
    Manager().RestorePurchases(collect);
    // Asked while the first restore is still open. The two calls bring one answer between them.
    Manager().RestorePurchases(collect);
    sim.RunSeconds(0.5);
    EXPECT_EQ(SaveData::Coins(), 1000);

    Manager().RestorePurchases(collect);
    // Sent before any time runs, so the third restore is still open and is the one answered with
    // false.
    Store::Current().OnPurchasesFetchFailed.Invoke("Offline", "No network");
    EXPECT_THAT(answers, ElementsAre(true, false));
}

}  // namespace
}  // namespace zb
