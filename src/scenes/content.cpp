#include "scenes/content.h"

#include "platform/scene/scenes.h"
#include "platform/storage/resources.h"
#include "scenes/loading/loading_canvas.h"
#include "scenes/splash/splash_scene.h"

namespace zb {

void RegisterContent() {
    Scenes::Register("Splash", BuildSplashScene);
    Resources::Register<ObjectTemplate>("LoadingCanvas", LoadingCanvasTemplate);
}

}  // namespace zb
