#pragma once

#include "platform/text/label.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

// The flat, sober look of the stand-ins' screens, which nobody should take for the game's own.
// A position is a piece's centre, measured from its parent's centre.
namespace zb::sandbox {

inline constexpr Color Ink = Color::Hex(0x1D2433);
inline constexpr Color Muted = Color::Hex(0x6B7488);
inline constexpr Color Paper = Color::Hex(0xFFFFFF);
inline constexpr Color Mist = Color::Hex(0xECEFF5);
inline constexpr Color Accent = Color::Hex(0x2F6BF0);
inline constexpr Color Good = Color::Hex(0x1A9A5A);
inline constexpr Color Bad = Color::Hex(0xD23B3B);

/// The width of a column of content.
inline constexpr float ColumnWidth = 965;

/// A canvas over everything of the game, which stops the pointer and survives scene changes.
SceneObject& CreateScreen(std::string name, const Color& background);
/// Hides the screen now and destroys it at the end of the frame.
void CloseScreen(SceneObject& screen);

Image& Plate(SceneObject& parent, Vec2 size, Vec2 position, const Color& color, float radius = 40);
Image& Picture(SceneObject& parent, const std::string& art, Vec2 size, Vec2 position);
Label& Text(SceneObject& parent, std::string text, const LabelStyle& style, Vec2 size, Vec2 position);
/// The yellow "Sandbox" tag, at the right edge of the column.
void SandboxTag(SceneObject& parent, float y);

struct ButtonLook {
    Color face = Accent;
    Color caption = Paper;
    Vec2 size{ColumnWidth, 150};
};
/// Gives the button's object, which is named like its caption.
SceneObject& Button(SceneObject& parent, const std::string& caption, Vec2 position, const ButtonLook& look,
                    Action onClick);

/// Slides `piece` up into its place from `distance` below it.
void SlideIn(Component& piece, float distance);

}  // namespace zb::sandbox
