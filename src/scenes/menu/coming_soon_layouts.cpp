/*
 * Builds pages for features still to come from one shared layout. The two public functions supply
 * the texts and the picture, then add their own page component to the finished object.
 */
#include "meta/menu/coming_soon_pages.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/menu_layouts.h"

namespace zb {

namespace {

SceneObject& BuildComingSoon(kit::Node canvas, std::string name, std::string title, const std::string& art,
                             std::string message) {
    constexpr kit::Place Centre = kit::At(0, 240);
    auto& page = BuildTitledPage(canvas, std::move(name), std::move(title));
    kit::Sunburst(page, 1200, Centre, White.WithAlpha(0.6f));
    // Neither picture used here is a plate, so it is fitted into the square of 560 with its aspect
    // kept.
    auto& picture = kit::Picture(page, art, Vec2(560), Centre);
    kit::PopIn(picture);
    kit::Bob(picture);
    auto& headline = kit::Headline(page, "Coming soon!", kit::Golden(124), {940, 180}, kit::At(0, -220));
    // The headline's lower edge is at -220 - 90 = -310, so the message starts at -340 and ends at
    // -540.
    kit::Text(page, std::move(message), kit::Wrapped(kit::Outlined(62)), {860, 200},
              kit::Below(headline, 30));
    return page;
}

}  // namespace

BasePage& BuildTeamPage(kit::Node canvas) {
    return BuildComingSoon(canvas, "TeamPage", "Teams", "screens/cannon",
                           "Bring your friends to the fair and play together.")
        .Add<TeamPage>();
}

BasePage& BuildTempLeaderboardPage(kit::Node canvas) {
    return BuildComingSoon(canvas, "TempLeaderboardPage", "Leaderboard", "icons/trophy",
                           "Find out who is the best shot at the fair.")
        .Add<TempLeaderboardPage>();
}

}  // namespace zb
