/*
 * Fills the scene and resource registries with pairs of a name and a function that builds the
 * thing named. The functions are passed and not called here, so registering costs little and needs
 * nothing to be loaded. A lookup has to use the same name and, for resources, fits the type given
 * in the angle brackets.
 */
#include "scenes/content.h"

#include "gameplay/world/particle_data.h"
#include "platform/physics/collider.h"
#include "platform/scene/scenes.h"
#include "platform/storage/resources.h"
#include "scenes/gameplay/gameplay_scene.h"
#include "scenes/gameplay/tutorials/feature_cards.h"
#include "scenes/loading/loading_canvas.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/shop/purchase_canvas.h"
#include "scenes/sound/sound_table.h"
#include "scenes/splash/splash_scene.h"
#include "scenes/world/effects/effect_catalogue.h"
#include "scenes/world/objects/object_catalogue.h"

namespace zb {

void RegisterContent() {
    Scenes::Register("Splash", BuildSplashScene);
    Scenes::Register("Menu", BuildMenuScene);
    Scenes::Register("Gameplay", BuildGameplayScene);
    Resources::Register<ObjectTemplate>("LoadingCanvas", LoadingCanvasTemplate);
    Resources::Register<ObjectTemplate>("PurchaseCanvas", PurchaseCanvasTemplate);
    Resources::Register<GenericItemTutorialData>(GenericItemTutorialData::ResourceName,
                                                 BuildGenericItemTutorialData);
    Resources::Register<AudioData>("AudioData", BuildSoundTable);
    Resources::Register<ObjectData>(ObjectData::ResourceName, BuildObjectCatalogue);
    Resources::Register<ParticleData>(ParticleData::ResourceName, BuildEffectCatalogue);
    // The material has no settings of its own here, so a lambda that returns a default one is
    // enough.
    Resources::Register<PhysicsMaterial>("PhysicsMat", [] { return PhysicsMaterial(); });
}

}  // namespace zb
