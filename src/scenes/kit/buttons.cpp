/*
 * Builds the kit's buttons on one skeleton, Pressable: a root with the button component, an
 * invisible touch area and a visible face. The clips squash the face alone, so the area that takes
 * the tap keeps its size under the finger. The other builders put captions, icons or state
 * pictures on the returned parts, which stand for the face when used as a parent. SilentButton is
 * the exception and works on a picture that already exists.
 */
#include "scenes/kit/buttons.h"

#include "platform/animation/ease.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/pictures.h"

namespace zb::kit {
namespace {

constexpr Vec3 PressedScale{0.95f, 0.88f, 1};

/// Takes the face from whatever scale it has to `scale`, so that a quick tap never makes it jump.
AnimationClip SquashClip(Handle<SceneObject> face, Vec3 scale, float duration, Ease ease) {
    // The clip remembers its starting scale between calls, which is why the lambda is mutable. It
    // is read again at progress 0, so each run has to begin with a call at exactly 0.
    return {duration, [=, start = Vec3(1)](SceneObject&, float progress) mutable {
                if (progress == 0) start = face->LocalScale();
                face->SetLocalScale(Lerp(start, scale, Eased(ease, progress)));
            }};
}

template <class T>
ButtonPartsOf<T> Pressable(Node parent, std::string name, const std::string& art, Vec2 size, Place place) {
    auto& root = Group(parent, std::move(name), size, place).Object();
    auto& touchArea = Cover(root, "TouchArea");
    // Adds only what is missing: a button of 380 by 104 gets 26 more in height and nothing in
    // width.
    touchArea.SetExtraSize(glm::max(MinTouchSize - size, 0.0f));
    touchArea.Object().Add<Image>(Sprite{}, Transparent).catchesPointer = true;

    auto& face = Picture(root, art, size);
    // Without art the face is there just to carry children and to be squashed, so it must not show
    // itself.
    if (art.empty()) face.SetColor(Transparent);

    auto& button = root.Add<T>();
    // The three clips drive the same face, and each sets out from the scale it finds. Release
    // springs past full size before it settles; disabling returns there without the spring.
    button.idleClip = SquashClip(face.Object(), Vec3(1), 0.4f, Ease::OutElastic);
    button.selectedClip = SquashClip(face.Object(), PressedScale, 0.06f, Ease::OutQuad);
    button.disabledClip = SquashClip(face.Object(), Vec3(1), 0.06f, Ease::OutQuad);
    return {button, face, nullptr};
}

// Takes the caption by reference because the callers still need it: they move it into the label
// afterwards.
ButtonParts FatButton(Node parent, const std::string& caption, Place place, Hue hue, Vec2 size) {
    auto parts = PictureButton(parent, caption + "Button", InHue("kit/button", hue), size, place);
    // Keeps the border in proportion to the height, up to a limit: a height of 95 gives 0.5, and
    // 280 would give 1.47 but stays at 1.25.
    parts.face.borderScale = std::min(size.y / ButtonSize.y, 1.25f);
    return parts;
}

/// The lower lip puts the middle of a fat button's top this far above its centre.
float Lift(Vec2 size) { return size.y * 0.085f; }

/// A caption between two distances from the button's left edge.
Label& Caption(Node face, std::string text, Hue hue, float from, float to,
               TextAlign align = TextAlign::Center) {
    // The face has the button's full size, so the text height and the distances follow from it.
    const Vec2 size = face.GetRect().Size();
    return Text(face, std::move(text), Aligned(Outlined(size.y * 0.44f, hue), align),
                {to - from, size.y * 0.7f}, Left((from + to) / 2, Lift(size)));
}

Image& RoundFace(Node parent, const std::string& icon, Hue hue, float size) {
    auto& face = Picture(parent, InHue("kit/round", hue), Vec2(size));
    Icon(face, icon, size * 0.6f, At(0, size * 0.055f));
    return face;
}

// The on and off pictures lie in the same place, so the toggle is given a definite state at once.
// Both handles have to be set before that.
ToggleParts WithStates(ToggleParts parts, Node on, Node off) {
    parts.button.onState = on.object;
    parts.button.offState = off.object;
    parts.button.SetState(false);
    return parts;
}

}  // namespace

ButtonParts PictureButton(Node parent, std::string name, const std::string& art, Vec2 size, Place place) {
    return Pressable<VuskButton>(parent, std::move(name), art, size, place);
}

ButtonParts Button(Node parent, std::string caption, Place place, Hue hue, Vec2 size) {
    auto parts = FatButton(parent, caption, place, hue, size);
    const float margin = size.y * 0.2f;
    parts.label = Caption(parts, std::move(caption), hue, margin, size.x - margin);
    return parts;
}

ButtonParts IconButton(Node parent, const std::string& icon, std::string caption, Place place, Hue hue,
                       Vec2 size) {
    auto parts = FatButton(parent, caption, place, hue, size);
    // On a button 190 high the icon ends about 165 from the left edge, and the caption starts at
    // 171.
    Icon(parts, icon, size.y * 0.62f, Left(size.y * 0.56f, Lift(size)));
    parts.label = Caption(parts, std::move(caption), hue, size.y * 0.9f, size.x - size.y * 0.25f);
    return parts;
}

// Lays out from right to left: the price's end, then the coin, then whatever is left for the
// caption. At 680 by 190 with a caption, the price ends at 642, the coin at about 441, and the
// caption runs from 38 to 325. Without one, coin and price are centred together, and the price
// ends at about 505.
ButtonParts PriceButton(Node parent, std::string caption, Place place, Vec2 size) {
    auto parts = FatButton(parent, caption.empty() ? "Price" : caption, place, Hue::Green, size);
    const float margin = size.y * 0.2f;
    const float coinSize = size.y * 0.54f;
    // These widths ask whether there is a caption, so they have to be worked out before it is
    // moved away below.
    const float priceWidth = size.y * (caption.empty() ? 1.2f : 1.02f);
    const float priceEnd = caption.empty() ? (size.x + coinSize + priceWidth) / 2 : size.x - margin;
    const float coinEnd = priceEnd - priceWidth - size.y * 0.04f;

    if (!caption.empty())
        Caption(parts, std::move(caption), Hue::Green, margin, coinEnd - coinSize - margin / 3);
    Icon(parts, "coin", coinSize, Left(coinEnd - coinSize / 2, Lift(size)));
    // The label handed out is the price, not the caption. It is aligned left so that a short price
    // stays next to its coin.
    parts.label = Caption(parts, "", Hue::Green, priceEnd - priceWidth, priceEnd, TextAlign::Left);
    return parts;
}

ButtonParts RoundButton(Node parent, std::string name, const std::string& icon, Place place, Hue hue,
                        float size) {
    const auto parts = PictureButton(parent, std::move(name), InHue("kit/round", hue), Vec2(size), place);
    Icon(parts, icon, size * 0.6f, At(0, size * 0.055f));
    return parts;
}

ButtonParts CloseButton(Node parent, Place place) {
    return PictureButton(parent, "CloseButton", "kit/close", {140, 150}, place);
}

// The picture is its own touch area here, so a small one isn't widened to MinTouchSize.
VuskButton& SilentButton(Image& picture) {
    picture.catchesPointer = true;
    auto& button = picture.Object().Add<VuskButton>();
    button.hapticTypeOnClick = HapticType::None;
    button.audioTypeOnClick = AudioType::None;
    return button;
}

ToggleParts RoundToggle(Node parent, std::string name, const std::string& icon, Place place, float size) {
    const auto parts = Pressable<OnOffButton>(parent, std::move(name), "", Vec2(size), place);
    auto& on = RoundFace(parts, icon, Hue::Green, size);
    auto& off = RoundFace(parts, icon, Hue::Grey, size);
    // Hangs on the grey face, so the slash comes and goes with the off state.
    Icon(off, "off_slash", size * 0.76f, At(0, size * 0.05f));
    return WithStates(parts, on, off);
}

ToggleParts Switch(Node parent, std::string name, Place place) {
    // The switch takes its size from the "on" picture.
    const auto parts =
        Pressable<OnOffButton>(parent, std::move(name), "", Art("kit/switch_on").Size(), place);
    auto& on = Picture(parts, "kit/switch_on");
    Text(on, "On", Outlined(50, Hue::Green), {104, 70}, At(-46, 0));
    auto& off = Picture(parts, "kit/switch_off");
    Text(off, "Off", Outlined(50, Hue::Grey), {104, 70}, At(46, 0));
    return WithStates(parts, on, off);
}

}  // namespace zb::kit
