/*
 * Runs the programs as separate processes and checks what a shell would see: exit codes, the text
 * on standard output and error, and the files left behind. The test and the programs it starts
 * look at the same data folder, so a test can plant a save before a launch or read one after it.
 * Tests that need the window start the game on a virtual display and wait in AwaitPlaying before
 * they signal it or start a rival; others go through RunScript.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>

#include "platform/storage/folder_lock.h"
#include "platform/storage/folders.h"
#include "support/process.h"
#include "support/virtual_display.h"

namespace zb {
namespace {

using testing::HasSubstr;

class Programs : public testing::Test {
protected:
    /// A new player would take anything else for a fault.
    static void ExpectOnlyInformation(const std::string& errors) {
        // No output at all passes too, since the loop then has no line to check.
        std::istringstream lines(errors);
        for (std::string line; std::getline(lines, line);) EXPECT_THAT(line, testing::StartsWith("info: "));
    }

    /// Until the game's window is up, by which time it holds its folders, and it has saved.
    static void AwaitPlaying(const std::string& onDisplay) {
        // With --sync xdotool blocks until a window matches, and timeout turns an endless wait
        // into a nonzero exit code. The anchors keep out windows that merely contain the name.
        const std::vector<std::string> search = {"env",    onDisplay, "timeout", "60",         "xdotool",
                                                 "search", "--sync",  "--name",  "^Zumbleroo$"};
        EXPECT_EQ(Process(search).Wait().exitCode, 0);
        // Gives up after 3000 tries of 20 ms, a minute in all, without failing the test by itself.
        for (int tries = 0; !exists(SaveFile()) && tries < 3000; ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    static Path SaveFile() { return Folders::PersistentData() / "save.json"; }

    TemporaryFolders folders;
};

using FileTimes = std::map<Path, std::filesystem::file_time_type>;

// Maps each file and folder below the roots to its last write time, so that comparing two maps
// shows what was added, removed or rewritten. The roots must exist, or the iterator throws.
FileTimes FilesUnder(const std::vector<Path>& roots) {
    FileTimes found;
    for (const Path& root : roots)
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
            found[entry.path()] = entry.last_write_time();
    return found;
}

TEST_F(Programs, GameRefusesABadStartInOneLine) {
    const Path typo = folders.Root() / "typo.json", local = folders.Root() / "local.json";
    Files::Replace(typo, R"({"storeHots": ""})");
    Files::Replace(local, R"({"storeHost": "file:///etc"})");
    // Bad arguments and settings give 2, while a start that fails for want of a display gives 1.
    // That last row also unsets WAYLAND_DISPLAY, which would otherwise offer the game another way
    // to open its window.
    const struct {
        std::vector<std::string> arguments;
        int exitCode;
        const char* message;
    } starts[] = {
        {{"zumbleroo", "--frobnicate"}, 2, "--frobnicate"},
        {{"zumbleroo", "--settings", "absent.json"}, 2, "absent.json: the settings file is missing"},
        {{"zumbleroo", "--settings", typo}, 2, "unknown setting \"storeHots\""},
        {{"zumbleroo", "--settings", local}, 2, "\"storeHost\" must be an http or https address"},
        {{"env", "-u", "WAYLAND_DISPLAY", "DISPLAY=:4095", Folders::Programs() / "zumbleroo"}, 1, "display"},
    };
    for (const auto& start : starts) {
        const ProcessResult result = Process(start.arguments).Wait();
        EXPECT_EQ(result.exitCode, start.exitCode) << result.errors;
        EXPECT_THAT(result.errors, HasSubstr(start.message));
        // Exactly one newline: a second line fails, and so does a message without its line end.
        EXPECT_EQ(std::ranges::count(result.errors, '\n'), 1) << result.errors;
    }
}

TEST_F(Programs, ASaveThatLeadsNowhereOrADataFolderThatIsAFileStopsTheStartInOneLineAndIsLeftAsItIs) {
    const Path data = Folders::PersistentData();
    // Each case plants its obstacle and names the path that the message must mention and that must
    // keep its type.
    const struct {
        std::function<void()> plant;
        Path left;
    } starts[] = {
        {[&] {
             std::filesystem::create_directories(data);
             // The target is never made, so the link dangles: a check that follows it finds no
             // file, though the name is taken.
             std::filesystem::create_symlink(folders.Root() / "gone", SaveFile());
         },
         SaveFile()},
        {[&] { Files::Replace(data, "not a folder"); }, data},
    };
    for (const auto& start : starts) {
        // Clears what the case before left, as the second one puts a file where the first made a
        // folder.
        std::filesystem::remove_all(data);
        start.plant();
        // Looks at the link itself. Following it would report a missing file and hide whether the
        // link is still there.
        const auto before = std::filesystem::symlink_status(start.left).type();
        const ProcessResult result = RunScript("wait 1");
        EXPECT_EQ(result.exitCode, 1) << result.errors;
        EXPECT_THAT(result.errors, HasSubstr(start.left.string()));
        EXPECT_EQ(std::ranges::count(result.errors, '\n'), 1) << result.errors;
        EXPECT_EQ(std::filesystem::symlink_status(start.left).type(), before);
    }
}

TEST_F(Programs, TheVersionIsOneLine) {
    const ProcessResult result = Process({"zumbleroo", "--version"}).Wait();
    EXPECT_EQ(result.exitCode, 0);
    // The pattern has to match the whole output, so any further line fails.
    EXPECT_THAT(result.output, testing::MatchesRegex("Zumbleroo [0-9]+\\.[0-9]+\\.[0-9]+\n"));
    EXPECT_EQ(result.errors, "");
}

TEST_F(Programs, WindowOpensAndAnOrderToEndSavesAndExitsCleanly) {
    const VirtualDisplay display;
    const std::string onDisplay = "DISPLAY=" + display.Name();
    Process game({"env", "-u", "WAYLAND_DISPLAY", onDisplay, Folders::Programs() / "zumbleroo"});
    AwaitPlaying(onDisplay);

    // env replaces itself with the game, so the signal reaches the game and the exit code is the
    // game's own.
    game.Signal(SIGTERM);
    const ProcessResult result = game.Wait();
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    ExpectOnlyInformation(result.errors);
    EXPECT_THAT(Files::Read(SaveFile()).value_or(""), HasSubstr(R"("build_environment":"prod")"));
}

TEST_F(Programs, AFirstLaunchWithTheShippedSettingsIsQuiet) {
    const ProcessResult result = RunScript("wait 12\nexpect Balls left\n");
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    // Shows that the 12 seconds covered the fetch of the remote collection; a quiet log from a
    // shorter run would prove little.
    EXPECT_THAT(result.errors, HasSubstr("[RemoteCollection] Couldn't fetch")) << "the start is not over";
    ExpectOnlyInformation(result.errors);
}

TEST_F(Programs, ScriptFailsAtItsFirstBadLineAndNamesIt) {
    for (const std::string line : {"expect Nothing of the kind", "tap Nothing", "wait soon", "dance"}) {
        // The comment counts as a line, so the bad one is the third.
        const ProcessResult result = RunScript("# A comment\nwait 0.1\n" + line + "\nstate\n");
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_THAT(result.errors, HasSubstr("line 3, \"" + line + "\""));
        EXPECT_EQ(result.output, "");
    }
}

TEST_F(Programs, ASecondCopyIsRefusedInOneLineAndTheFirstPlaysOn) {
    const VirtualDisplay display;
    const std::string onDisplay = "DISPLAY=" + display.Name();
    const std::vector<std::string> game = {"env", "-u", "WAYLAND_DISPLAY", onDisplay,
                                           Folders::Programs() / "zumbleroo"};
    Process first(game);
    AwaitPlaying(onDisplay);
    const std::string refusal = "already running on " + Folders::PersistentData().string();
    // A second copy that wasn't refused would play on, so timeout ends it, and its exit code of
    // 124 fails the check.
    std::vector<std::string> secondGame = {"timeout", "30"};
    secondGame.insert(secondGame.end(), game.begin(), game.end());
    for (const ProcessResult& second : {Process(secondGame).Wait(), RunScript("wait 1")}) {
        EXPECT_EQ(second.exitCode, 1) << second.errors;
        EXPECT_THAT(second.errors, HasSubstr(refusal));
        EXPECT_EQ(std::ranges::count(second.errors, '\n'), 1) << second.errors;
    }
    first.Signal(SIGTERM);
    // Exit code 0 also shows that the first copy was still alive to take the signal.
    EXPECT_EQ(first.Wait().exitCode, 0);
    EXPECT_THAT(Files::Read(SaveFile()).value_or(""), HasSubstr("build_environment"));

    // The system takes the lock away with a killed copy.
    std::filesystem::remove(SaveFile());
    Process killed(game);
    // Relies on the old save being removed above: left in place, it would end the wait for a save
    // at once.
    AwaitPlaying(onDisplay);
    killed.Signal(SIGKILL);
    // Death by a signal is reported as a shell does it: 128 + 9 = 137.
    EXPECT_EQ(killed.Wait().exitCode, 128 + SIGKILL);
    const ProcessResult next = RunScript("wait 1");
    EXPECT_EQ(next.exitCode, 0) << next.errors;
}

TEST_F(Programs, AnyOfTheThreeFoldersInUseRefusesACopyThatThenTouchesNothing) {
    const std::vector<Path> ours = {Folders::PersistentData(), Folders::Preferences(),
                                    Folders::StandInState()};
    for (const Path& folder : ours) Files::Replace(folder / "kept.json", "{}");
    // This process takes the part of the first copy and holds the three folders during the
    // launches below.
    FolderLock::Claim();
    // Noted after the claim, so that anything the claim writes isn't blamed on the launched
    // copies.
    const FileTimes before = FilesUnder(ours);

    const Path script = folders.Root() / "script.txt", elsewhere = folders.Root() / "elsewhere";
    Files::Replace(script, "wait 1\n");
    const auto base = [](const char* variable) { return std::string(std::getenv(variable)); };
    // Rows two to four each share a single folder with this process, which proves that each folder
    // is guarded by itself. The fifth shares none and must run.
    const struct {
        std::string data, config, state;
        int exitCode;
    } launches[] = {
        {base("XDG_DATA_HOME"), base("XDG_CONFIG_HOME"), base("XDG_STATE_HOME"), 1},
        {base("XDG_DATA_HOME"), elsewhere / "config", elsewhere / "state", 1},
        {elsewhere / "data", base("XDG_CONFIG_HOME"), elsewhere / "state", 1},
        {elsewhere / "data", elsewhere / "config", base("XDG_STATE_HOME"), 1},
        {elsewhere / "data", elsewhere / "config", elsewhere / "state", 0},
        // One folder for all three is still one copy.
        {elsewhere / "all", elsewhere / "all", elsewhere / "all", 0},
    };
    for (const auto& launch : launches) {
        const ProcessResult result =
            Process({"env", "XDG_DATA_HOME=" + launch.data, "XDG_CONFIG_HOME=" + launch.config,
                     "XDG_STATE_HOME=" + launch.state, Folders::Programs() / "playtest", "script", script})
                .Wait();
        EXPECT_EQ(result.exitCode, launch.exitCode)
            << launch.data << " " << launch.config << " " << launch.state << ": " << result.errors;
        // The message must appear when a launch is refused, and only then.
        EXPECT_EQ(result.errors.find("The game is already running on") != std::string::npos,
                  launch.exitCode != 0);
    }
    // Covers the launches that ran as well: with folders of their own, they must leave these
    // alone.
    EXPECT_EQ(FilesUnder(ours), before);
}

}  // namespace
}  // namespace zb
