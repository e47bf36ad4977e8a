/*
 * Checks the player's record from setter to disk and back, through write timing, failing file
 * operations, killed processes and damaged files. The first access to the data loads the file, so
 * a test plants its file before touching SaveData. Changes then go through the save service, and
 * the bytes on disk are compared with the expected record. The fixture's fault hook can count file
 * operations or make them fail. Parameterized suites cover single bad values, unreadable contents,
 * unreachable paths and recovery from the previous copy.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <nlohmann/json.hpp>

#include "foundation/player_state/save_data.h"
#include "foundation/player_state/save_format.h"
#include "platform/core/errors.h"
#include "platform/core/random.h"
#include "services/attribution/attribution_helper.h"
#include "support/engine_test.h"
#include "support/hang_limit.h"

namespace zb {
namespace {

using testing::HasSubstr;

// Compared byte for byte, so the key order, the spelling of numbers such as 0.0 and the leading
// byte order mark all matter. A new field in the record must be added here at its place.
const std::string DefaultFile =
    "\xEF\xBB\xBF"
    R"({"coins":1000,"prelevel_rocket":3,"level":1,"user_id":"","life_count":5,"life_timer_start":0,)"
    R"("music_on":true,"sfx_on":true,"haptic_on":true,"tutorial_progress":{"tutorialIntroDone":false,)"
    R"("tutorialBlockerDone":false,"tutorialWormholeDone":false,"genericItemTutorialsDone":[],)"
    R"("tutorialStagedLevelDone":false,"tutorialHorizontalTableDone":false,)"
    R"("tutorialVerticalTableDone":false,"tutorialRotatingTableDone":false,)"
    R"("tutorialPrelevelStreakDone":false,"tutorialPrelevelBoosterRocketDone":false},"session_id":0,)"
    R"("try_count":0,"has_no_ads":false,"install_day":-1,"last_logged_day_id":-1,"pending_session_id":0,)"
    R"("pending_session_end_unix_sec":0,"pending_session_active_duration_sec":0.0,"ab_entries":{"data":[]},)"
    R"("purchases":{"purchases":[]},"streak_count":0,"build_environment":"","campaign":"","country":"",)"
    R"("segment":"","rate_us_last_shown_level":0,"unlimited_life_end":0,"unlimited_life_time":0,)"
    R"("seen_rewarded_ego_once":false})";

class Save : public EngineTest {
protected:
    // The hook is shared static state whose lambdas capture the fixture or locals of a test by
    // reference. Clearing it here keeps it from being called after those are gone, and the base
    // destructor already runs without it.
    ~Save() override { Files::InjectFaults({}); }

    // A missing file reads as "no file", which is not JSON, so SavedCoins throws in that case.
    static std::string FileBytes() { return Files::Read(SaveService::SavePath()).value_or("no file"); }
    static int SavedCoins() { return nlohmann::json::parse(FileBytes()).at("coins"); }
    static void GivenFile(std::string_view bytes) { Files::Replace(SaveService::SavePath(), bytes); }

    /// Of the save itself, not of its previous copy.
    void CountWrites() {
        // Returning false lets the operation go on, and true makes it fail.
        Files::InjectFaults([this](std::string_view operation, const Path& path) {
            const std::string temporary = (SaveService::SavePath() += Files::TemporaryMark).string();
            // A write goes to a temporary name first and is then renamed over the save, so one
            // rename from that name stands for one write. The previous copy has another name and
            // does not match the prefix.
            writes += operation == "rename" && path.string().starts_with(temporary);
            return false;
        });
    }

    int writes = 0;
};

TEST_F(Save, FirstUseWritesTheDefaultRecord) {
    SaveService::Data();
    EXPECT_EQ(FileBytes(), DefaultFile);
}

TEST_F(Save, LoadsAnOlderOrNewerFileWithoutWritingAndKeepsItsValuesExactly) {
    // These entries must come back character by character: the escaped quote, the accented letter,
    // the null and a 0.1 that may not grow further digits.
    const std::string entries =
        R"("ab_entries":{"data":[{"key":"a\"é","participationDraw":0.1,"variantId":null},)"
        R"({"key":"b","participationDraw":1.0,"variantId":2}]})";
    // A purchase from before the record kept its order gets an empty one.
    const std::string purchase =
        R"("purchases":{"purchases":[{"productId":"p","price":4.99,"currency":"USD")";
    // The purchase above is left open on purpose. The given file closes it at once, while the
    // expected text first adds the empty transactionId.
    const std::string purchases = purchase + R"(,"transactionId":""}]})";
    // The value is above 4294967295, so it would not survive a 32-bit field.
    const std::string sessionEnd = R"("pending_session_end_unix_sec":5000000000)";
    GivenFile(
        "{" + purchase + "}]}," + entries + "," + sessionEnd +
        R"(,"future":[1],"level":7,"country":null,"tutorial_progress":{"genericItemTutorialsDone":[6,1]}})");
    // Counting starts once the file is planted, so only the service's own writes are seen.
    CountWrites();

    EXPECT_EQ(SaveData::Level(), 7);
    EXPECT_EQ(SaveData::Coins(), 1000);
    // Long enough for the auto-save to come round, which must not write when nothing has changed.
    sim.RunSeconds(2);
    EXPECT_EQ(writes, 0);

    // This setter writes at once, with no frame run before the check. The whole record is written
    // anew from the known fields, which is why "future" disappears.
    SaveData::SetSegment("AdUser");
    EXPECT_THAT(FileBytes(),
                AllOf(HasSubstr(entries), HasSubstr(purchases), HasSubstr(sessionEnd),
                      HasSubstr(R"("genericItemTutorialsDone":[6,1])"), Not(HasSubstr("future"))));
}

TEST_F(Save, AnEmptyOrNullFileIsADefaultRecord) {
    // With no content to take, Read leaves the record as it was constructed, and writing it gives
    // the default bytes without the mark.
    for (const char* text : {"", " \n", "null"}) {
        SaveData record;
        SaveFormat::Read(text, record);
        EXPECT_EQ(std::string(ByteOrderMark) + SaveFormat::Write(record), DefaultFile);
    }
}

TEST_F(Save, EachChangeReachesTheFileAsSoonAsItsItemAsks) {
    SaveService::Data();
    CountWrites();

    // Setting an equal value is no change, and that holds for a whole list as well as for a
    // number.
    SaveData::SetCoins(1000);
    SaveData::SetPurchases(SaveData::Purchases());
    sim.RunFrames();
    EXPECT_EQ(writes, 0) << "nothing changed";

    // Both setters wait for the end of the frame and share its write.
    SaveData::SetCoins(1);
    SaveData::SetLevel(2);
    EXPECT_EQ(writes, 0);
    sim.RunFrames();
    EXPECT_EQ(writes, 1) << "one write for the frame";

    // The coins wait for the frame, but the country writes at once and takes them along. The frame
    // then has nothing left to write, and the music setting waits for the auto-save.
    SaveData::SetCoins(2);
    SaveData::SetCountry("NL");
    EXPECT_EQ(SavedCoins(), 2);
    SaveData::SetMusicOn(false);
    sim.RunFrames();
    EXPECT_EQ(writes, 2) << "the immediate write cancelled the frame's";
    sim.RunSeconds(1);
    EXPECT_EQ(writes, 3) << "the auto-save";

    SaveData::SetSfxOn(false);
    // The sound setting would wait for the auto-save too. After a stay in the background it has
    // been written, and exactly once.
    sim.Background(1);
    EXPECT_EQ(writes, 4);
}

TEST_F(Save, ChangesMadeTogetherReachTheFileInOneWriteAfterTheLastOfThem) {
    SaveService::Data();
    CountWrites();
    // Inside the group neither the country's immediate write nor the explicit Save reaches the
    // disk. One write follows at the end and includes the level that was set after the Save.
    SaveService::ChangeTogether([&] {
        SaveData::SetCoins(7);
        SaveData::SetCountry("NL");
        SaveService::Save();
        EXPECT_EQ(writes, 0);
        SaveData::SetLevel(9);
    });
    EXPECT_EQ(writes, 1);
    const auto saved = nlohmann::json::parse(FileBytes());
    EXPECT_EQ(saved.at("coins"), 7);
    EXPECT_EQ(saved.at("level"), 9);
    sim.RunFrames();
    EXPECT_EQ(writes, 1) << "the frame's write was done";

    // Grouping does not make a change more urgent: with only coins in the group, the write still
    // waits for the frame.
    SaveService::ChangeTogether([] { SaveData::SetCoins(8); });
    EXPECT_EQ(writes, 1) << "a change that can wait for the end of the frame still does";
    sim.RunFrames();
    EXPECT_EQ(writes, 2);
}

TEST_F(Save, WhicheverFileOperationFailsTheFileIsWholeAndTheAutoSaveCatchesUp) {
    SaveService::Data();
    // Each round lets one later operation fail. If a save takes n operations, rounds 1 to n each
    // hit one of them, and round n + 1 counts only n and ends the loop.
    for (int failing = 1;; ++failing) {
        SCOPED_TRACE(failing);
        const int before = SaveData::Coins();
        int operations = 0;
        // The counter runs on past the failing number, so just one operation fails and the
        // auto-save that follows succeeds.
        Files::InjectFaults([&](std::string_view, const Path&) { return ++operations == failing; });
        SaveData::SetCoins(before + 1);
        SaveService::Save();
        if (operations < failing) {
            EXPECT_GT(failing, 4) << "a save takes more operations than that";
            break;
        }

        // Both values are accepted, because the failure may come before or after the new file
        // takes the place of the old one.
        EXPECT_THAT(SavedCoins(), testing::AnyOf(before, before + 1));
        sim.RunSeconds(1.1);
        EXPECT_EQ(SavedCoins(), before + 1);
        // Each round adds one warning, so the total equals the number of the round.
        EXPECT_EQ(log.Count(LogLevel::Warning), failing);
    }
}

TEST_F(Save, ADiskThatStaysFullWarnsOnce) {
    // Every operation fails for five seconds, through several auto-saves, yet only the first
    // failure warns. In the test above a successful write lies between the failures, so each of
    // those warns anew.
    Files::InjectFaults([](std::string_view, const Path&) { return true; });
    SaveData::SetUserId("me");
    sim.RunSeconds(5);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(Save, AKillAtAnyMomentLeavesAWholeRecord) {
    // Makes coins and level equal before the first child starts, so the check below also holds for
    // a child that is killed before it writes anything.
    SaveData::SetLevel(SaveData::Coins());
    SaveService::Save();
    // The fixed seed repeats the same series of waits, of up to 8000 microseconds, in each run.
    RandomStream random(1);
    for (int round = 0; round < 60; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // Only the child enters this loop, and it never leaves it: child stays 0 there until the
        // SIGKILL. In the parent the condition is false from the start.
        for (int step = 0; child == 0; ++step) {
            SaveData::SetCoins(step);
            SaveData::SetLevel(step);
            SaveService::Save();
        }
        ::usleep(static_cast<useconds_t>(random.Int(0, 8000)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        const auto saved = nlohmann::json::parse(FileBytes());
        // The child saves only after setting both to the same step, so unequal values would mean a
        // file mixed from two writes.
        ASSERT_EQ(saved.at("coins"), saved.at("level"));
    }
}

TEST_F(Save, AfterDeleteOnlyAChangeWritesAgainAndAfterStopWritingNothingDoes) {
    SaveData::SetCoins(5);
    SaveService::Delete();
    // The coins were still waiting for their write when the file was deleted, and the auto-save
    // must not bring it back.
    sim.RunSeconds(2);
    EXPECT_EQ(FileBytes(), "no file");
    SaveData::SetCountry("NL");
    // Delete removes the file but not the record in memory, so the next change writes the earlier
    // coins as well.
    EXPECT_EQ(SavedCoins(), 5);

    // From here on neither an immediate change nor the save on quitting may create the file.
    SaveService::StopWriting();
    SaveService::Delete();
    SaveData::SetCountry("BE");
    sim.GetEngine().Quit();
    EXPECT_EQ(FileBytes(), "no file");
}

TEST_F(Save, AnUnreadableFileThatCannotBeKeptAsideIsNotOverwritten) {
    GivenFile("{broken");
    int links = 0;
    // Only the first link fails, so keeping the broken file aside fails on loading and succeeds on
    // the next attempt.
    Files::InjectFaults(
        [&](std::string_view operation, const Path&) { return operation == "link" && ++links == 1; });
    SaveService::Data();
    // The defaults are in use in memory, but they may not replace the file before a copy of it
    // exists.
    EXPECT_EQ(FileBytes(), "{broken");
    sim.RunSeconds(1.1);
    EXPECT_EQ(Files::Read(SaveService::SavePath() += ".unreadable-1"), "{broken");
}

/// A level-30 player who bought No Ads, with a value of the wrong type or out of range in one place.
struct BadValue {
    // A JSON pointer to the place in the player's record that receives the bad value.
    const char* pointer;
    nlohmann::json value;
    // The same place as the warning spells it, with dots and with indices in brackets.
    const char* dropped;
    /// What stands there afterwards; nothing if the element is gone from its list.
    std::optional<nlohmann::json> kept;
};

class WrongValue : public Save, public testing::WithParamInterface<BadValue> {
protected:
    static nlohmann::json Player() {
        auto player = nlohmann::json::parse(DefaultFile.substr(ByteOrderMark.size()));
        // The patch merges objects key by key but replaces arrays whole, so the tutorial flags not
        // named here keep their defaults. The values given differ from the defaults, which makes a
        // neighbour that was reset by mistake show up.
        player.merge_patch(nlohmann::json::parse(R"({
            "coins": 5400, "level": 30, "has_no_ads": true, "music_on": false, "user_id": "7d3f",
            "tutorial_progress": {"tutorialIntroDone": true, "genericItemTutorialsDone": [1, 4, 2]},
            "ab_entries": {"data": [{"key": "hard", "participationDraw": 0.5, "variantId": 1}]},
            "pending_session_active_duration_sec": 12.5})"));
        player["purchases"]["purchases"] = nlohmann::json::parse(
            R"([{"productId": "noads", "price": 2.5, "currency": "USD", "transactionId": "t1"},
                {"productId": "coin1", "price": 0.5, "currency": "EUR", "transactionId": "t2"}])");
        return player;
    }
};

TEST_P(WrongValue, TakesItsDefaultWhileEveryOtherValueStays) {
    const BadValue& bad = GetParam();
    const nlohmann::json::json_pointer at(bad.pointer);
    nlohmann::json given = Player();
    given[at] = bad.value;
    nlohmann::json expected = Player();
    // Without a kept value the element leaves its list. The last part of the pointer is then the
    // index: for index 1 the tutorials 1, 4, 2 become 1, 2.
    if (bad.kept)
        expected[at] = *bad.kept;
    else
        expected[at.parent_pointer()].erase(std::stoul(at.back()));
    GivenFile(given.dump());

    EXPECT_EQ(SaveData::Level(), expected["level"]);
    EXPECT_EQ(SaveData::HasNoAds(), expected["has_no_ads"]);
    // No frame has run since the load, so the repaired record is written during loading itself.
    EXPECT_EQ(nlohmann::json::parse(FileBytes()), expected);
    EXPECT_EQ(Files::Read(SaveService::SavePath() += ".unreadable-1"), given.dump()) << "the file is kept";
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    // The colon before and the full stop after the key prove that it is the only one named.
    EXPECT_TRUE(log.Has(LogLevel::Warning, std::string(": ") + bad.dropped + "."));
}

const std::string LongText(SaveFormat::MaxTextBytes + 1, 'a');

// The numbers lie just outside their types: 2147483648 is one above the largest 32-bit integer,
// 9223372036854775808 one above the largest 64-bit one, and 1e39 exceeds a float. A bad field
// inside a purchase costs only that field, so the price becomes 0.0, while a purchase that is not
// an object is removed from the list.
INSTANTIATE_TEST_SUITE_P(
    Files, WrongValue,
    testing::Values(
        BadValue{"/music_on", 1, "music_on", true}, BadValue{"/has_no_ads", "yes", "has_no_ads", false},
        BadValue{"/music_on", nullptr, "music_on", true}, BadValue{"/coins", 2147483648, "coins", 1000},
        BadValue{"/coins", 1.5, "coins", 1000}, BadValue{"/level", "seven", "level", 1},
        BadValue{"/pending_session_end_unix_sec", 9223372036854775808u, "pending_session_end_unix_sec", 0},
        BadValue{"/pending_session_active_duration_sec", 1e39, "pending_session_active_duration_sec", 0.0},
        BadValue{"/user_id", LongText, "user_id", ""}, BadValue{"/user_id", 5, "user_id", ""},
        BadValue{"/tutorial_progress/tutorialIntroDone", "yes", "tutorial_progress.tutorialIntroDone", false},
        BadValue{"/tutorial_progress/genericItemTutorialsDone/1", 7,
                 "tutorial_progress.genericItemTutorialsDone[1]", std::nullopt},
        BadValue{"/purchases/purchases/0/price", "2.5", "purchases.purchases[0].price", 0.0},
        BadValue{"/purchases/purchases/1", "coin1", "purchases.purchases[1]", std::nullopt},
        BadValue{"/purchases/purchases", 3, "purchases.purchases", nlohmann::json::array()},
        BadValue{"/ab_entries/data/0/variantId", 1.5, "ab_entries.data[0].variantId", nullptr},
        BadValue{"/ab_entries", "hard", "ab_entries", nlohmann::json::parse(R"({"data": []})")}));

TEST_F(Save, ATextTooLongToReadBackIsWrittenAsItsDefault) {
    // One byte above the limit loses the whole text, not just its end. The country has exactly the
    // limit and stays.
    SaveData::SetCampaign(std::string(SaveFormat::MaxTextBytes + 1, 'c'));
    SaveData::SetCountry(std::string(SaveFormat::MaxTextBytes, 'n'));
    EXPECT_EQ(nlohmann::json::parse(FileBytes())["campaign"], "");
    EXPECT_EQ(nlohmann::json::parse(FileBytes())["country"], SaveData::Country());
}

TEST_F(Save, WhatTheGameTakesInIsReadBackTheSame) {
    // Each text as long as the place where it comes in lets it be, beginning with what JSON escapes.
    const auto longest = [](std::size_t bytes) {
        // These nine characters take 15 bytes in UTF-8: six of one byte, then one each of two,
        // three and four. The filler is counted from that size, so the requested length must be at
        // least 15 or the subtraction wraps round.
        std::string text = "\"\\/\n\x01\x7F\u00E9\u20AC\U0001F600";
        return text + std::string(bytes - text.size(), 'x');
    };
    SaveData::SetUserId("7d3f0c1e-6b2a-4c55-9a0e-3d1f2b4c5a6e");
    SaveData::SetCampaign(longest(AttributionHelper::MaxCampaignBytes));
    SaveData::SetCountry("TR");
    SaveData::SetSegment("BlendedUser");
    SaveData::SetBuildEnvironment("prod");
    SaveData::SetPendingSessionEndUnixSec(INT64_MAX);
    SaveData::SetPendingSessionActiveDurationSec(0.1f + 0.2f);
    // As many experiments as the player can enter, each of the longest name that a configuration may give.
    PersistedABEntries entries;
    for (int index = 0; index < static_cast<int>(PersistedABEntries::MaxEntries); ++index) {
        std::string name = longest(PersistedABEntry::MaxKeyBytes);
        // The number replaces the last three filler bytes, so the names differ but keep their full
        // length. Index 7, for example, ends in 007.
        name.replace(name.size() - 3, 3, fmt::format("{:03}", index));
        entries.data.push_back({name, 0.7f / 3, index % 3 == 0 ? std::nullopt : std::optional(index)});
    }
    SaveData::SetABEntries(entries);
    SaveData::Purchases().purchases.push_back(
        {"vusk.bramblebop.starterpack", 4.99f, "USD", longest(SaveFormat::MaxTextBytes)});
    // The purchase was added through the reference, past any setter, so the service has to be told
    // of the change.
    SaveService::HandleChange(SaveBehaviour::SaveNow);

    const std::string written = FileBytes().substr(ByteOrderMark.size());
    SaveData readBack;
    // Read returns the keys that it dropped, so an empty result means that every value was
    // accepted.
    EXPECT_THAT(SaveFormat::Read(written, readBack), testing::IsEmpty());
    EXPECT_EQ(SaveFormat::Write(readBack), written);
}

TEST_F(Save, ARecordTooLargeToReadBackLeavesTheLastFileUntilItFitsAgain) {
    SaveData::SetCoins(7);
    SaveService::Save();
    const std::string before = FileBytes();
    const PersistedPurchaseItem item{"vusk.bramblebop.coin1", 0.99f, "USD", std::string(1000, 'o')};
    // The order texts alone come within 1000 bytes of the limit, and the other fields of so many
    // purchases carry the record over it.
    SaveData::Purchases().purchases.assign(SaveFormat::MaxFileBytes / 1000, item);
    SaveService::HandleChange(SaveBehaviour::SaveNow);
    EXPECT_EQ(FileBytes(), before);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "more than a save file can hold"));

    // An item takes about 1087 bytes in the file, 1000 for its order text and the rest for the
    // other fields, so a count based on 1100 fits. The change is not reported here: the failed
    // write is still owed, and the auto-save tries again.
    SaveData::Purchases().purchases.resize(SaveFormat::MaxFileBytes / 1100);
    sim.RunSeconds(1.1);
    EXPECT_EQ(nlohmann::json::parse(FileBytes())["purchases"]["purchases"].size(),
              SaveFormat::MaxFileBytes / 1100);
}

TEST_F(Save, TheWarningNamesTheFirstTenDroppedKeysAndCountsTheRest) {
    nlohmann::json purchases = nlohmann::json::array();
    // Plain numbers are no purchases, so all twelve elements are dropped. Indices 0 to 9 are
    // named, and 10 and 11 are the "2 more".
    for (int index = 0; index < 12; ++index) purchases.push_back(index);
    GivenFile(nlohmann::json{{"level", 30}, {"purchases", {{"purchases", purchases}}}}.dump());
    EXPECT_EQ(SaveData::Level(), 30);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "purchases.purchases[0], purchases.purchases[1]"));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "purchases.purchases[9] and 2 more."));
}

class UnreadableSave : public Save, public testing::WithParamInterface<std::string> {};

TEST_P(UnreadableSave, IsKeptBesideEarlierCopiesAndTheGameStartsAfresh) {
    // The earlier file takes the first free name when it is moved aside, so the one under test
    // must get the number 2 and leave it alone.
    GivenFile("earlier");
    const Path earlier = Files::MoveAside(SaveService::SavePath());
    GivenFile(GetParam());

    EXPECT_EQ(SaveData::Coins(), 1000);
    EXPECT_EQ(FileBytes(), DefaultFile);
    EXPECT_EQ(Files::Read(earlier), "earlier");
    EXPECT_EQ(Files::Read(SaveService::SavePath() += ".unreadable-2"), GetParam());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

// The last text is well-formed JSON of more than 1 MiB. Its size alone makes it unreadable, and
// its level is not taken over.
INSTANTIATE_TEST_SUITE_P(Files, UnreadableSave,
                         testing::Values(R"({"coins":5,"lev)", "[]", "5", R"("level")", std::string(64, '\0'),
                                         "\xFF\xFE\x81",
                                         R"({"level":30,"user_id":")" + std::string(1 << 20, 'a') + "\"}"));

/// What a save may be that can't be read for a reason other than its content.
class UnreachableSave : public Save, public testing::WithParamInterface<std::function<void(const Path&)>> {};

TEST_P(UnreachableSave, StopsTheStartAndIsNeverWrittenOver) {
    const HangLimit hangLimit;  // A pipe would otherwise keep the launch waiting for ever.
    const Path file = SaveService::SavePath();
    // Nothing has been saved yet, so the folder may not exist when the parameter puts its object
    // there.
    std::filesystem::create_directories(file.parent_path());
    GetParam()(file);
    // Looks at the link itself and not at its target, which matters for links that lead to a
    // device, to themselves or nowhere.
    const auto before = std::filesystem::symlink_status(file).type();

    EXPECT_THAT([] { SaveService::Data(); }, testing::ThrowsMessage<FatalError>(AllOf(
                                                 HasSubstr(file.string()), HasSubstr("left as it is"))));
    // After the failed start a change, an explicit save, the auto-save and quitting each get their
    // chance to write.
    SaveData::SetCoins(5);
    SaveService::Save();
    sim.RunSeconds(2);
    sim.GetEngine().Quit();

    EXPECT_EQ(std::filesystem::symlink_status(file).type(), before);
    // The planted object is still the only entry, so no temporary file, kept copy or previous copy
    // was left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
}

// The dangling link comes last: its missing target must not pass for a player who has no save yet.
INSTANTIATE_TEST_SUITE_P(
    Files, UnreachableSave,
    testing::Values([](const Path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); },
                    [](const Path& file) { std::filesystem::create_directory(file); },
                    [](const Path& file) { std::filesystem::create_symlink("/dev/zero", file); },
                    [](const Path& file) { std::filesystem::create_symlink(file, file); },
                    [](const Path& file) { std::filesystem::create_symlink(Path(file) += ".gone", file); }));

/// The default record with these values.
nlohmann::json Player(const char* values) {
    auto player = nlohmann::json::parse(DefaultFile.substr(ByteOrderMark.size()));
    player.merge_patch(nlohmann::json::parse(values));
    return player;
}

// The two records differ in level and coins, so a test can tell which copy was taken.
const nlohmann::json Earlier = Player(R"({"level": 29, "coins": 5000, "has_no_ads": true})");
const nlohmann::json Now = Player(R"({"level": 30, "coins": 6400, "has_no_ads": true})");

/// Now, with what made it unreadable in whole or in part.
struct Damaged {
    const char* name;
    std::string bytes;
};

class DamagedSave : public Save, public testing::WithParamInterface<Damaged> {};

TEST_P(DamagedSave, TakesThePreviousCopyWholeAndNeverWritesOverIt) {
    // This text has no byte order mark and its keys are sorted by the JSON library, so a rewrite
    // by the service would show in the byte comparison below.
    const std::string previous = Earlier.dump();
    Files::Replace(SaveService::PreviousPath(), previous);
    GivenFile(GetParam().bytes);

    // A readable previous copy is preferred to a partly readable save. In the WrongType case only
    // music_on is bad, yet the level is 29 and not the 30 of the damaged file.
    EXPECT_EQ(SaveData::Level(), 29);
    EXPECT_EQ(SaveData::Coins(), 5000);
    EXPECT_TRUE(SaveData::HasNoAds());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "took the previous copy"));
    EXPECT_EQ(nlohmann::json::parse(FileBytes()), Earlier);
    EXPECT_EQ(Files::Read(SaveService::SavePath() += ".unreadable-1"), GetParam().bytes);
    EXPECT_EQ(Files::Read(SaveService::PreviousPath()), previous);

    SaveData::SetLevel(31);
    SaveService::Save();
    // The save moves on to 31, and the copy behind it comes from the recovered record, not from
    // the damaged bytes.
    EXPECT_EQ(nlohmann::json::parse(*Files::ReadText(SaveService::PreviousPath())).at("level"), 29);
}

std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Cutting the first character off the dump removes its opening brace, so an extra key can be put
// in front. 1e400 is too large for a double and spoils the file although its key is unknown. An
// empty file counts as a default record on its own, but here the previous copy wins.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSave,
    testing::Values(Damaged{"WrongType", Player(R"({"level": 30, "music_on": 1})").dump()},
                    Damaged{"PurchaseRecord", Player(R"({"level": 30, "purchases": 3})").dump()},
                    Damaged{"BeyondDouble", R"({"future":1e400,)" + Now.dump().substr(1)},
                    Damaged{"TooDeep", R"({"future":)" + Nested(70) + "," + Now.dump().substr(1)},
                    Damaged{"Cut", Now.dump().substr(0, 600)}, Damaged{"Empty", ""},
                    Damaged{"OnlyAByteOrderMark", std::string(ByteOrderMark)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Save, WhenNeitherCopyCanBeReadWholeTheSaveGivesWhatItCanAndThePreviousCopyIsOursOnly) {
    Files::Replace(SaveService::PreviousPath(), "{cut");
    GivenFile(Player(R"({"level": 30, "music_on": 1})").dump());
    // With no whole copy to turn to, the save is read value by value, and only music_on falls back
    // to its default.
    EXPECT_EQ(SaveData::Level(), 30);
    EXPECT_EQ(Files::Read(SaveService::PreviousPath()), "{cut") << "not the damaged save";
    SaveData::SetLevel(31);
    SaveService::Save();
    // Once the repaired record has been written, it may become the previous copy when the next
    // save replaces it.
    EXPECT_EQ(nlohmann::json::parse(*Files::ReadText(SaveService::PreviousPath())).at("level"), 30);
}

/// Runs `work` in a child process, which ends with the code that it returns.
int InChild(const std::function<int()>& work) {
    const pid_t child = ::fork();
    // _exit skips the exit handlers and the buffered output that the child inherited from the test
    // process.
    if (child == 0) ::_exit(work());
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal gives -1, which no exit code can equal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(Save, ASaveCutAtAnyByteComesBackWithThePreviousWrite) {
    // The saves run in a child so that the service in this process stays unloaded. Each child
    // forked below then loads the files from disk for itself.
    ASSERT_EQ(InChild([] {
                  // Two saves are needed: the second turns the record with level 29 into the
                  // previous copy.
                  for (const auto [level, coins] : {std::pair{29, 5000}, {30, 6400}}) {
                      SaveData::SetLevel(level);
                      SaveData::SetCoins(coins);
                      SaveService::Save();
                  }
                  return 0;
              }),
              0);
    const std::string whole = FileBytes();
    const std::string previous = *Files::Read(SaveService::PreviousPath());
    ASSERT_EQ(nlohmann::json::parse(whole.substr(ByteOrderMark.size())).at("level"), 30);

    // Runs from an empty file to one that lacks only its last byte.
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        GivenFile(whole.substr(0, cut));
        Files::Replace(SaveService::PreviousPath(), previous);
        ASSERT_EQ(InChild([] {
                      // Must come before the first access, because loading a cut file would
                      // otherwise write the recovered record.
                      SaveService::StopWriting();
                      return SaveData::Level() == 29 && SaveData::Coins() == 5000 ? 0 : 1;
                  }),
                  0)
            << "cut after " << cut << " of " << whole.size() << " bytes";
    }
}

}  // namespace
}  // namespace zb
