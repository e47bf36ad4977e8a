#include "scenes/shop/purchase_canvas.h"

#include "scenes/kit/kit.h"
#include "scenes/sorting_orders.h"

namespace zb {
namespace {

// Everything sits in the upper half, because the store's sheet covers the lower one.
void BuildPurchaseCanvas(SceneObject& root) {
    Canvas::AddTo(root, sorting_order::Purchase);
    kit::Tint(root, kit::Night.WithAlpha(0.97f));
    for (const float step : {-1.0f, 0.0f, 1.0f})
        kit::Bob(kit::Icon(root, "coin", 150, kit::At(190 * step, 620)), {0, 60}, 0.9f, 0.15f * (step + 1));
    kit::Text(root, "Waiting for the store", kit::Outlined(72), {900, 110}, kit::At(0, 440));
}

}  // namespace

ObjectTemplate PurchaseCanvasTemplate() { return {"PurchaseCanvas", BuildPurchaseCanvas}; }

}  // namespace zb
