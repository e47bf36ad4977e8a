#include "platform/ads/sandbox_ad_mediation.h"

#include "platform/ads/sandbox_ad_debugger.h"
#include "platform/sandbox/sandbox_delay.h"

namespace zb {

void SandboxAdMediation::Initialize(const AdMediationConfig&) {
    sandbox::After(0, [this] { OnInitialized.Invoke(); });
}

void SandboxAdMediation::ShowMediationDebugger() { ShowSandboxAdDebugger(*this); }

}  // namespace zb
