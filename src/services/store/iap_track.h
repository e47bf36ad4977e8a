#pragma once

#include "services/store/iap_types.h"

namespace zb {

/// A purchase in flight.
struct IAPTrack {
    std::string ProductId;
    /// Ties the purchase's analytics events together.
    std::string Guid;
    IAPCallback OnComplete;
    IAPSource Source = IAPSource::Unknown;
};

}  // namespace zb
