#pragma once

namespace zb {

/// Builds the TutorialManager with every tutorial that can play in a level.
void BuildLevelTutorials();

}  // namespace zb
