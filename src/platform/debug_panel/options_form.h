#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/math.h"

namespace zb {

struct DebugOption;

/// The panel's contents: a button for each category, and a row for each option of the chosen one.
class OptionsForm {
public:
    /// Gives the current Dear ImGui context the form's look, in Screen units.
    static void SetStyle();

    /// Between Dear ImGui's NewFrame and Render. Changes nothing in the game.
    void Build(Vec2 size);
    /// Carries out what the tester asked for during Build. A failure is logged and shown in the form.
    void ApplyRequests();

private:
    void BuildFailure() const;
    void BuildCategories();
    void BuildRow(const DebugOption& option);
    void BuildEditor(const DebugOption& option);
    void BuildTextField(const DebugOption& option, std::string value);
    void BuildStepper(const DebugOption& option, const std::string& value);
    void BuildChoice(const DebugOption& option, const std::string& value);
    void Request(const DebugOption& option, std::string text);

    std::string _category;
    /// What has been typed into the active field; it counts once the field is left.
    std::string _draft;
    std::string _lastFailure;
    std::vector<std::pair<const DebugOption*, std::string>> _requests;
};

}  // namespace zb
