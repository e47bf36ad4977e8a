/*
 * Connects SDL's window, events and buffer swaps to the engine. Run draws once, then repeats a
 * cycle: take the waiting events, run a frame that is handed Draw as a callback, and sleep until
 * the next frame is due. Mouse events become a single finger in screen coordinates, and window
 * events become focus and pause changes. The state holds the video system, the window and the
 * renderer together, since each needs the one before it.
 */
#include "platform/window/desktop_window.h"

#include <SDL.h>
#include <malloc.h>

#include <chrono>
#include <thread>

#include "platform/core/log.h"
#include "platform/debug_panel/debug_panel_view.h"
#include "platform/device/device.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/render/gl/frame_renderer.h"
#include "platform/render/gl/render_target.h"
#include "platform/window/bitmap_surface.h"
#include "platform/window/gl_window.h"

namespace zb {

namespace {

using SteadyClock = std::chrono::steady_clock;

/// Of the display's usable height; the rest is for the title bar.
constexpr float StartingHeightShare = 0.92f;
constexpr PixelSize SmallestWindow{180, 390};
constexpr PixelSize IconSize{128, 128};
constexpr int FallbackFrameRate = 60;
/// A signal to end does not wake a wait for events, so a paused game looks up this often.
constexpr int PausedWaitMilliseconds = 200;

PixelSize FittedToDisplay() {
    // These bounds stand if SDL can't tell the display's own. A usable height of 1080 leaves 994
    // for the window.
    SDL_Rect usable{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &usable);
    const Viewport fitted =
        Viewport::Letterboxed({usable.w, RoundToInt(static_cast<float>(usable.h) * StartingHeightShare)});
    return {fitted.width, fitted.height};
}

/// Pictures pass through large buffers on several threads, and left to itself the allocator keeps them all.
void KeepHeapTight() {
#ifdef __GLIBC__
    // Setting the threshold by hand also stops glibc from raising it as large blocks are freed.
    // Blocks from 512 KiB up are then mapped on their own and go back to the system when freed,
    // and all threads share one arena.
    mallopt(M_MMAP_THRESHOLD, 512 * 1024);
    mallopt(M_ARENA_MAX, 1);
#endif
}

void OpenInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Can't open {}: {}", url, SDL_GetError());
}

}  // namespace

struct DesktopWindow::State {
    explicit State(const std::string& title)
        : window(video, title, FittedToDisplay(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI) {}

    void TakeEvents(Engine& engine);
    void Handle(const SDL_Event& event, Engine& engine);
    void Handle(const SDL_WindowEvent& event, Engine& engine);
    /// From a point of the window, measured from its top left.
    Vec2 ToScreen(int x, int y) const;
    void ReportPointer(int x, int y) const { Input::Report(ToScreen(x, y), fingerDown); }
    void Draw();
    void WaitForNextFrame();

    // Members are built in this order and destroyed in reverse. The window needs the video system,
    // the quality asks the window's context for its renderer, and the drawing objects must go
    // before that context does.
    VideoSystem video{VideoSystem::Kind::Display};
    GlWindow window;
    RenderQuality quality = window.IsSoftwareRendered() ? SoftwareQuality : FullQuality;
    FrameRenderer renderer{quality};
    std::optional<RenderTarget> multisampled;

    zb::Handle<DebugPanelView> debugPanel;
    bool fingerDown = false;
    // Empty until the first Draw, so that the first comparison always differs and the interval is
    // set.
    std::optional<int> swapInterval;
    SteadyClock::time_point nextFrameAt;
};

DesktopWindow::DesktopWindow(const std::string& title, const std::string& icon)
    : _state(std::make_unique<State>(title)) {
    SDL_Window* window = _state->window.Native();
    SDL_SetWindowMinimumSize(window, SmallestWindow.width, SmallestWindow.height);
    Bitmap picture = Texture::Load(icon)->Rasterise(IconSize);
    // SDL makes its own copy of the icon. The surface only borrows the pixels of `picture`, and is
    // freed at the end of this statement, before them.
    SDL_SetWindowIcon(window, SurfaceOver(picture).get());
    KeepHeapTight();
    Application::SetUrlOpener(OpenInBrowser);
    Device::SetGraphics(_state->window.RendererName());
}

DesktopWindow::~DesktopWindow() { Application::SetUrlOpener({}); }

void DesktopWindow::EnableDebugPanel() { _state->debugPanel = DebugPanelView::Create(); }

void DesktopWindow::Run(Engine& engine) {
    const Action draw = [this] { _state->Draw(); };
    // The first frame loads the sounds; the window shows its scene meanwhile.
    draw();
    // Events are taken just before the check, so a request to quit among them ends the loop
    // without another frame.
    for (_state->TakeEvents(engine); !Application::QuitRequested(); _state->TakeEvents(engine)) {
        engine.RunFrame(draw);
        _state->WaitForNextFrame();
    }
    engine.Quit();
}

void DesktopWindow::State::TakeEvents(Engine& engine) {
    // With a null event SDL leaves what arrived in the queue, and the loop below picks it up.
    if (engine.IsPaused()) SDL_WaitEventTimeout(nullptr, PausedWaitMilliseconds);
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, engine);
}

