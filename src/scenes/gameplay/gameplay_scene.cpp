/*
 * Assembles the gameplay scene in one pass. The world comes first, because the cannon is built
 * with the fairground's camera and the controller refers to the arena's ground. The controller
 * follows, and last come the level's display, its tutorials and the popups.
 */
#include "scenes/gameplay/gameplay_scene.h"

#include "foundation/scene_flow/scene_type.h"
#include "gameplay/cannon.h"
#include "gameplay/game_controller.h"
#include "scenes/gameplay/display/level_display.h"
#include "scenes/gameplay/tutorials/level_tutorials.h"
#include "scenes/popups/popup_layer.h"
#include "scenes/world/arena.h"
#include "scenes/world/props/cannon_model.h"
#include "scenes/world/props/rocket_model.h"
#include "scenes/world/scenery/fairground.h"

namespace zb {

void BuildGameplayScene() {
    Camera& camera = BuildFairground();
    SceneObject& ground = BuildArena();

    // All the references below have to be in place before the controller's first frame, when it
    // builds the level.
    auto& controller = SceneObject::Create("GameController").Add<GameController>();
    controller.ground = ground;
    controller.cannon = BuildCannon(camera);
    controller.openingRocketTemplate = OpeningRocketTemplate();
    controller.stagesRoot = SceneObject::Create("Stages");
    // A stage draws breath before it shrinks away, and the next one springs up a little past its size.
    controller.stageScaleDownCurve = {{0, 0}, {0.3f, -0.08f}, {1, 1, 3}};
    controller.stageScaleUpCurve = {{0, 0, 3.5f}, {0.55f, 1.07f}, {1, 1}};

    // The display is given the controller, so this can't move above its creation.
    BuildLevelDisplay(controller);
    BuildLevelTutorials();
    BuildPopupLayer(SceneType::Gameplay);
}

}  // namespace zb
