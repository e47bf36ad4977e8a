/*
 * Builds the splash canvas with everything its controller may show: the maker's logo, the game's
 * picture and a panel for a saved game from another environment. All three start out of sight, and
 * the controller gets references to them along with the shader list.
 */
#include "scenes/splash/splash_scene.h"

#include "foundation/startup/splash_controller.h"
#include "scenes/kit/kit.h"
#include "scenes/sorting_orders.h"

namespace zb {
namespace {

// Starts fully transparent but not hidden, unlike the other two, so raising the alpha is enough to
// show it.
Image& BuildMakerLogo(kit::Node screen) {
    auto& logo = kit::Picture(screen, "screens/maker_logo", kit::At(0, 80));
    logo.SetAlpha(0);
    return logo;
}

Image& BuildGameSplash(kit::Node screen) {
    auto& picture = kit::Backdrop(screen, "screens/splash");
    kit::Twinkle(picture, {1000, 300}, kit::Top(600));
    kit::Pulse(
        kit::Text(picture, "Loading", kit::Outlined(76, kit::Hue::Orange), {600, 110}, kit::Bottom(150)));
    // The twinkles and the text are children of the picture, so hiding it hides them as well.
    kit::Hidden(picture);
    return picture;
}

SceneObject& BuildWrongEnvironmentPanel(kit::Node screen) {
    const auto panel = kit::Panel(screen, "Wrong Build", {940, 1020}, kit::Hue::Red);
    auto& sign = kit::Icon(panel, "warning", 300, kit::Top(310));
    kit::Sway(sign);
    kit::Text(panel,
              "Your saved game was made by a build for another environment.\n"
              "Use that build, or clear the game's data to start again.",
              kit::Wrapped(kit::OnCream(54)), {760, 420}, kit::Below(sign, 20));
    kit::PopIn(panel);
    return kit::Hidden(panel);
}

}  // namespace

void BuildSplashScene() {
    auto& screen = Canvas::Create("SplashCanvas", sorting_order::Pages);
    kit::Tint(screen, kit::Night);

    auto& controller = SceneObject::Create("SplashController").Add<SplashController>();
    controller.vuskSplash = BuildMakerLogo(screen);
    controller.gameSplash = BuildGameSplash(screen);
    controller.wrongEnvironmentPopup = BuildWrongEnvironmentPanel(screen);
    controller.shaderCollection = GameShaders();
}

ShaderCollection GameShaders() {
    // A shader that the game starts to use has to be added here to be part of the splash's
    // collection.
    return {{"flat", "text", "lit", "unlit", "additive", "ground", "tint_hole"}};
}

}  // namespace zb
