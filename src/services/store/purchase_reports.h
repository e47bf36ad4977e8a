#pragma once

#include "platform/store/store_types.h"
#include "services/store/iap_track.h"

namespace zb {

/// What the analytics and attribution services learn of a purchase.
struct PurchaseReports {
    static void SendStart(const IAPTrack& track, const Price& price);
    static void SendSuccess(const IAPTrack& track, const Price& price);
    static void SendFail(const IAPTrack& track, PurchaseFailureReason reason);
};

}  // namespace zb
