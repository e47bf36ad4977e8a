/*
 * Draws the debug options as Dear ImGui widgets and turns what is done to them into changes. Build
 * reads each visible option afresh in every frame and only queues edits through Request;
 * ApplyRequests then runs the queue, so nothing is applied while rows are being laid out. Between
 * frames the form keeps just the chosen category, the text being typed, the last failure and the
 * queue.
 */
#include "platform/debug_panel/options_form.h"

#include <fmt/format.h>
#include <imgui.h>

#include "platform/core/errors.h"
#include "platform/debug_panel/debug_panel.h"

namespace zb {
namespace {

using Kind = DebugOption::Kind;

constexpr int CategoriesPerRow = 4;
/// Of the form's width; the rest is for the option's name.
constexpr float EditorShare(Kind kind) { return kind == Kind::Number || kind == Kind::Flag ? 0.28f : 0.46f; }
constexpr std::size_t LongestText = 255;

}  // namespace

void OptionsForm::SetStyle() {
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowPadding = {30, 32};
    style.FramePadding = {16, 19};
    style.ItemSpacing = {14, 14};
    style.FrameRounding = style.GrabRounding = style.PopupRounding = style.ScrollbarRounding = 14;
    style.ScrollbarSize = style.GrabMinSize = 36;
    style.WindowBorderSize = 0;
    style.AntiAliasedLinesUseTex = false;
    style.Colors[ImGuiCol_WindowBg] = {0.07f, 0.09f, 0.14f, 1};
}

void OptionsForm::Build(Vec2 size) {
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({size.x, size.y});
    ImGui::Begin("Debug", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
    ImGui::TextDisabled("Debug options (F1 hides them)");
    BuildCategories();
    ImGui::Separator();

    // ImGui reads a negative height as the space left minus that much, and 0 as all of it, so two
    // lines stay free for a failure.
    const float failureHeight = _lastFailure.empty() ? 0 : 2 * ImGui::GetTextLineHeightWithSpacing();
    // The category is the child's ID, so each one keeps its own scroll position.
    ImGui::BeginChild(_category.c_str(), {0, -failureHeight});
    for (const DebugOption& option : DebugPanel::Options())
        if (option.category == _category) BuildRow(option);
    ImGui::EndChild();
    if (!_lastFailure.empty()) BuildFailure();
    ImGui::End();
}

void OptionsForm::BuildFailure() const {
    ImGui::PushTextWrapPos();
    // The "%s" keeps percent signs in a message from being read as a format.
    ImGui::TextColored({1, 0.45f, 0.4f, 1}, "%s", _lastFailure.c_str());
    ImGui::PopTextWrapPos();
}

void OptionsForm::BuildCategories() {
    const ImGuiStyle& style = ImGui::GetStyle();
    // Four buttons and three gaps fill the row: 1000 units with a spacing of 14 give 1014 / 4 - 14
    // = 239.5 each.
    const float width =
        (ImGui::GetContentRegionAvail().x + style.ItemSpacing.x) / CategoriesPerRow - style.ItemSpacing.x;
    std::string_view previous;
    int count = 0;
    for (const DebugOption& option : DebugPanel::Options()) {
        // Only neighbours are compared, so the options of one category must stand together or it
        // gets a second button.
        if (std::exchange(previous, option.category) == option.category) continue;
        if (_category.empty()) _category = option.category;
        if (count++ % CategoriesPerRow != 0) ImGui::SameLine();
        ImGui::PushStyleColor(
            ImGuiCol_Button,
            style.Colors[option.category == _category ? ImGuiCol_ButtonActive : ImGuiCol_TableHeaderBg]);
        if (ImGui::Button(option.category.c_str(), {width, 0})) _category = option.category;
        ImGui::PopStyleColor();
    }
}

void OptionsForm::BuildRow(const DebugOption& option) {
    const float width = ImGui::GetContentRegionAvail().x;
    if (option.kind == Kind::Action) {
        if (ImGui::Button(option.name.c_str(), {width, 0})) Request(option, "");
        return;
    }
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(option.name.c_str());
    ImGui::SameLine(width * (1 - EditorShare(option.kind)));
    // Rows reuse labels such as "##text", so the option's name keeps their IDs apart; names must
    // differ within a category.
    ImGui::PushID(option.name.c_str());
    ImGui::SetNextItemWidth(width * EditorShare(option.kind));
    BuildEditor(option);
    ImGui::PopID();
}

void OptionsForm::BuildEditor(const DebugOption& option) {
    const std::string value = option.read();
    switch (option.kind) {
        case Kind::Flag:
            if (bool on = value == "true"; ImGui::Checkbox("##flag", &on))
                Request(option, fmt::to_string(on));
            return;
        case Kind::Fraction:
            // Dragging requests a change in each frame that moves the value. std::stof throws
            // unless the text begins with a number.
            if (float share = std::stof(value); ImGui::SliderFloat("##share", &share, 0, 1, "%.2f"))
                Request(option, fmt::to_string(share));
            return;
        case Kind::Integer: return BuildStepper(option, value);
        case Kind::Choice: return BuildChoice(option, value);
        default: return BuildTextField(option, value);
    }
}

void OptionsForm::BuildTextField(const DebugOption& option, std::string value) {
    // Room for 255 bytes and the closing zero, or more if the value is already longer: 10 bytes
    // grow to 256, 300 to 301.
    value.resize(std::max(value.size(), LongestText) + 1);
    // ImGui holds its own copy of a field being edited, so refilling the buffer each frame doesn't
    // undo the typing. Going through c_str drops the padding zeros.
    if (ImGui::InputText("##text", value.data(), value.size(), ImGuiInputTextFlags_AutoSelectAll))
        _draft = value.c_str();
    if (ImGui::IsItemDeactivatedAfterEdit()) Request(option, _draft);
}

void OptionsForm::BuildStepper(const DebugOption& option, const std::string& value) {
    const float side = ImGui::GetFrameHeight();
    ImGui::SetNextItemWidth(ImGui::GetContentRegionAvail().x - 2 * (side + ImGui::GetStyle().ItemSpacing.x));
    BuildTextField(option, value);
    for (const int step : {-1, 1}) {
        ImGui::SameLine();
        if (ImGui::Button(step < 0 ? "-" : "+", {side, side}))
            Request(option, fmt::to_string(std::stoll(value) + step));
    }
}

void OptionsForm::BuildChoice(const DebugOption& option, const std::string& value) {
    if (!ImGui::BeginCombo("##choice", value.c_str())) return;
    for (const std::string& choice : option.choices)
        if (ImGui::Selectable(choice.c_str(), choice == value)) Request(option, choice);
    ImGui::EndCombo();
}

void OptionsForm::Request(const DebugOption& option, std::string text) {
    // Keeps a pointer, so the option must stay where it is until ApplyRequests.
    _requests.emplace_back(&option, std::move(text));
}

void OptionsForm::ApplyRequests() {
    // Emptied before the loop, so a request made while an option is applied waits for the next
    // call instead of disturbing this one.
    for (const auto& [option, text] : std::exchange(_requests, {})) {
        _lastFailure.clear();
        try {
            option->apply(text);
        } catch (const FatalError&) {
            // Must come before the std::exception handler; the requests still waiting are dropped.
            throw;
        } catch (const std::exception& error) {
            _lastFailure = error.what();
            Log::Error("[Debug] {}: {}", option->name, _lastFailure);
        }
    }
}

}  // namespace zb
