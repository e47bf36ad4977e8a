#pragma once

namespace zb {

class SandboxAdMediation;

/// Opens a screen, unless it is open, that follows the load state of each unit. `mediation` must outlive it.
void ShowSandboxAdDebugger(SandboxAdMediation& mediation);

}  // namespace zb
