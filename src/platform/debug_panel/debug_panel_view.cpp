/*
 * Runs a Dear ImGui form as a component on a canvas of the game. HandleEvent() toggles the panel
 * with F1 and queues keystrokes; OnFrame() feeds the pointer and one step of that queue to Dear
 * ImGui, builds the form and applies its requests; Draw() then copies the resulting triangles into
 * the game's draw list. While the panel is hidden, no frame is built and nothing is drawn.
 */
#include "platform/debug_panel/debug_panel_view.h"

#include <SDL.h>
#include <imgui.h>

#include <algorithm>

#include "platform/core/frame_time.h"
#include "platform/debug_panel/debug_panel.h"
#include "platform/input/input.h"
#include "platform/text/font.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer_router.h"

namespace zb {
namespace {

/// Over the game, and under the stand-ins' screens, one of which the panel can open.
constexpr int SortingOrder = 900;
constexpr Vec2 PanelSize{Screen::Width, 1200};
constexpr float FontSize = 50;

// Keys that Dear ImGui reacts to by their state rather than as text. The scancode also serves as
// the index into KeysDown, which the constructor sets up through KeyMap. A is here for Ctrl+A.
constexpr std::pair<ImGuiKey, SDL_Scancode> EditingKeys[] = {
    {ImGuiKey_Tab, SDL_SCANCODE_TAB},
    {ImGuiKey_LeftArrow, SDL_SCANCODE_LEFT},
    {ImGuiKey_RightArrow, SDL_SCANCODE_RIGHT},
    {ImGuiKey_Home, SDL_SCANCODE_HOME},
    {ImGuiKey_End, SDL_SCANCODE_END},
    {ImGuiKey_Delete, SDL_SCANCODE_DELETE},
    {ImGuiKey_Backspace, SDL_SCANCODE_BACKSPACE},
    {ImGuiKey_Enter, SDL_SCANCODE_RETURN},
    {ImGuiKey_KeyPadEnter, SDL_SCANCODE_KP_ENTER},
    {ImGuiKey_Escape, SDL_SCANCODE_ESCAPE},
    {ImGuiKey_A, SDL_SCANCODE_A},
};

bool IsEditingKey(SDL_Scancode scancode) {
    return std::ranges::count(EditingKeys, scancode, &std::pair<ImGuiKey, SDL_Scancode>::second) > 0;
}

/// Dear ImGui measures down from the panel's top, the screen up from its bottom.
Vec2 Flipped(float x, float y) { return {x, PanelSize.y - y}; }

// Has Dear ImGui rasterize the font into one coverage byte per pixel and repeats each byte over
// the four channels of a bitmap. The atlas owns the coverage buffer, while the texture's painter
// holds its own copy of the bitmap.
TexturePtr LoadGlyphs(ImFontAtlas& atlas) {
    ImFontConfig config;
    config.OversampleH = 1;
    atlas.TexGlyphPadding = 4;  // Keeps neighbours apart in the mipmaps.
    atlas.AddFontFromFileTTF(Font::DefaultPath, FontSize, &config);

    unsigned char* coverage = nullptr;
    Bitmap bitmap;
    atlas.GetTexDataAsAlpha8(&coverage, &bitmap.width, &bitmap.height);
    for (int pixel = 0; pixel < bitmap.width * bitmap.height; ++pixel)
        bitmap.pixels.insert(bitmap.pixels.end(), 4, coverage[pixel]);
    return Texture::Painted(Vec2(bitmap.width, bitmap.height), [bitmap] { return bitmap; });
}

Vertex2D ToVertex(const ImDrawVert& vertex) {
    const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
    return {Flipped(vertex.pos.x, vertex.pos.y),
            {vertex.uv.x, vertex.uv.y},
            {color.x, color.y, color.z, color.w},
            Vec4(0)};
}

void AddTriangles(const ImDrawList& source, DrawList& list) {
    for (const ImDrawCmd& command : source.CmdBuffer) {
        const ImVec4 clip = command.ClipRect;
        // The clip holds left, top, right and bottom, measured down, so flipping swaps the
        // vertical pair. In a panel 1200 high, a clip from 100 to 300 down becomes 900 to 1100 up.
        list.SetClip(Rect{Flipped(clip.x, clip.w), Flipped(clip.z, clip.y)});
        const auto corner = [&](unsigned index) {
            return ToVertex(source.VtxBuffer.Data[source.IdxBuffer.Data[command.IdxOffset + index]]);
        };
        for (unsigned first = 0; first < command.ElemCount; first += 3)
            list.AddTriangle(corner(first), corner(first + 1), corner(first + 2));
    }
}

}  // namespace

DebugPanelView& DebugPanelView::Create() {
    SceneObject& canvas = Canvas::Create("DebugPanel", SortingOrder).Object();
    canvas.KeepAcrossScenes();
    // Moves a centred panel so that its lower edge meets the bottom of the screen: its centre
    // comes to Height / 2 + (1200 - Height) / 2 = 600, half its own height. Flipped() relies on
    // this when it is given a pointer position on the screen.
    const Vec2 place{0, (PanelSize.y - Screen::Height) / 2};
    return AnchoredRect::Create(canvas, "Form", PanelSize, place).Object().Add<DebugPanelView>();
}

DebugPanelView::DebugPanelView() : _context(ImGui::CreateContext()) {
    ImGuiIO& io = ImGui::GetIO();
    // Without a file name Dear ImGui neither loads nor saves its window settings.
    io.IniFilename = nullptr;
    io.DisplaySize = {PanelSize.x, PanelSize.y};
    for (const auto& [key, scancode] : EditingKeys) io.KeyMap[key] = scancode;
    // The atlas must be built before the first NewFrame().
    _glyphs = LoadGlyphs(*io.Fonts);
    OptionsForm::SetStyle();
}

DebugPanelView::~DebugPanelView() { ImGui::DestroyContext(_context); }

void DebugPanelView::HandleEvent(const SDL_Event& event) {
    // Tested before visibility, since the same key has to open a hidden panel. Repeats are
    // ignored, or holding F1 would toggle it over and over.
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F1 && !event.key.repeat) {
        DebugPanel::SetVisible(!DebugPanel::IsVisible());
        // Events are dropped while the panel is hidden, so the release of a key held now could be
        // missed; clearing the states and the queue keeps that key from staying down.
        ImGui::GetIO().ClearInputKeys();
        _keystrokes.clear();
    } else if (!DebugPanel::IsVisible()) {
        return;
    } else if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
        const SDL_Keysym& key = event.key.keysym;
        // The other keys arrive as text as well, and would only hold the queue up.
        if (event.key.repeat || !IsEditingKey(key.scancode)) return;
        // The modifiers are stored with the stroke because it may be fed some frames later, when
        // they have changed.
        _keystrokes.push_back({key.scancode, event.type == SDL_KEYDOWN, (key.mod & KMOD_CTRL) != 0,
                               (key.mod & KMOD_SHIFT) != 0});
    } else if (event.type == SDL_TEXTINPUT) {
        _keystrokes.push_back({.text = event.text.text});
    } else if (event.type == SDL_MOUSEWHEEL) {
        // Not queued: turns of the wheel between two frames simply add up.
        ImGui::GetIO().MouseWheel += static_cast<float>(event.wheel.y);
    }
}

