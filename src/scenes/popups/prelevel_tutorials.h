#pragma once

namespace zb {

/// The UITutorialController and its overlay, on a canvas over the popups.
void BuildPrelevelTutorials();

}  // namespace zb
