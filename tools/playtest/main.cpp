/*
 * Defines the command line of the playtest program and runs the one command that it names: a
 * script, the level check or the monkey. The options are bound to variables in main, which parsing
 * fills in; the callback at the end then loads the settings and starts the command. Script and
 * monkey share one way to launch the game in this process, while the level check launches it in
 * its children.
 */
#include "app/launch.h"
#include "app/program.h"
#include "playtest/levels_command.h"
#include "playtest/monkey.h"
#include "playtest/script.h"

namespace zb::playtest {
namespace {

// One instance serves all the commands, since only one of them can be given.
struct CommonOptions {
    std::string settingsFile;
    std::uint64_t seed = 1;
};

// The option keeps a reference to the field that it fills, so the options must outlive the
// parsing. The program owns the returned command.
CLI::App& AddCommand(CLI::App& program, CommonOptions& options, const char* name, const char* description) {
    CLI::App& command = *program.add_subcommand(name, description);
    command
        .add_option("--settings", options.settingsFile, "A JSON file that overrides the settings it names")
        ->type_name("FILE");
    command.add_option("--seed", options.seed, "The seed of the game's chance")->type_name("N");
    return command;
}

/// One launch, from the splash to a closed window.
template <class Player>
void RunLaunch(std::uint64_t seed, Player play) {
    Simulation simulation(seed);
    LaunchGame();
    play(simulation);
    simulation.GetEngine().Quit();
}

void RunScriptFile(const std::string& file, std::uint64_t seed) {
    const auto script = Files::ReadText(file, MiB);
    // Checked before the launch, so a wrong path costs no start of the game.
    if (!script) throw FatalError(fmt::format("The script {} is missing.", file));
    RunLaunch(seed, [&](Simulation& simulation) { RunScriptText(simulation, *script); });
}

// One seed drives both the game and the monkey, so the same seed and minutes describe the same
// run.
void ReleaseMonkey(double minutes, std::uint64_t seed) {
    RunLaunch(seed, [&](Simulation& simulation) { std::puts(RunMonkey(simulation, minutes, seed).c_str()); });
}

void AddLevelsOptions(CLI::App& command, LevelsOptions& options) {
    using enum DevicePerformanceTier;
    // Static because the callback below reads it during parsing, when this function has long
    // returned. The check admits only the map's keys, so the lookup finds its entry.
    static const std::map<std::string, DevicePerformanceTier> tiers{
        {"Low", Low}, {"Mid", Mid}, {"High", High}};
    const auto setTier = [&options](const std::string& name) { options.tier = tiers.at(name); };
    command.add_option("--collection", options.collection, "A collection's folder")->type_name("DIR");
    command.add_option("--only", options.only, "Just this level")->type_name("N");
    command.add_option_function<std::string>("--tier", setTier, "The device's performance tier")
        ->check(CLI::IsMember(tiers));
    command.add_option("--attempts", options.attempts, "How often the bot may start a level")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    static const std::map<std::string, Aim> aims{{"planner", Aim::Planned}, {"person", Aim::ByEye}};
    const auto setAim = [&options](const std::string& name) {
        options.aim = aims.at(name);
        // The aim decides this too: person plays all the attempts, planner stops at the first win.
        options.playAll = options.aim == Aim::ByEye;
    };
    // The default given here is only text for the help. Without --bot the callback does not run,
    // and the defaults of LevelsOptions hold.
    command
        .add_option_function<std::string>(
            "--bot", setAim,
            "planner weighs its shots and starts again only until it wins; person aims by eye and plays "
            "every attempt, to count its wins")
        ->check(CLI::IsMember(aims))
        ->default_str("planner");
    command.add_option("--jobs", options.jobs, "How many levels to check at once")
        ->check(CLI::PositiveNumber);
}

}  // namespace
}  // namespace zb::playtest

int main(int argc, char** argv) {
    using namespace zb;
    using namespace zb::playtest;
    CLI::App program("Runs the whole game with no window, on a simulated clock.", "playtest");
    program.require_subcommand(1);
    CommonOptions common;

    std::string scriptFile;
    CLI::App& script = AddCommand(program, common, "script", "Runs one launch, a command to a line");
    script.add_option("FILE", scriptFile, "The script")->required();

    LevelsOptions levelsOptions;
    CLI::App& levels = AddCommand(program, common, "levels", "Checks that every level stands and can be won");
    AddLevelsOptions(levels, levelsOptions);

    double minutes = 0;
    CLI::App& monkey = AddCommand(program, common, "monkey", "Plays at random and watches for trouble");
    monkey.add_option("--minutes", minutes, "How long, in simulated time")
        ->required()
        ->check(CLI::PositiveNumber);

    // A command converts to true if it was given on the command line, and exactly one is required,
    // so one of the three branches runs.
    return RunProgram(program, argc, argv, [&] {
        LoadSettings(common.settingsFile);
        if (script) RunScriptFile(scriptFile, common.seed);
        if (levels && !RunLevels(levelsOptions, common.seed)) throw FatalError("Not every level passed.");
        if (monkey) ReleaseMonkey(minutes, common.seed);
        // Catches exceptions that were logged while the command itself went on to its end. The
        // levels run in child processes, which add their own count to their results.
        if (Log::ExceptionCount() > 0) throw FatalError("The game logged an exception.");
        return 0;
    });
}