void DebugPanelView::OnFrame() {
    // Set before the early return, so that a hidden panel stops catching the pointer.
    catchesPointer = DebugPanel::IsVisible();
    if (!DebugPanel::IsVisible()) return;
    // Dear ImGui requires a time step above zero, which a frame without elapsed time would not
    // give.
    ImGui::GetIO().DeltaTime = std::max(Time::UnscaledDeltaTime(), 0.001f);
    FeedPointer();
    FeedKeyboard();
    ImGui::NewFrame();
    _form.Build(PanelSize);
    ImGui::Render();
    // Runs once the frame is finished, so nothing applied here takes effect while the form is half
    // built.
    _form.ApplyRequests();
}

void DebugPanelView::FeedPointer() {
    const Vec2 pointer = Input::PointerPosition();
    // A drag stays with whatever it began on.
    if (!Input::IsHeld() || Input::WasPressed()) {
        // Decided afresh while nothing is held and again at the press; for the rest of the hold
        // the answer stands. The panel owns the pointer only when it is the first hit, with
        // nothing in front of it.
        const auto hits = PointerRouter::Raycast(pointer);
        _ownsPointer = !hits.empty() && hits.front() == this;
    }
    ImGuiIO& io = ImGui::GetIO();
    // Dear ImGui takes -FLT_MAX as no mouse at all, so a press that belongs to something else
    // touches no widget, even though the button is reported below.
    const Vec2 point = _ownsPointer ? Flipped(pointer.x, pointer.y) : Vec2(-FLT_MAX);
    io.MousePos = {point.x, point.y};
    io.MouseDown[0] = Input::IsHeld();
}

// Dear ImGui sees only a key's state at each frame, so one frame gets at most one key event, or else all the
// text typed up to the next one.
void DebugPanelView::FeedKeyboard() {
    if (_keystrokes.empty()) return;
    ImGuiIO& io = ImGui::GetIO();
    // An empty text marks a key event. Typing "hi" and then Enter takes three frames: one for both
    // letters, one for the press and one for the release. Fed together, press and release would
    // cancel out and Enter would go unseen.
    if (!_keystrokes.front().text.empty()) {
        while (!_keystrokes.empty() && !_keystrokes.front().text.empty()) {
            io.AddInputCharactersUTF8(_keystrokes.front().text.c_str());
            _keystrokes.pop_front();
        }
        return;
    }
    const Keystroke stroke = std::move(_keystrokes.front());
    _keystrokes.pop_front();
    io.KeysDown[stroke.key] = stroke.down;
    io.KeyCtrl = stroke.control;
    io.KeyShift = stroke.shift;
}

void DebugPanelView::Draw(DrawList& list) {
    // The draw data is null until the first Render(), which matters when the panel has been made
    // visible but OnFrame() has not run yet.
    const ImDrawData* frame = DebugPanel::IsVisible() ? ImGui::GetDrawData() : nullptr;
    if (!frame) return;
    // One texture serves the whole form, because Dear ImGui draws plain shapes from a white spot
    // in the same atlas.
    list.SetBrush(_glyphs);
    for (int index = 0; index < frame->CmdListsCount; ++index) AddTriangles(*frame->CmdLists[index], list);
    // Lifts the last command's clip, so that it does not cut what is added to the list afterwards.
    list.SetClip(std::nullopt);
}

}  // namespace zb
