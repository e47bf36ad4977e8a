/*
 * Checks the menu's pages as a player sees them: the navigation bar's layout, the home page, the
 * settings page and the leaderboard. Most steps are script taps followed by a look at the visible
 * texts; layout and rows are read from the live objects. The leaderboard page is prepared and
 * shown by direct calls instead of a tap.
 */
#include "foundation/utils/user_helper.h"
#include "foundation/utils/version_helper.h"
#include "game_loop_fixture.h"
#include "meta/menu/bottom_navigation_controller.h"
#include "meta/menu/leaderboard_page.h"
#include "platform/engine/application.h"
#include "platform/ui/anchored_rect.h"
#include "services/ads/no_ads_helper.h"

namespace zb {
namespace {

using MenuTest = GameLoopTest;

/// From left to right. Also expects each piece to touch the one before it.
std::vector<Vec2> BarPieceSizes(const BottomNavigationController& bar) {
    std::vector<Rect> pieces;
    for (const auto& child : bar.Object().Children())
        if (child->IsActive()) pieces.push_back(child->Get<AnchoredRect>().ScreenRect());
    // The order of the children need not be the order on screen, and the comparison of neighbours
    // below needs the latter.
    std::ranges::sort(pieces, {}, [](const Rect& piece) { return piece.min.x; });

    std::vector<Vec2> sizes;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_NEAR(pieces[i].min.x, i == 0 ? pieces[0].min.x : pieces[i - 1].max.x, 0.01);
        // Rounded to hundredths, so that the sizes can be compared exactly with the decimals in
        // the test.
        sizes.push_back(glm::round(pieces[i].Size() * 100.0f) / 100.0f);
    }
    return sizes;
}

TEST_F(MenuTest, TheBarFillsItsWidthWhicheverTabIsSelected) {
    LaunchToMenu(2);
    auto& bar = ServiceLocator::Get<BottomNavigationController>();
    // Fixes the width at 1080, whatever the screen of the simulation is.
    bar.attachedScaler = AnchoredRect::Create(bar.attachedScaler->Object(), "Narrow", {1080, 100});

    // Each case adds up to 1080. With an outer tab selected: 359.64 + 2 x 355.68 + 9. With the
    // middle one: 368.64 + 2 x 355.68, as it takes in the width of the separator.
    const Vec2 small{355.68f, 227}, big{359.64f, 304}, middle{368.64f, 304}, separator{9, 227};
    const std::pair<const char*, std::vector<Vec2>> cases[] = {
        {"tap ShopTab", {big, small, separator, small}},
        {"tap SettingsTab", {small, separator, small, big}},
        {"tap HomeTab", {small, middle, small}},
    };
    for (const auto& [tap, sizes] : cases) {
        Play(tap);
        EXPECT_EQ(BarPieceSizes(bar), sizes) << tap;
    }
}

TEST_F(MenuTest, QuickSwitchingLeavesATabAtItsFullSize) {
    LaunchToMenu(2);
    // No waits between the taps, so each switch interrupts the animation of the one before. The
    // scale must still end at exactly 1, for selected and unselected tabs alike.
    Play("tap ShopTab\n tap HomeTab\n tap ShopTab\n tap HomeTab\n wait 0.5");
    for (auto item : ServiceLocator::Get<BottomNavigationController>().bigItems)
        EXPECT_EQ(item->contentTransform->Object().LocalScale(), Vec3(1));
}

TEST_F(MenuTest, HomeNamesTheLevelAndItsDifficultyAndDropsTheNoAdsOfferOnceOwned) {
    LaunchToMenu(30);
    Play("expect Level 30\n expect Super Hard\n expect No Ads");
    NoAdsHelper::EnableNoAds();
    // No frame is run in between: the offer has to vanish at once.
    EXPECT_FALSE(Shows("No Ads"));

    Play("tap CoinButton\n wait 0.3\n expect Shop");
    EXPECT_FALSE(Shows("Level 30"));
}

TEST_F(MenuTest, SupportAndTheLegalPagesOpenTheirAddresses) {
    std::vector<std::string> opened;
    LaunchToMenu(2);
    // Collects the addresses in place of opening them. The list is captured by reference and must
    // outlive the taps.
    Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    Play("tap SettingsTab\n wait 0.5\n tap Support\n tap Terms\n tap Privacy");
    EXPECT_THAT(opened, testing::ElementsAre(
                            "mailto:support@zumbleroo.example?subject=Zumbleroo%20Support%20Request%3A%20" +
                                UserHelper::GetUserId() + "&body=",
                            "https://zumbleroo.example/termsofservice", "https://zumbleroo.example/privacy"));
}

TEST_F(MenuTest, OnlyThreeQuickTapsToggleThePlayersId) {
    LaunchToMenu(2);
    const std::string id = UserHelper::GetUserId() + " / " + VersionHelper::GetVersion();
    // The pause breaks the run after two taps, and the third tap starts a new one. That is why two
    // more are enough below.
    Play("tap SettingsTab\n wait 0.5\n tap DebugButton\n tap DebugButton\n wait 0.7\n tap DebugButton");
    EXPECT_FALSE(Shows(id));
    Play("tap DebugButton\n tap DebugButton");
    EXPECT_TRUE(Shows(id));
    Play("tap DebugButton\n tap DebugButton\n tap DebugButton");
    EXPECT_FALSE(Shows(id));
}

TEST_F(MenuTest, TheLeaderboardReusesItsRowsForTheCountry) {
    LaunchToMenu(2);
    auto& page = *Scenes::FindAll<LeaderboardPage>().at(0);
    page.Prepare();
    page.Show();
    Play("wait 0.5\n expect TinCanTess\n tap Country\n expect TinCanTess GB");

    const auto rows = page.contentRoot->FindAllInChildren<LeaderboardItem>();
    // A second set of rows, added for the country beside those of the world, would raise this
    // number.
    ASSERT_EQ(rows.size(), 17u);
    // Indices count from 0: the third row still has a badge, the fourth has none.
    EXPECT_TRUE(rows[2]->badgeGO->IsActive());
    EXPECT_FALSE(rows[3]->badgeGO->IsActive());
    // The hider lies on the tab that is not selected.
    EXPECT_TRUE(page.worldTabHider->IsActive());
    EXPECT_FALSE(page.countryTabHider->IsActive());
}

}  // namespace
}  // namespace zb
