/*
 * Fills the debug panel, category by category, with the options of DebugOptions and with tunables
 * that belong to other classes. Register is the way in: it adds the numbered options itself, then
 * the inventory list, and last the tunables through the helpers above it. Options with state are
 * given a getter and a setter, so their values stay with the services behind those functions.
 * Tunables are built straight from the static members of the classes concerned.
 */
#include "foundation/haptics/haptic_manager.h"
#include "gameplay/ball.h"
#include "gameplay/rocket/opening_rocket.h"
#include "gameplay/world/base_object.h"
#include "meta/debug/debug_options.h"
#include "meta/menu/menu_controller.h"
#include "meta/popups/ego_popup.h"
#include "platform/debug_panel/debug_panel.h"

namespace zb {

namespace {

using Option = DebugOption;

Option SegmentChoice() {
    using enum UserSegment;
    std::vector<std::string> names;
    // The order must match the enum's numeric values counted from 0, because the panel deals in
    // indices that are cast to and from UserSegment. Picking the third name gives index 2, which
    // becomes the segment with value 2. A segment added to the enum needs its name here at the
    // same position.
    for (const UserSegment segment : {Default, AdUser, BlendedUser, IAPUser})
        names.emplace_back(ToString(segment));
    // Reading the choice can have an effect, since Segment decides a segment when none is stored.
    // For the same reason, after Default is picked the next read gives the newly decided segment,
    // not Default itself.
    return Option::Choice(
        "Segment", names, [] { return static_cast<int>(DebugOptions::Segment()); },
        [](int index) { DebugOptions::SetSegment(static_cast<UserSegment>(index)); });
}

// Registers in the order of the list and passes no number, unlike the direct calls in Register.
void RegisterAll(const char* category, std::initializer_list<Option> options) {
    for (const Option& option : options) DebugPanel::Register(category, option);
}

void RegisterTunables() {
    RegisterAll("Test", {
                            Option::Tunable("BallRadius", Ball::BallRadius),
                            Option::Tunable("MassMultiplier", Ball::MassMultiplier),
                            Option::Tunable("CanRocketBoomMultiplier", BaseObject::CanRocketBoomMultiplier),
                        });
    // Each Min and Max is an option of its own, so changing one leaves the other as it was.
    RegisterAll("Haptics", {
                               Option::Fraction("CustomAmplitude", HapticManager::CustomAmplitude),
                               Option::Fraction("CustomFrequency", HapticManager::CustomFrequency),
                               Option::Fraction("ObjectMinAmplitude", HapticManager::ObjectMinAmplitude),
                               Option::Fraction("ObjectMaxAmplitude", HapticManager::ObjectMaxAmplitude),
                               Option::Fraction("ObjectMinFrequency", HapticManager::ObjectMinFrequency),
                               Option::Fraction("ObjectMaxFrequency", HapticManager::ObjectMaxFrequency),
                           });
    // Members of three classes share this list, and a label gives the member's name without its
    // class. A member added here needs a label that can't be mistaken for another's.
    RegisterAll("",
                {
                    Option::Tunable("ThrottleWindowLength", HapticManager::ThrottleWindowLength),
                    Option::Tunable("ThrottleCount", HapticManager::ThrottleCount),
                    Option::Tunable("WaitAfterQuadraticSeconds", OpeningRocket::WaitAfterQuadraticSeconds),
                    Option::Tunable("peakScale", OpeningRocket::peakScale),
                    Option::Tunable("quadraticLegDuration", OpeningRocket::quadraticLegDuration),
                    Option::Tunable("quarticLegDuration", OpeningRocket::quarticLegDuration),
                    Option::Tunable("quadraticRotateSpeed", OpeningRocket::quadraticRotateSpeed),
                    Option::Tunable("waitRotateSpeedStart", OpeningRocket::waitRotateSpeedStart),
                    Option::Tunable("waitRotateSpeedEnd", OpeningRocket::waitRotateSpeedEnd),
                    Option::Tunable("quarticRotateSpeed", OpeningRocket::quarticRotateSpeed),
                    Option::Tunable("ShouldRocketsSync", OpeningRocket::ShouldRocketsSync),
                    Option::Tunable("waitBobOffset", OpeningRocket::waitBobOffset),
                    Option::Tunable("bobDescentDuration", OpeningRocket::bobDescentDuration),
                    Option::Tunable("FailOfferEnabled", EgoPopup::FailOfferEnabled),
                });
    // A single option needs no list, so it goes to the panel directly, also without a number.
    DebugPanel::Register("ZDev", Option::Tunable("IsAfterWin", MenuController::IsAfterWin));
}

}  // namespace

void DebugOptions::Register() {
    // The functions are handed over, not called, so registering the wipe doesn't run it. They are
    // static, so the panel needs no DebugOptions object to call them.
    DebugPanel::Register("General", Option::Action("RemoveAllData", RemoveAllData), 1);
    DebugPanel::Register("General", Option::Action("OpenMediationDebugger", OpenMediationDebugger), 2);
    DebugPanel::Register("General", Option::Text("Campaign", Campaign, SetCampaign), 3);
    DebugPanel::Register("General", SegmentChoice(), 4);

    // The numbers belong to their category: they begin at 1 again here and under Test.
    DebugPanel::Register("Level", Option::Integer("LevelIndex", LevelIndex, SetLevelIndex), 1);
    DebugPanel::Register("Level", Option::Action("LoadLevel", LoadLevel), 2);
    DebugPanel::Register("Level", Option::Action("WinStage", WinStage), 3);
    DebugPanel::Register("Level", Option::Action("Fail", Fail), 3);
    DebugPanel::Register("Level", Option::Action("LoadMenu", LoadMenu), 5);
    DebugPanel::Register("Level", Option::Flag("LoopActive", LoopActive, SetLoopActive), 6);
    DebugPanel::Register("Level", Option::Text("ForcedCollection", ForcedCollection, SetForcedCollection), 7);
    DebugPanel::Register("Level", Option::Action("DownloadCollection", DownloadCollection), 8);

    // Test is filled from two places: this numbered option, and the ball and rocket tunables that
    // RegisterTunables adds to the same category by its name. Both strings have to stay alike for
    // the options to stay together.
    DebugPanel::Register("Test", Option::Integer("StreakCount", StreakCount, SetStreakCount), 1);

    RegisterAll("Inventory", {
                                 Option::Integer("Coin", Coin, SetCoin),
                                 Option::Integer("PrelevelRocket", PrelevelRocket, SetPrelevelRocket),
                                 Option::Action("RemoveLife", RemoveLife),
                                 Option::Action("FullLife", FullLife),
                                 Option::Action("Add30mUnlimitedLife", Add30mUnlimitedLife),
                             });
    // The tunables' helper is local to this source file, so they reach the panel only through this
    // call.
    RegisterTunables();
}

}  // namespace zb
