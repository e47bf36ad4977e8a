/*
 * Lays out the settings page from top to bottom: a board of switches, a board of link buttons and
 * the logo. The helpers write the controls they make into SettingsPage, so the page component has
 * to be on the object before they run. A piece placed with Below needs the piece above it built
 * first.
 */
#include "meta/menu/settings_page.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/menu_layouts.h"

namespace zb {

namespace {

using kit::Hue;

Image& Board(kit::Node page, float height, kit::Place place, float delay) {
    auto& board = kit::Picture(page, "kit/panel_blue", {980, height}, place);
    kit::PopIn(board, delay);
    return board;
}

Handle<OnOffButton> SwitchRow(kit::Node board, const std::string& caption, const std::string& icon,
                              std::string name, float y) {
    auto& row = kit::Inset(board, {810, 166}, kit::At(0, y));
    kit::Icon(row, icon, 116, kit::Left(92));
    kit::Text(row, caption, kit::Aligned(kit::OnCream(66), TextAlign::Left), {340, 100}, kit::Left(350, 4));
    return kit::Switch(row, std::move(name), kit::Right(150));
}

// The rows stand 190 apart and are 166 high, which leaves 24 between them.
void BuildSwitches(SettingsPage& page, kit::Node board) {
    page.musicButton = SwitchRow(board, "Music", "music", "MusicButton", 200);
    page.sfxButton = SwitchRow(board, "Sound", "sound", "SfxButton", 10);
    page.hapticButton = SwitchRow(board, "Vibration", "haptic", "HapticButton", -180);
}

void BuildLinks(SettingsPage& page, kit::Node board) {
    constexpr Vec2 Small{396, 150};
    page.supportButton = kit::IconButton(board, "mail", "Support", kit::At(0, 96), Hue::Green, {810, 180});
    // The pair lines up with the wide button above: 207 + 396 / 2 = 405, which is half of 810. In
    // the middle, 2 * (207 - 198) = 18 stays free.
    page.termsButton = kit::IconButton(board, "document", "Terms", kit::At(-207, -92), Hue::Blue, Small);
    page.privacyButton = kit::IconButton(board, "shield", "Privacy", kit::At(207, -92), Hue::Blue, Small);
}

/// The logo is the hidden button, and gives no sign of being one.
void BuildSignature(SettingsPage& page) {
    auto& logo = kit::Picture(page, "screens/logo", {640, 230}, kit::Bottom(540));
    logo.Object().SetName("DebugButton");
    page.debugButton = kit::SilentButton(logo);
    page.debugText = kit::Text(page, "", kit::Outlined(38), {1020, 60}, kit::Below(logo, 0));
}

}  // namespace

BasePage& BuildSettingsPage(kit::Node canvas) {
    auto& page = BuildTitledPage(canvas, "SettingsPage", "Settings").Add<SettingsPage>();
    auto& switches = Board(page, 760, kit::Top(770), 0);
    BuildSwitches(page, switches);
    // The delay of 0.06 lets this board pop in just after the first, which has none.
    BuildLinks(page, Board(page, 550, kit::Below(switches, 36), 0.06f));
    BuildSignature(page);
    return page;
}

}  // namespace zb
