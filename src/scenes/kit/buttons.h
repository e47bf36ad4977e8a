#pragma once

#include "foundation/buttons/on_off_button.h"
#include "foundation/buttons/vusk_button.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/placement.h"

namespace zb::kit {

inline constexpr Vec2 ButtonSize{560, 190};
/// However small a button looks, the finger gets at least this much.
inline constexpr float MinTouchSize = 130;

/// Can be assigned to a Handle of its button. As a parent it stands for the face, so children squash with it.
template <class T>
struct ButtonPartsOf {
    T& button;
    Image& face;
    /// The caption, or a price button's price; empty on a button without one.
    Handle<Label> label;

    operator Node() const { return {button.Object(), face.Object()}; }
    operator Handle<T>() const { return button; }
};
using ButtonParts = ButtonPartsOf<VuskButton>;
using ToggleParts = ButtonPartsOf<OnOffButton>;

/// Any picture as a button that squashes when pressed; an empty `art` gives a blank face to build on.
ButtonParts PictureButton(Node parent, std::string name, const std::string& art, Vec2 size, Place place = {});

/// A fat button. Its object is named after the caption, with "Button" appended.
ButtonParts Button(Node parent, std::string caption, Place place = {}, Hue hue = Hue::Green,
                   Vec2 size = ButtonSize);
/// The same with an icon before the caption.
ButtonParts IconButton(Node parent, const std::string& icon, std::string caption, Place place = {},
                       Hue hue = Hue::Green, Vec2 size = ButtonSize);
/// A green button with a caption (which may be empty), a coin, and a price for a rule to fill in.
ButtonParts PriceButton(Node parent, std::string caption, Place place = {}, Vec2 size = {680, 190});
ButtonParts RoundButton(Node parent, std::string name, const std::string& icon, Place place = {},
                        Hue hue = Hue::Blue, float size = 160);
/// The red cross, named "CloseButton"; by default on a panel's top right corner.
ButtonParts CloseButton(Node parent, Place place = TopRight(24, 24));

/// Makes a picture take taps, without a squash, a pulse or a sound.
VuskButton& SilentButton(Image& picture);

/// A round button that is green when on, and grey and struck through when off.
ToggleParts RoundToggle(Node parent, std::string name, const std::string& icon, Place place = {},
                        float size = 160);
/// A sliding switch that reads "On" or "Off".
ToggleParts Switch(Node parent, std::string name, Place place = {});

}  // namespace zb::kit
