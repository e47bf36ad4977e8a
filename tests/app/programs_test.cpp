#include <gmock/gmock.h>

#include <csignal>

#include "platform/storage/folders.h"
#include "support/process.h"
#include "support/virtual_display.h"

namespace zb {
namespace {

using testing::HasSubstr;

class Programs : public testing::Test {
protected:
    TemporaryFolders folders;
};

TEST_F(Programs, GameRefusesABadStartInOneLine) {
    const Path typo = folders.Root() / "typo.json";
    Files::Replace(typo, R"({"storeHots": ""})");
    const struct {
        std::vector<std::string> arguments;
        int exitCode;
        const char* message;
    } starts[] = {
        {{"zumbleroo", "--frobnicate"}, 2, "--frobnicate"},
        {{"zumbleroo", "--settings", "absent.json"}, 2, "absent.json: the settings file is missing"},
        {{"zumbleroo", "--settings", typo}, 2, "unknown setting \"storeHots\""},
        {{"env", "-u", "WAYLAND_DISPLAY", "DISPLAY=:4095", Folders::Programs() / "zumbleroo"}, 1, "display"},
    };
    for (const auto& start : starts) {
        const ProcessResult result = Process(start.arguments).Wait();
        EXPECT_EQ(result.exitCode, start.exitCode) << result.errors;
        EXPECT_THAT(result.errors, HasSubstr(start.message));
        EXPECT_EQ(std::ranges::count(result.errors, '\n'), 1) << result.errors;
    }
}

TEST_F(Programs, WindowOpensAndAnOrderToEndSavesAndExitsCleanly) {
    const VirtualDisplay display;
    const std::string onDisplay = "DISPLAY=" + display.Name();
    Process game({"env", "-u", "WAYLAND_DISPLAY", onDisplay, Folders::Programs() / "zumbleroo"});
    EXPECT_EQ(
        Process({"env", onDisplay, "timeout", "60", "xdotool", "search", "--sync", "--name", "^Zumbleroo$"})
            .Wait()
            .exitCode,
        0);
    const Path save = Folders::PersistentData() / "save.json";
    for (int tries = 0; !exists(save) && tries < 3000; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));

    game.Signal(SIGTERM);
    const ProcessResult result = game.Wait();
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_THAT(Files::Read(save).value_or(""), HasSubstr(R"("build_environment":"prod")"));
}

TEST_F(Programs, ScriptFailsAtItsFirstBadLineAndNamesIt) {
    for (const std::string line : {"expect Nothing of the kind", "tap Nothing", "wait soon", "dance"}) {
        const ProcessResult result = RunScript("# A comment\nwait 0.1\n" + line + "\nstate\n");
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_THAT(result.errors, HasSubstr("line 3, \"" + line + "\""));
        EXPECT_EQ(result.output, "");
    }
}

}  // namespace
}  // namespace zb
