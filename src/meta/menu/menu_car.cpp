#include "meta/menu/menu_car.h"

#include "foundation/scene_flow/scene_handler.h"

namespace zb {

// The scene handler names the next scene as soon as a switch is asked for, and the menu stays up under
// the loading screen until it is replaced.
void MenuCar::OnFrame() {
    if (_departed || SceneHandler::GetCurrentScene() == SceneType::Menu) return;
    _departed = true;
    animator->Play(DepartState);
}

}  // namespace zb
