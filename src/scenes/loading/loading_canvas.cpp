/*
 * Supplies the loading screen as a template whose build function fills the root it is given. Its
 * movement comes from the kit's motions alone.
 */
#include "scenes/loading/loading_canvas.h"

#include "scenes/kit/kit.h"
#include "scenes/sorting_orders.h"

namespace zb {
namespace {

void AddHoppingBalls(kit::Node screen) {
    for (const float step : {-1.0f, 0.0f, 1.0f}) {
        auto& ball = kit::Icon(screen, "cannonball", 64, kit::Bottom(220, step * 90));
        // The balls hop in turn from left to right, starting at 0, 0.1 and 0.2 seconds, each hop
        // lasting half a second.
        kit::Bob(ball, {0, 40}, 0.5f, (step + 1) * 0.1f);
    }
}

void BuildLoadingCanvas(SceneObject& root) {
    Canvas::AddTo(root, sorting_order::Loading);
    kit::Backdrop(root, "screens/loading");

    kit::Sunburst(root, 1400, kit::Top(760), White.WithAlpha(0.5f));
    auto& logo = kit::Picture(root, "screens/logo", kit::Top(740));
    kit::PopIn(logo);
    kit::Bob(logo);

    kit::Pulse(kit::Picture(root, "screens/cannon", kit::Bottom(670, -20)), 0.03f, 0.5f);
    kit::Text(root, "Loading", kit::Outlined(84, kit::Hue::Green), {600, 120}, kit::Bottom(380));
    AddHoppingBalls(root);
}

}  // namespace

ObjectTemplate LoadingCanvasTemplate() { return {"LoadingCanvas", BuildLoadingCanvas}; }

}  // namespace zb
