/*
 * Turns a tutorial's hole, given in shares of the tint, into places and sizes on the screen, and
 * builds the tint itself. Both use the same square side, so messages line up with the holes.
 */
#include "scenes/gameplay/tutorials/tint_layout.h"

#include "platform/input/screen.h"
#include "platform/ui/image.h"
#include "scenes/kit/buttons.h"

namespace zb {
namespace {

constexpr float Side = Screen::Height;

class TintFitter final : public Component {
public:
    explicit TintFitter(AnchoredRect& tint) : _tint(tint) {}

private:
    void OnEnable() override { _tint->SetExtraSize(Screen::Size); }
    // When the scene is torn down the tint can be gone before the step, hence the check.
    void OnDisable() override {
        if (_tint) _tint->SetExtraSize(Vec2(Side));
    }

    Handle<AnchoredRect> _tint;
};

}  // namespace

kit::Place PlaceOf(const TutorialBase::Hole& hole, Vec2 offset) {
    // A hole at 0.5, 0.5 is the screen's centre; one at x 0.75 lies a quarter of the side to the
    // right.
    return {.offset = (Vec2(hole.x, hole.y) - 0.5f) * Side + offset};
}

float RadiusOf(const TutorialBase::Hole& hole) { return hole.innerWidth * Side; }

void BuildTint(TutorialTintBase& tint, std::string shader) {
    auto& image = kit::Group(tint, "Tint", Vec2(Side)).Object().Add<Image>();
    image.SetMaterial(Material::Make(std::move(shader), render_queue::Transparent));
    tint.tintImage = image;

    // Most taps on a tint are ignored, so it doesn't answer like a button.
    tint.tintButton = kit::SilentButton(image);
}

void FitToScreenDuring(SceneObject& step, const TutorialTintBase& tint) {
    step.Add<TintFitter>(tint.tintImage->GetRect());
}

}  // namespace zb
