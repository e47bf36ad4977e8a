/*
 * Drives the life and unlimited-time timers through saved records and a simulated clock. A test
 * writes a save, launches the game on it, lets time pass or shifts the wall clock, and reads the
 * results after a tick, since the tick is what brings the timers up to date. Passing time and
 * shifting the clock are separate operations, because much of what is checked is that a changed
 * clock is not mistaken for time gone by.
 */
#include <fmt/core.h>

#include <climits>

#include "app/launch.h"
#include "foundation/inventory/timed_inventory_helper.h"
#include "foundation/lives/life_helper.h"
#include "foundation/lives/life_tracker_helper.h"
#include "foundation/player_state/save_data.h"
#include "foundation/time/format_utils.h"
#include "foundation/time/time_helper.h"
#include "foundation/time/time_util.h"
#include "platform/scene/scene_object.h"
#include "support/engine_test.h"

namespace zb {
namespace {

constexpr auto UnlimitedLife = TimedInventoryItemType::UnlimitedLife;

class Lives : public EngineTest {
protected:
    /// Ends just after the clock's first tick.
    void Launch(const std::string& savedRecord = "{}") {
        Files::Replace(SaveService::SavePath(), savedRecord);
        LaunchGame("");
        ServiceLocator::Get<TimeHelper>().OnTick.Add([this] { ++ticks; });
        RunToNextTick();
    }
    void RunToNextTick() {
        // The bound is a little over the one second between ticks, so a missing tick fails here
        // and not in a later check.
        ASSERT_TRUE(sim.RunUntil([this, before = ticks] { return ticks > before; }, 1.1));
    }
    /// Lets the time pass, as while the device sleeps, so that the second tick from now finds `seconds`
    /// gone; the first comes at once.
    void Pass(int seconds) {
        // One second short, because the second tick comes a full second after the first.
        sim.GetClock().Advance(seconds - 1);
        RunToNextTick();
        RunToNextTick();
    }
    /// Sets the device's clock, as its owner might, and runs to the next tick, a second later.
    void SetClockBy(int seconds) {
        sim.GetClock().ShiftWallClock(seconds);
        RunToNextTick();
    }

    static LifeHelper& Helper() { return ServiceLocator::Get<LifeHelper>(); }
    static int Now() { return TimeUtil::GetNowSecondsUtc(); }
    /// For a saved record: asking the game's time would load the save before it is written.
    int DeviceNow() { return static_cast<int>(sim.GetClock().UnixMilliseconds() / 1000); }
    static int UnlimitedSeconds() { return TimedInventoryHelper::GetTime(UnlimitedLife); }

