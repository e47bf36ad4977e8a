/*
 * Sets up the surroundings of a level: camera, sunlight, sky, clouds, a turning big wheel, the
 * fair and the lawn. The camera is built first, because PaintedFlats works out from its view where
 * each picture has to stand. Apart from the lawn, which lies on the ground, the pictures are
 * layered by Depth and not by their distance. The big wheel is kept turning by an endless tween.
 */
#include "scenes/world/scenery/fairground.h"

#include "gameplay/scenery/background_setter.h"
#include "gameplay/scenery/camera_helper.h"
#include "gameplay/scenery/clouds_controller.h"
#include "gameplay/world/field.h"
#include "platform/render/sunlight.h"
#include "platform/tween/tween.h"
#include "scenes/world/scenery/painted_flats.h"

namespace zb {

namespace {

// Listed from back to front. The values are added to the render queue, so a later entry is drawn
// over an earlier one, and reordering them changes what covers what.
enum Depth { Sky, Clouds, Wheel, Gondolas, Fair, Garlands };

constexpr Vec3 CameraPosition{0, 4.5f, -39.5f};

// Where the pictures were painted to go.
constexpr float FairTop = 800;
constexpr float LawnTop = 1310;
constexpr Vec2 WheelHub{935, 900};
constexpr float WheelRadius = 160;

Camera& BuildCamera() {
    SceneObject& object = SceneObject::Create("Camera");
    object.SetPosition(CameraPosition);
    object.SetRotation(Euler(3.9f, 0, 0));
    auto& camera = object.Add<Camera>();
    camera.verticalFieldOfView = 32.98f;
    camera.nearPlane = 3;
    // Has to stay beyond the flats, which stand 120 ahead of the camera, or they would be cut
    // away.
    camera.farPlane = 200;
    object.Add<CameraHelper>().mainCamera = camera;
    return camera;
}

void BuildSky(const PaintedFlats& flats) {
    SpriteRenderer& sky = flats.Hang("sky", 0, Sky);
    auto& setter = sky.Object().Add<BackgroundSetter>();
    setter.bgRenderer = sky;
    // The first entry is the picture already on show, the second its plain replacement.
    setter.sprites = {sky.GetSprite(), Sprite::Load("scenery/plain_sky")};
}

ObjectTemplate CloudTemplate(const std::string& picture, float scale) {
    // Captures by value, because the template is used after the arguments of this call are gone.
    return {"Cloud", [=](SceneObject& cloud) {
                // A cloud's z points at the camera, so its picture is seen from behind.
                cloud.SetLocalScale({-scale, scale, scale});
                PaintedFlats::Show(cloud, picture, Clouds);
            }};
}

void BuildClouds(SceneObject& parent) {
    SceneObject& ring = parent.CreateChild("Clouds");
    // Low enough to drift below the level's top panel.
    ring.SetPosition({0, -6.5f, CameraPosition.z});
    ring.Add<CloudsController>().cloudTemplates = {
        CloudTemplate("cloud_1", 0.019f), CloudTemplate("cloud_2", 0.016f), CloudTemplate("cloud_3", 0.018f)};
}

void BuildBigWheel(const PaintedFlats& flats) {
    constexpr int GondolaCount = 10;
    constexpr float SecondsPerTurn = 70;
    constexpr std::array Paints{Color::Hex(0xf58f88), Color::Hex(0xfadf85), Color::Hex(0x72d2cd),
                                Color::Hex(0xf7b0d2), Color::Hex(0x86bdf4)};

    // Below this anchor one unit is one Screen unit, so WheelRadius can be used directly as a
    // distance.
    SceneObject& hub = flats.Anchor("Big wheel", WheelHub);
    SceneObject& rim = PaintedFlats::Show(hub.CreateChild("Rim"), "wheel", Wheel).Object();
    std::array<SceneObject*, GondolaCount> gondolas;
    for (std::size_t i = 0; i < GondolaCount; ++i) {
        // Gondolas are children of the hub and not of the rim, so they stay upright while the rim
        // turns. With ten gondolas and five paints, opposite ones share a colour.
        gondolas[i] = &hub.CreateChild("Gondola");
        PaintedFlats::Show(*gondolas[i], "gondola", Gondolas)
            .OwnMaterial()
            ->SetColor("_Color", Paints[i % Paints.size()]);
    }

    // At a share of 0.25 the angle is -90, so the rim has made a quarter turn clockwise and the
    // first gondola hangs at (0, -160), with the next 36 degrees further on. The gondola pointers
    // are copied in, because the tween still calls this after BuildBigWheel has returned.
    const auto turn = [&rim, gondolas](float share) {
        float angle = -360 * share;
        rim.SetLocalRotation(Euler(0, 0, angle));
        for (SceneObject* gondola : gondolas) {
            gondola->SetLocalPosition(Euler(0, 0, angle) * axis::Right * WheelRadius);
            angle += 360.0f / GondolaCount;
        }
    };
    // Places the gondolas at once, without waiting for the tween's first step.
    turn(0);
    // A share of 1 looks the same as 0, so the loop has no visible jump, and linear easing keeps
    // the speed even across it.
    Tween::Progress(hub, SecondsPerTurn, turn).SetEase(Ease::Linear).SetLoops(Tween::Forever);
}

}  // namespace

Camera& BuildFairground() {
    Camera& camera = BuildCamera();
    SceneObject& root = SceneObject::Create("Fairground");
    // From the cannon to a little behind the tables.
    root.Add<Sunlight>().lighting.shadowBounds = {{-6, field::GroundHeight, -25}, {6, 11, 7}};

    const PaintedFlats flats(camera, root);
    BuildSky(flats);
    BuildClouds(root);
    BuildBigWheel(flats);
    flats.Hang("fair", FairTop, Fair);
    flats.Hang("garlands", 0, Garlands);
    flats.Lay("lawn", LawnTop, field::GroundHeight);
    return camera;
}

}  // namespace zb
