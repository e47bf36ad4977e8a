#pragma once

#include <deque>

#include "platform/debug_panel/options_form.h"
#include "platform/ui/graphic.h"

struct ImGuiContext;
union SDL_Event;

namespace zb {

/// The debug panel on the screen. It covers the lower part of the game and stops the pointer there.
/// Dear ImGui exists only from Create on, and runs only while the panel is visible.
class DebugPanelView final : public Graphic {
public:
    /// On a canvas of its own that survives scene changes. Once to a process.
    static DebugPanelView& Create();

    DebugPanelView();
    ~DebugPanelView() override;

    /// Takes F1, the keyboard and the wheel; the pointer comes from Input.
    void HandleEvent(const SDL_Event& event);

    void Draw(DrawList& list) override;

private:
    /// A key going down or up, or else typed text.
    struct Keystroke {
        int key = 0;
        bool down = false;
        bool control = false;
        bool shift = false;
        std::string text{};
    };

    void OnFrame() override;
    void FeedPointer();
    void FeedKeyboard();

    ImGuiContext* _context;
    TexturePtr _glyphs;
    OptionsForm _form;
    std::deque<Keystroke> _keystrokes;
    bool _ownsPointer = false;
};

}  // namespace zb