    int ticks = 0;
};

TEST_F(Lives, ThePeriodStartsWithTheFirstLossAndGivesOneLifeBack) {
    Launch();
    int countdown = 0;
    LifeTrackerHelper::AddLifeTimerTracker(SceneObject::Create("Label"),
                                           [&](int seconds) { countdown = seconds; });
    // With all lives present there is no period to count down, which the tracker reports as -1.
    EXPECT_EQ(countdown, -1);

    Helper().LoseLife();
    EXPECT_EQ(countdown, 1800);
    Pass(1000);
    // The second loss does not restart the period: 1000 + 799 seconds after the first loss, one
    // second is left. The life that comes then raises 3 to 4.
    Helper().LoseLife();
    Pass(799);
    EXPECT_EQ(countdown, 1);
    EXPECT_EQ(SaveData::LifeCount(), 3);
    Pass(1);
    EXPECT_EQ(SaveData::LifeCount(), 4);
    // This time would be enough for 55 periods, but the count stops at 5.
    Pass(100'000);
    EXPECT_EQ(SaveData::LifeCount(), 5);
    EXPECT_EQ(countdown, -1);
}

TEST_F(Lives, ARelaunchCreditsWholePeriodsAndDropsTheRemainder) {
    // 4300 seconds are two periods of 1800 and 700 left over. The two lives raise 1 to 3; the 700
    // are dropped, so a full period lies ahead.
    Launch(fmt::format(R"({{"life_count":1,"life_timer_start":{}}})", DeviceNow() - 4300));
    EXPECT_EQ(SaveData::LifeCount(), 3);
    EXPECT_EQ(Helper().GetSecondsUntilNextLife(), 1800);
}

constexpr int TenHours = 10 * 3600;

TEST_F(Lives, AClockBehindForAWhileLetsNoTimePassAndOneSetRightAgainAddsNone) {
    Launch(fmt::format(R"({{"life_count":2,"life_timer_start":{}}})", DeviceNow() - 100));
    const int untilNextLife = Helper().GetSecondsUntilNextLife();
    EXPECT_NEAR(untilNextLife, 1700, 3);
    SetClockBy(-TenHours);
    Pass(60);
    SetClockBy(TenHours);
    Pass(60);
    EXPECT_EQ(SaveData::LifeCount(), 2);
    // Each clock change runs one second and each Pass sixty, together 122. The ten hours back and
    // forth must leave no trace in the countdown.
    EXPECT_EQ(Helper().GetSecondsUntilNextLife(), untilNextLife - 122);

    TimedInventoryHelper::AddTimeForTest({UnlimitedLife, 3600});
    SetClockBy(-TenHours);
    Pass(60);
    SetClockBy(TenHours);
    Pass(60);
    EXPECT_EQ(UnlimitedSeconds(), 3600 - 122);
    // The saved end has to agree with the time left, or the next launch would work out a different
    // remainder.
    EXPECT_EQ(SaveData::UnlimitedLifeEnd(), Now() + UnlimitedSeconds());
}

TEST_F(Lives, ALaunchWhoseClockIsBehindTheSavedTimersCountsOnFromThem) {
    // The saved period seems to begin ten hours from now. The game counts on as if that moment
    // were the present, so a full 1800 seconds and all 600 unlimited ones remain.
    const int start = DeviceNow() + TenHours;
    Launch(fmt::format(R"({{"life_count":3,"life_timer_start":{},"unlimited_life_time":600,)"
                       R"("unlimited_life_end":{}}})",
                       start, start + 600));
    EXPECT_EQ(UnlimitedSeconds(), 600);
    EXPECT_EQ(Helper().GetSecondsUntilNextLife(), 1800);
    Pass(1000);
    EXPECT_EQ(Helper().GetSecondsUntilNextLife(), 800);
    EXPECT_EQ(UnlimitedSeconds(), 0);
    // The device's clock now catches up with the saved times, which must not give a life. This
    // takes one second and the next Pass 799, which completes the 800 that were left.
    SetClockBy(TenHours);
    EXPECT_EQ(SaveData::LifeCount(), 3);
    Pass(799);
    EXPECT_EQ(SaveData::LifeCount(), 4);
    // The next period begins exactly one period after the first, with no drift from the clock
    // changes.
    EXPECT_EQ(SaveData::LifeTimerStart(), start + 1800);
}

TEST_F(Lives, SavedTimesYearsAheadAreDamageThatNeitherGivesLivesNorAddsUnlimitedTime) {
    // Over three years is too far ahead to count on from, unlike the ten hours above. The life
    // period starts afresh now, and the 600 saved seconds get a new end.
    const int later = DeviceNow() + 3 * 366 * 86400;
    Launch(fmt::format(R"({{"life_count":3,"life_timer_start":{},"unlimited_life_time":600,)"
                       R"("unlimited_life_end":{}}})",
                       later, later));
    EXPECT_EQ(SaveData::LifeCount(), 3);
    EXPECT_EQ(SaveData::LifeTimerStart(), Now());
    EXPECT_EQ(UnlimitedSeconds(), 600);
    EXPECT_EQ(SaveData::UnlimitedLifeEnd(), Now() + 600);
    EXPECT_EQ(Helper().GetSecondsUntilNextLife(), 1800);
    Pass(1800);
    EXPECT_EQ(SaveData::LifeCount(), 4);
}

TEST_F(Lives, TheCountStopsAtZeroSoThatTheNextLifeCounts) {
    // A saved count of -1 is treated as 0. If it were kept, the life added below would only bring
    // it to 0.
    Launch(fmt::format(R"({{"life_count":-1,"life_timer_start":{}}})", DeviceNow()));
    EXPECT_FALSE(Helper().HasLife());
    EXPECT_EQ(Helper().GetCurrentLifeCount(), 0);
    Helper().AddLife(1);
    EXPECT_EQ(SaveData::LifeCount(), 1);
    Helper().LoseLife();
    // A loss at zero must not go below it, or the next life would be swallowed.
    Helper().LoseLife();
    EXPECT_EQ(SaveData::LifeCount(), 0);
    Helper().AddLife(1);
    EXPECT_EQ(SaveData::LifeCount(), 1);
}

TEST_F(Lives, UnlimitedTimeFillsTheLivesAddsUpAndNeverGrowsWithTheClock) {
    Launch(R"({"life_count":0,"life_timer_start":2147483647})");
    TimedInventoryHelper::AddTime({UnlimitedLife, 1800}, InventoryEarnSource::Purchase);
    EXPECT_EQ(SaveData::LifeCount(), 5);
    Pass(1200);
    TimedInventoryHelper::AddTimeForTest({UnlimitedLife, 1800});
    // 1800 less 1200 leaves 600, and the new 1800 are added to that.
    EXPECT_EQ(UnlimitedSeconds(), 2400);

    SetClockBy(-3600);
    // Setting the clock back an hour costs just the second until the next tick; reckoned from the
    // old end alone, the time would have grown by an hour.
    EXPECT_EQ(UnlimitedSeconds(), 2399);
    EXPECT_EQ(SaveData::UnlimitedLifeEnd(), Now() + 2399);
    Pass(9000);
    EXPECT_EQ(UnlimitedSeconds(), 0);
    // Time that has run out must not come back when the clock returns to before its end.
    SetClockBy(-9000);
    EXPECT_FALSE(TimedInventoryHelper::HasTime(UnlimitedLife));
}

TEST_F(Lives, UnlimitedTimeRunsDownWhileTheGameIsClosed) {
    // 3600 seconds were left when the record was saved, but its end is only 600 away, as after
    // 3000 seconds with the game closed. The end decides.
    Launch(fmt::format(R"({{"unlimited_life_time":3600,"unlimited_life_end":{}}})", DeviceNow() + 600));
    EXPECT_NEAR(UnlimitedSeconds(), 600, 2);
}

TEST_F(Lives, ExtremeSavedTimesDoNotWrapAround) {
    // Subtracting this start from the present does not fit in an int, nor does adding INT_MAX to
    // the time left. The lives must still fill up, and the end must stop at INT_MAX.
    Launch(R"({"life_count":0,"life_timer_start":-2147483648,"unlimited_life_time":2147483647,)"
           R"("unlimited_life_end":2147483647})");
    EXPECT_EQ(SaveData::LifeCount(), 5);
    TimedInventoryHelper::AddTimeForTest({UnlimitedLife, INT_MAX});
    Pass(1);
    EXPECT_EQ(UnlimitedSeconds(), INT_MAX - Now());
}

TEST_F(Lives, TheClockTicksOnceASecondAndDoesNotMakeUpForAPause) {
    Launch();
    sim.RunSeconds(10.5);
    // Launch ends on the first tick, and 10.5 seconds add ten. The minute in the background then
    // brings a single tick, not sixty.
    EXPECT_EQ(ticks, 11);
    sim.Background(60);
    sim.RunFrames(3);
    EXPECT_EQ(ticks, 12);
}

TEST(TimeTexts, ChangeFormAtTheMinuteAndTheHour) {
    // The countdown shows hours only from 3600 on. The reward form shortens the exact hour to
    // "1h", while 60 keeps its "0s" and 3601 its "0m".
    const std::tuple<int, const char*, const char*> cases[]{{0, "00:00", "0s"},
                                                            {59, "00:59", "59s"},
                                                            {60, "01:00", "1m:0s"},
                                                            {3599, "59:59", "59m:59s"},
                                                            {3600, "01:00:00", "1h"},
                                                            {3601, "01:00:01", "1h:0m:1s"},
                                                            {36060, "10:01:00", "10h:1m:0s"}};
    for (const auto& [seconds, countdown, reward] : cases) {
        EXPECT_EQ(FormatUtils::FormatSecondsTime(seconds), countdown);
        EXPECT_EQ(FormatUtils::FormatSecondsReward(seconds), reward);
    }
}

}  // namespace
}  // namespace zb
