/*
 * Passes itself to the debugger, and reports initialization through StandIn::AnswerAfter whatever
 * the config holds.
 */
#include "platform/ads/sandbox_ad_mediation.h"

#include "platform/ads/sandbox_ad_debugger.h"
#include "platform/stand_in/stand_in.h"

namespace zb {

void SandboxAdMediation::Initialize(const AdMediationConfig&) {
    StandIn::AnswerAfter(0, [this] { OnInitialized.Invoke(); });
}

void SandboxAdMediation::ShowMediationDebugger() { ShowSandboxAdDebugger(*this); }

}  // namespace zb
