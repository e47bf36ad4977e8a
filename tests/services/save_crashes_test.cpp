/*
 * Kills the game after its file operations while it deals with a damaged save, and checks that the
 * next launch still has the player's progress. Each damaged save is first launched without a kill
 * to list the operations, then launched over fresh folders with a kill after one of them, then
 * launched once more undisturbed. Both the progress and the damaged text itself, set aside in a
 * file of its own, must survive.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "foundation/player_state/save_service.h"
#include "platform/storage/folders.h"
#include "support/killed_launch.h"

namespace zb {
namespace {

using testing::AnyOf;
using testing::Contains;

const std::string Relaunch = "wait 2\n";

/// A level-30 player with 5400 coins who bought No Ads.
nlohmann::json Player() {
    return nlohmann::json::parse(
        R"({"coins":5400,"level":30,"session_id":12,"music_on":false,"has_no_ads":true,"purchases":{"purchases":[)"
        R"({"productId":"vusk.bramblebop.noads","price":2.99,"currency":"USD","transactionId":"t1"}]}})");
}

/// A save that can't be read whole, and the previous copy beside it, if any.
struct DamagedSave {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    std::string save;
    std::optional<std::string> previous;
};

// The first save is whole but for one field and has no previous copy, so the rest must be rescued
// from the save itself. The other two yield nothing, and the previous copy must stand in.
const DamagedSave DamagedSaves[] = {
    {"WrongType",
     [] {
         auto save = Player();
         save["music_on"] = 1;
         return save.dump();
     }(),
     std::nullopt},
    {"Cut", Player().dump().substr(0, 100), Player().dump()},
    {"Empty", "", Player().dump()},
};

class SaveCrashes : public testing::TestWithParam<DamagedSave> {
protected:
    void Given() {
        // Replaces the folders of the round before, so nothing that a killed launch left behind
        // reaches the next. It comes first because the paths below lie in them.
        folders.emplace();
        Files::Replace(SaveService::SavePath(), GetParam().save);
        if (GetParam().previous) Files::Replace(SaveService::PreviousPath(), *GetParam().previous);
    }

    static nlohmann::json Saved() {
        // A missing save reads as an empty object, and at() then throws, which fails the test.
        return nlohmann::json::parse(Files::ReadText(SaveService::SavePath()).value_or("{}"));
    }

    /// What the files beside the save hold.
    static std::vector<std::string> KeptAside() {
        std::vector<std::string> kept;
        // Matched by the start of the name, as the rest of it varies.
        for (const auto& entry : std::filesystem::directory_iterator(Folders::PersistentData()))
            if (entry.path().filename().string().starts_with("save.json.unreadable-"))
                kept.push_back(Files::Read(entry.path()).value_or(""));
        return kept;
    }

    std::optional<TemporaryFolders> folders;
};

TEST_P(SaveCrashes, AKillAfterAnyFileOperationOfSettingTheSaveAsideLosesNothing) {
    Given();
    const Path trace = folders->Root() / "operations.txt";
    // A killAfter of 0 means no kill; this launch only records its operations.
    const ProcessResult traced = KilledLaunch(folders->Root(), Relaunch, 0, false, trace);
    ASSERT_EQ(traced.exitCode, 0) << traced.errors;
    const std::vector<std::string> operations = TracedOperations(trace);
    ASSERT_THAT(KeptAside(), Contains(GetParam().save));
    ASSERT_EQ(Saved().at("level"), 30);

    // killAfter counts from 1 and the list from 0, so a kill after operation 1 is named by
    // operations[0], and the last operation is included.
    for (int killAfter = 1; killAfter <= std::ssize(operations); killAfter += KillStride) {
        SCOPED_TRACE("killed after " + operations[killAfter - 1]);
        Given();
        const ProcessResult killed = KilledLaunch(folders->Root(), Relaunch, killAfter, false);
        // A launch that ends before reaching the chosen operation exits with 0, which is accepted
        // too.
        EXPECT_THAT(killed.exitCode, AnyOf(KilledExitCode, 0)) << killed.errors;
        const ProcessResult next = KilledLaunch(folders->Root(), Relaunch, 0, false);
        ASSERT_EQ(next.exitCode, 0) << next.errors;
        const nlohmann::json saved = Saved();
        EXPECT_EQ(saved.at("level"), 30);
        EXPECT_EQ(saved.at("coins"), 5400);
        EXPECT_EQ(saved.at("has_no_ads"), true);
        // Contains, because a kill partway may leave more than one file set aside.
        EXPECT_THAT(KeptAside(), Contains(GetParam().save));
    }
}

INSTANTIATE_TEST_SUITE_P(Saves, SaveCrashes, testing::ValuesIn(DamagedSaves),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zb
