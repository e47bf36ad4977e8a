#pragma once

namespace zb {

/// Chooses what stands behind each of the phone's services. On the desktop those are local stand-ins.
void InstallBackEnds();

}  // namespace zb
