#include "meta/menu/bottom_navigation_items.h"

#include "foundation/buttons/vusk_button.h"
#include "foundation/haptics/haptic_manager.h"
#include "meta/menu/menu_controller.h"
#include "platform/ui/anchored_rect.h"

namespace zb {

void BottomNavigationBigItem::PlaySelectAnimation() {
    // Otherwise a quick second selection would take a half-grown scale for the full one.
    _selectAnimation.Complete();
    SceneObject& content = contentTransform->Object();
    const Vec3 fullScale = content.LocalScale();
    content.SetLocalScale(fullScale * 0.4f);
    _selectAnimation = Tween::Scale(content, fullScale, SelectDuration);
}

void BottomNavigationButton::OnCreate() { button->Bind(*this, &BottomNavigationButton::OnClick); }

void BottomNavigationButton::OnClick() {
    auto& menu = ServiceLocator::Get<MenuController>();
    // The selected tab is tapped in vain.
    if (menu.GetCurrentPage() == pageType) return;
    HapticManager::Play(HapticType::Selection);
    menu.SelectPage(pageType);
}

}  // namespace zb
