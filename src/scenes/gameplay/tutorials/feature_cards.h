#pragma once

#include <vector>

#include "gameplay/tutorials/generic_item_tutorial_data.h"
#include "gameplay/tutorials/tutorial_base.h"
#include "scenes/kit/placement.h"

namespace zb {

/// The cards that introduce new things, in order of priority.
std::vector<Handle<TutorialBase>> BuildFeatureCards(kit::Node screen);

GenericItemTutorialData BuildGenericItemTutorialData();

}  // namespace zb
