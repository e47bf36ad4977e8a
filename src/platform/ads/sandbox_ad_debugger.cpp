/*
 * Builds a screen with a row for each unit that the two formats hold when it opens. A row gets a
 * UnitRow, which reads the unit's live status every frame and rewrites its two labels. Control
 * therefore runs one way: loading and showing change the status, and the rows only look at it.
 * Units named later get their row the next time the screen is opened.
 */
#include "platform/ads/sandbox_ad_debugger.h"

#include <fmt/core.h>

#include "platform/ads/sandbox_ad_mediation.h"
#include "platform/scene/scenes.h"
#include "platform/stand_in/sandbox_ui.h"

namespace zb {
namespace {

using namespace sandbox;

constexpr const char* ScreenName = "SandboxAdDebugger";
constexpr float FirstRowY = 700;
constexpr float RowPitch = 230;

struct StateLook {
    const char* name;
    Color color;
};

/// In the order of LoadState.
constexpr std::array<StateLook, 5> StateLooks{
    {{"Idle", Muted}, {"Loading", Accent}, {"Ready", Good}, {"No fill", Bad}, {"Showing", Accent}}};

class UnitRow final : public Component {
public:
    // The labels arrive empty, so the constructor fills them at once instead of waiting for the
    // first frame.
    UnitRow(const SandboxAdFormat::UnitStatus& status, Label& state, Label& loads)
        : _status(status), _state(state), _loads(loads) {
        Refresh();
    }

private:
    void OnFrame() override { Refresh(); }

    void Refresh() {
        // The state is used as the index, so a new LoadState needs an entry at its place in the
        // table; `at` throws for one past the end.
        const StateLook& look = StateLooks.at(static_cast<std::size_t>(_status.state));
        _state->SetText(look.name);
        _state->SetColor(look.color);
        _loads->SetText(fmt::format("Loads: {}", _status.loadCount));
    }

    // Refers into the format's map, whose elements stay put when others are added; the format
    // never erases one.
    const SandboxAdFormat::UnitStatus& _status;
    Handle<Label> _state;
    Handle<Label> _loads;
};

void BuildRow(SceneObject& screen, float y, const std::string& formatName, const std::string& unit,
              const SandboxAdFormat::UnitStatus& status) {
    // All four texts share this box width, so left and right alignment put name and state on the
    // upper line, unit and count on the lower.
    constexpr Vec2 Line{ColumnWidth - 90, 70};
    SceneObject& row = Plate(screen, {ColumnWidth, 200}, {0, y}, Paper).Object();
    Text(row, formatName, {.size = 52, .color = Ink, .align = TextAlign::Left}, Line, {0, 36});
    Text(row, unit, {.size = 40, .color = Muted, .align = TextAlign::Left}, Line, {0, -40});
    Label& state = Text(row, "", {.size = 52, .align = TextAlign::Right}, Line, {0, 36});
    Label& loads = Text(row, "", {.size = 40, .color = Muted, .align = TextAlign::Right}, Line, {0, -40});
    row.Add<UnitRow>(status, state, loads);
}

}  // namespace

void ShowSandboxAdDebugger(SandboxAdMediation& mediation) {
    if (Scenes::FindObject(ScreenName)) return;
    SceneObject& screen = CreateScreen(ScreenName, Mist);
    Text(screen, "Mediation debugger", {.size = 62, .color = Ink, .align = TextAlign::Left},
         {ColumnWidth, 90}, {0, 1020});
    SandboxTag(screen, 1020);
    Text(screen, mediation.IsAdapterReady() ? "Network adapter: ready" : "Network adapter: not started",
         {.size = 44, .color = Muted, .align = TextAlign::Left}, {ColumnWidth, 70}, {0, 890});

    // Rows run downwards, 700, 470, 240 and so on, interstitial units before rewarded ones and by
    // unit name within a format.
    float y = FirstRowY;
    for (const SandboxAdFormat* format : {&mediation.Interstitial(), &mediation.Rewarded()}) {
        for (const auto& [unit, status] : format->Units()) {
            BuildRow(screen, y, format->Name(), unit, status);
            y -= RowPitch;
        }
    }
    Button(screen, "Close debugger", {0, -1020}, {}, [&screen] { CloseScreen(screen); });
}

}  // namespace zb