void DesktopWindow::State::Handle(const SDL_Event& event, Engine& engine) {
    if (debugPanel) debugPanel->HandleEvent(event);
    switch (event.type) {
        case SDL_QUIT: return Application::Quit();
        case SDL_WINDOWEVENT: return Handle(event.window, engine);
        case SDL_MOUSEMOTION: return ReportPointer(event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // A press on the bars is still reported, but with the finger up. A release lifts the
            // finger wherever it happens.
            if (event.button.button != SDL_BUTTON_LEFT) return;
            // The bars beside the picture are not part of the phone.
            fingerDown = event.type == SDL_MOUSEBUTTONDOWN &&
                         Rect{Vec2(0), Screen::Size}.Contains(ToScreen(event.button.x, event.button.y));
            return ReportPointer(event.button.x, event.button.y);
        default: return;
    }
}

void DesktopWindow::State::Handle(const SDL_WindowEvent& event, Engine& engine) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: return engine.SetFocus(false);
        // Gaining focus also ends a pause, and does so before the engine hears of the focus.
        // Hiding the window goes the other way: focus goes first, then the pause begins.
        case SDL_WINDOWEVENT_FOCUS_GAINED: engine.SetPaused(false); return engine.SetFocus(true);
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: engine.SetFocus(false); return engine.SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return engine.SetPaused(false);
        default: return;
    }
}

Vec2 DesktopWindow::State::ToScreen(int x, int y) const {
    PixelSize size;
    SDL_GetWindowSize(window.Native(), &size.width, &size.height);
    // SDL counts rows from the top and the screen from the bottom. In a window 800 high, row 0
    // becomes 799.5, the middle of the highest pixel. The window's size is used rather than the
    // drawable's, because the mouse is measured in window units.
    return Viewport::Letterboxed(size).ToScreen(Vec2(x, size.height - 1 - y) + 0.5f);
}

void DesktopWindow::State::Draw() {
    const PixelSize size = window.DrawableSize();
    if (quality.samples == 0) {
        renderer.Draw(0, size);
    } else {
        // The target has to match the drawable exactly, so a resize replaces it.
        if (!multisampled || multisampled->Size() != size) multisampled.emplace(size, quality.samples);
        renderer.Draw(multisampled->Framebuffer(), size);
        multisampled->ResolveInto(0);
    }
    if (std::exchange(swapInterval, Application::VSyncCount()) != Application::VSyncCount())
        SDL_GL_SetSwapInterval(*swapInterval);
    SDL_GL_SwapWindow(window.Native());
    // Left until after the swap, so that this work does not hold back the finished picture.
    renderer.PrepareUnseen();
}

// Also with vertical sync on: some displays refuse it.
void DesktopWindow::State::WaitForNextFrame() {
    const int rate = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : FallbackFrameRate;
    // At 60 frames a second each due time is about 16.7 ms after the last. A late frame restarts
    // the count from now, so lost time is not made up by a rush of short frames. The first call
    // finds a due time long past and does not sleep.
    nextFrameAt =
        std::max(nextFrameAt + std::chrono::nanoseconds(std::chrono::seconds(1)) / rate, SteadyClock::now());
    std::this_thread::sleep_until(nextFrameAt);
}

}  // namespace zb
