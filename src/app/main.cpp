/*
 * Reads the options, then builds the window, audio and engine, launches the game and runs the
 * window's loop until it ends. All of that happens inside RunProgram, so a standard exception from
 * any step becomes an exit code.
 */
#include <CLI/CLI.hpp>

#include "app/launch.h"
#include "app/program.h"
#include "foundation/utils/text_utils.h"
#include "platform/audio/audio_device.h"
#include "platform/engine/engine.h"
#include "platform/storage/folder_lock.h"
#include "platform/storage/resources.h"
#include "platform/window/desktop_window.h"
#include "scenes/sound/sound_table.h"

int main(int argc, char** argv) {
    using namespace zb;
    CLI::App options("Knock every can, jar and crate off the tables.", "zumbleroo");
    std::string settingsFile;
    options.add_option("--settings", settingsFile, "A JSON file that overrides the settings it names")
        ->type_name("FILE");
    bool debugPanel = false;
    options.add_flag("--debug-panel", debugPanel, "Lets F1 show and hide the testers' panel");
    options.set_version_flag(
        "--version", [] { return "Zumbleroo " + std::string(Trim(Resources::Require("version.txt"))); });

    return RunProgram(options, argc, argv, [&] {
        // The file name is filled in by the parsing, which RunProgram does before calling this
        // body.
        LoadSettings(settingsFile);
        // Before the window, so that a copy that is refused shows none.
        FolderLock::Claim();
        // Declared in this order, the three are destroyed in reverse: the engine goes first and
        // the window last.
        DesktopWindow window("Zumbleroo", "icon");
        AudioDevice audio(SoundGainDb);
        Engine engine;
        LaunchGame();
        if (debugPanel) window.EnableDebugPanel();
        window.Run(engine);
        return 0;
    });
}
