#include "platform/stand_in/sandbox_ui.h"

#include "platform/animation/ease.h"
#include "platform/core/frame_time.h"
#include "platform/ui/pointer_router.h"

namespace zb::sandbox {
namespace {

constexpr int SortingOrder = 1000;
/// The radius of the corners in the plate's picture.
constexpr float PlateRadius = 64;
constexpr float SlideSeconds = 0.2f;

// Darkens its face while pressed. The colour is remembered at construction, so one given to the
// face later is lost at the next press or release.
class FlatButton final : public Component, public PointerHandler {
public:
    FlatButton(Image& face, Action onClick)
        : _face(face), _color(face.GetColor()), _onClick(std::move(onClick)) {}

    void OnPointerDown(const PointerEvent&) override { _face->SetColor(_color.Shaded(0.85f)); }
    void OnPointerUp(const PointerEvent&) override { _face->SetColor(_color); }
    // The action may close the screen that holds this button, since Destroy frees nothing before
    // the end of the frame.
    void OnPointerClick(const PointerEvent&) override { _onClick(); }

private:
    Handle<Image> _face;
    Color _color;
    Action _onClick;
};

// Not a tween, because the game may stop all of those.
Routine SlideRoutine(Handle<AnchoredRect> rect, float distance) {
    const Vec2 place = rect->AnchoredPosition();
    for (float progress = 0; progress < 1; progress += Time::UnscaledDeltaTime() / SlideSeconds) {
        // At progress 0 the piece is the full distance below its place; at 0.5 the ease gives
        // 0.875, so a distance of 80 leaves 10. The first step runs within StartRoutine, before
        // any wait.
        rect->SetAnchoredPosition(place - Vec2(0, distance * (1 - Eased(Ease::OutCubic, progress))));
        co_await NextFrame();
    }
    // The loop ends once progress reaches 1 without showing that step, so the exact place is set
    // here.
    rect->SetAnchoredPosition(place);
}

}  // namespace

SceneObject& CreateScreen(std::string name, const Color& background) {
    SceneObject& screen = Canvas::Create(std::move(name), SortingOrder).Object();
    screen.KeepAcrossScenes();
    AnchoredRect::CreateStretched(screen, "Background")
        .Object()
        .Add<Image>(Sprite{}, background)
        .catchesPointer = true;
    return screen;
}

void CloseScreen(SceneObject& screen) {
    screen.SetActive(false);
    screen.Destroy();
}

Image& Plate(SceneObject& parent, Vec2 size, Vec2 position, const Color& color, float radius) {
    SceneObject& object = AnchoredRect::Create(parent, "Plate", size, position).Object();
    Image& plate = object.Add<Image>(Sprite::Load("sandbox/plate", Insets::All(PlateRadius)), color);
    // Scales the picture's corners to the wanted radius: 40 / 64 gives 0.625.
    plate.borderScale = radius / PlateRadius;
    return plate;
}

Image& Picture(SceneObject& parent, const std::string& art, Vec2 size, Vec2 position) {
    Image& picture =
        AnchoredRect::Create(parent, "Picture", size, position).Object().Add<Image>(Sprite::Load(art));
    picture.preserveAspect = true;
    return picture;
}

Label& Text(SceneObject& parent, std::string text, const LabelStyle& style, Vec2 size, Vec2 position) {
    return AnchoredRect::Create(parent, "Text", size, position).Object().Add<Label>(std::move(text), style);
}

void SandboxTag(SceneObject& parent, float y) {
    constexpr Vec2 Size{250, 76};
    // The centre lies at (965 - 250) / 2 = 357.5, which puts the right edge at 482.5, half the
    // column's width. A radius of half the height rounds the ends fully.
    Image& tag = Plate(parent, Size, {(ColumnWidth - Size.x) / 2, y}, Color::Hex(0xFFD84D), Size.y / 2);
    Text(tag.Object(), "Sandbox", {.size = 42, .color = Ink}, Size, {0, 0});
}

SceneObject& Button(SceneObject& parent, const std::string& caption, Vec2 position, const ButtonLook& look,
                    Action onClick) {
    Image& face = Plate(parent, look.size, position, look.face);
    face.catchesPointer = true;
    SceneObject& button = face.Object();
    button.SetName(caption);
    button.Add<FlatButton>(face, std::move(onClick));
    Text(button, caption, {.size = 52, .color = look.caption}, look.size - Vec2(90, 0), {0, 0});
    return button;
}

void SlideIn(Component& piece, float distance) {
    piece.StartRoutine(SlideRoutine(piece.Object().Get<AnchoredRect>(), distance));
}

}  // namespace zb::sandbox
