/*
 * Keeps one ad format supplied by loading its units and trying again after failures. With the bid
 * floor on, a failure moves on to the other unit after a fixed delay; otherwise the single unit is
 * retried after growing delays.
 */
#include "services/ads/ad_loader.h"

#include <algorithm>

#include "foundation/routines/delayed_worker.h"

namespace zb {
namespace {

constexpr int MaxRetryExponent = 6;

}  // namespace

void AdLoader::Start(AdFormat& format, AdUnits units) {
    _format = &format;
    _adUnitId = std::move(units.primary);
    _fallbackAdUnitId = std::move(units.fallback);
    _bidfloorEnabled = units.bidfloorEnabled;
    if (_bidfloorEnabled) {
        format.SetExtraParameter(_adUnitId, DisableAutoRetriesKey, "true");
        // The fallback is required in this mode: value() throws if it is absent, and later code
        // dereferences it unchecked.
        format.SetExtraParameter(_fallbackAdUnitId.value(), DisableAutoRetriesKey, "true");
    }
    LoadPrimary();
}

void AdLoader::OnLoaded(AdFormat::Info info) {
    _lastLoadedAdInfo = info;
    _retryAttempt = 0;
}

void AdLoader::OnLoadFailed(AdFormat::Unit unit) {
    if (_bidfloorEnabled)
        return LoadAfter(BidfloorRetryDelaySeconds, unit == _adUnitId ? *_fallbackAdUnitId : _adUnitId);
    // Waits 2, 4, 8, 16, 32 and then 64 seconds at each further failure, until a load succeeds and
    // resets the count.
    _retryAttempt = std::min(_retryAttempt + 1, MaxRetryExponent);
    LoadAfter(static_cast<float>(1 << _retryAttempt), _adUnitId);
}

void AdLoader::LoadAfter(float seconds, std::string unit) {
    // The callback uses this loader and its format, so both must still exist when the delay ends.
    DelayedWorker::CallAfter(
        seconds, [this, unit = std::move(unit)] { _format->Load(unit); }, LifeType::App);
}

std::optional<std::string> AdLoader::GetReadyAdUnitId() const {
    // Until Start has run the id is empty and there is no format to ask.
    if (_adUnitId.empty()) return std::nullopt;
    if (_format->IsReady(_adUnitId)) return _adUnitId;
    if (_bidfloorEnabled && _format->IsReady(*_fallbackAdUnitId)) return _fallbackAdUnitId;
    return std::nullopt;
}

}  // namespace zb
