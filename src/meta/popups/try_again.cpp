/*
 * Swaps a popup for the pre-level popup once the interstitial reports back, unless the popup no
 * longer exists by then.
 */
#include "meta/popups/try_again.h"

#include "meta/popups/base_popup.h"
#include "meta/popups/popup_controller.h"
#include "services/ads/ad_helper.h"

namespace zb {

void OfferAnotherTry(BasePopup& popup, InterShowSource source) {
    AdHelper::ShowInterstitial(source, [popup = Handle(popup)](AdShowResult) {
        if (!popup) return;
        // Comes before Open, because the controller's Close also removes whatever lies above the
        // popup.
        popup->Close();
        ServiceLocator::Get<PopupController>().Open(PopupType::Prelevel);
    });
}

}  // namespace zb
