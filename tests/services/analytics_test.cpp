/*
 * Checks how analytics events are stored before the service starts and sent afterwards, and how
 * sessions and retention days are counted. Events logged early go to a JSON file in the persistent
 * folder; starting analytics sends them and empties the store. Tests therefore log or plant events
 * first, start the service, then compare what was sent with what was stored. Session tests move a
 * simulated clock and put the game in the background to cross the time limits.
 */
#include "platform/stand_in/stand_in.h"
#include "services/analytics/analytics_offline_store.h"
#include "services/analytics/session_helper.h"
#include "services/services_test.h"
#include "support/archives.h"

namespace zb {
namespace {

using Analytics = ServicesTest;

TEST_F(Analytics, AnEarlyEventKeepsTheStateOfItsMoment) {
    SaveData::SetCoins(1250);
    AnalyticsManager::LogEvent(
        "early", {{"source", "a"}, {"ratio", 0.3f}, {"source", "b"}, {"orig_ts_ms", "7"}, {"whole", 2.0}});
    // Changed after logging, so the inventory sent later shows whether the event kept 1250 or
    // picked up 1.
    SaveData::SetCoins(1);
    // The repeated "source" takes its last value but keeps its first place, and the float is
    // written as 0.3 without extra digits. The byte order mark sits in an ordinary literal because
    // raw strings do not read escapes.
    EXPECT_THAT(Files::Read(Folders::PersistentData() / "analytics_store.json").value(),
                testing::StartsWith("\xEF\xBB\xBF"
                                    R"([{"key":"early","data":"{\"source\":\"b\",\"ratio\":0.3,)"));

    StartAnalytics();
    AnalyticsManager::LogEvent("late");
    ASSERT_EQ(SentEventNames(), (TextList{"early", "late"}));
    const Json early = Sent("early")[0], late = Sent("late")[0];
    EXPECT_EQ(early["orig_ts_ms"], "7");
    // 2.0 must come back from the file as a floating-point number and not as the integer 2.
    EXPECT_TRUE(early["whole"].is_number_float());
    EXPECT_TRUE(early["level_index"].is_number_integer());
    EXPECT_EQ(early["inventory"], "5,0,1250,3,0");
    EXPECT_EQ(late["inventory"], "5,0,1,3,0");
    EXPECT_NE(early["event_id"], late["event_id"]);
    EXPECT_EQ(Files::ReadText(AnalyticsOfflineStore::SavePath()), "[]");
}

TEST_F(Analytics, ARefusedEventDoesNotBlockTheOthers) {
    // The first event holds a boolean, which is not a supported type, and the second holds broken
    // JSON. Each is dropped by itself, so the third still goes out.
    Files::Replace(
        AnalyticsOfflineStore::SavePath(),
        R"([{"key": "flag", "data": "{\"on\": true}"}, {"key": "torn", "data": "{"}, {"key": "good", "data": "{}"}])");
    StartAnalytics();
    EXPECT_EQ(log.Count(LogLevel::Warning, "Dropped stored event"), 2);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Unsupported parameter type with key: on"));
    // A caller in the program gets an exception for a bad value, whereas a bad stored event costs
    // just a warning.
    EXPECT_THROW(AnalyticsManager::LogEvent("null", {{"nothing", AnalyticsValue()}}), std::invalid_argument);
    EXPECT_EQ(SentEventNames(), TextList{"good"});
}

TEST_F(Analytics, TheOfflineStoreDropsItsOldestEventsRatherThanOutgrowItsReader) {
    const std::string large(MiB, 'x');
    AnalyticsManager::LogEvent("first");
    // Grouping the calls makes the trimming happen once, so one warning covers all 3 dropped
    // events.
    AnalyticsManager::LogTogether([&] {
        for (int index = 0; index < 17; ++index)
            AnalyticsManager::LogEvent(fmt::format("e{}", index), {{"large", large}});
    });
    // Reading with the store's own limit proves that the file has not grown past what its reader
    // accepts.
    const auto file =
        Files::ReadText(AnalyticsOfflineStore::SavePath(), AnalyticsOfflineStore::MaxStoreBytes);
    ASSERT_TRUE(file);
    TextList names;
    for (const Json& event : ParseJson(*file)) names.push_back(event["key"]);
    // Of 18 events the oldest three go: "first", "e0" and "e1".
    ASSERT_EQ(names.size(), 15);
    EXPECT_EQ(names.front(), "e2");
    EXPECT_EQ(names.back(), "e16");
    EXPECT_EQ(log.Count(LogLevel::Warning, "[Analytics] Dropped the 3 oldest offline events"), 1);
    TextList kept;
    for (const AnalyticsEvent& event : AnalyticsOfflineStore::GetStoredEvents()) kept.push_back(event.name);
    EXPECT_EQ(kept, names) << "what will be sent is what the file holds";
}

TEST_F(Analytics, TroubleWithTheOfflineFileLosesNothing) {
    Files::Replace(AnalyticsOfflineStore::SavePath(), "[{torn");
    AnalyticsManager::LogEvent("first");
    // The unreadable content has to survive under some name in the folder; which name does not
    // matter.
    EXPECT_THAT(ReadTree(Folders::PersistentData()), testing::Contains(testing::Pair(testing::_, "[{torn")));

    const auto before = Files::Read(AnalyticsOfflineStore::SavePath());
    // Makes each write fail, so the second event can live in memory only while the file keeps its
    // former bytes.
    Files::InjectFaults([](std::string_view operation, const Path&) { return operation == "write"; });
    AnalyticsManager::LogEvent("second");
    Files::InjectFaults({});
    EXPECT_EQ(Files::Read(AnalyticsOfflineStore::SavePath()), before);
    // One warning for the torn file and one for the failed write.
    EXPECT_EQ(log.Count(LogLevel::Warning, "offline store"), 2);

    StartAnalytics();
    EXPECT_EQ(SentEventNames(), (TextList{"first", "second"}));
}

TEST_F(Analytics, TheStandInsFileStaysBounded) {
    // Records 10 MB in total. The sizes of all files in the folder are summed, so moving old lines
    // to another file would not hide growth.
    for (int line = 0; line < 100; ++line) StandIn::Record("analytics.jsonl", std::string(100'000, 'x'));
    std::size_t bytes = 0;
    for (const auto& [name, text] : ReadTree(Folders::StandInState())) bytes += text.size();
    EXPECT_LT(bytes, 5'000'000);
}

TEST_F(Analytics, TheSessionCounterNeverWrapsRound) {
    // Starting a session normally raises the number, and adding 1 here would overflow a signed
    // int.
    SaveData::SetSessionId(std::numeric_limits<int>::max());
    SessionHelper::Initialize();
    EXPECT_EQ(SessionHelper::GetSessionId(), std::numeric_limits<int>::max());
}

TEST_F(Analytics, FiveMinutesAwayEndTheSession) {
    int pauses = 0, resumes = 0;
    SessionHelper::OnPause.Add([&] { ++pauses; });
    SessionHelper::OnResume.Add([&] { ++resumes; });
    StartAnalytics();
    SessionHelper::Initialize();

    sim.RunSeconds(2);
    // One second short of the limit: the session goes on and the pending end is cleared.
    sim.Background(299);
    EXPECT_EQ(std::pair(pauses, resumes), std::pair(1, 1));
    EXPECT_EQ(SessionHelper::GetSessionId(), 1);
    EXPECT_EQ(SaveData::PendingSessionEndUnixSec(), 0);

    sim.RunSeconds(3);
    // The end is dated to the moment of leaving, in whole seconds, not to the return 300 seconds
    // later.
    const std::int64_t leftAt = sim.GetClock().UnixMilliseconds() / 1000;
    sim.Background(300);
    EXPECT_EQ(SessionHelper::GetSessionId(), 2);
    const Json end = Sent("vusk_session_end").at(0);
    EXPECT_THAT(KeysOf(end),
                testing::StartsWith("orig_ts_ms session_id session_length_sec event_id vusk_user_id"));
    EXPECT_EQ(end["orig_ts_ms"], std::to_string(leftAt * 1000));
    EXPECT_EQ(end["session_id"], 1);
    // 2 + 3 seconds of play; the 299 seconds away are not counted.
    EXPECT_NEAR(end["session_length_sec"].get<double>(), 5, 0.1);
    // The handlers refer to local variables and the events outlast this function, so they must be
    // removed here.
    SessionHelper::OnPause.Clear();
    SessionHelper::OnResume.Clear();
}

TEST_F(Analytics, EachRetentionDayIsReportedOnce) {
    constexpr int Day = 86400;
    // Moves the clock back to midnight UTC, so that an hour away stays within day 0.
    sim.GetClock().ShiftWallClock(-(sim.GetClock().UnixMilliseconds() / 1000 % Day));
    StartAnalytics();
    SessionHelper::Initialize();
    sim.Background(3600);
    sim.Background(3 * Day);
    // Puts the clock back from day 3 to day 1. That day must not be reported after a later one.
    sim.GetClock().ShiftWallClock(-2 * Day);
    sim.Background(3600);

    std::vector<int> days;
    for (const Json& event : Sent("vusk_retention")) days.push_back(event["day_id"]);
    EXPECT_EQ(days, (std::vector{0, 3}));
    // The first session plus one for each of the three absences, as all last longer than five
    // minutes.
    EXPECT_EQ(SessionHelper::GetSessionId(), 4);
}

}  // namespace
}  // namespace zb
