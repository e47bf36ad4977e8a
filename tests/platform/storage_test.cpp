#include <gmock/gmock.h>

#include "platform/core/errors.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"
#include "platform/storage/settings.h"
#include "platform/store/sandbox_ledger.h"
#include "support/engine_test.h"

namespace zb {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Storage, ReplaceLeavesTheOldBytesOrTheNewWhicheverCallFails) {
    const TemporaryFolders folders;
    const Path file = folders.Root() / "deep" / "record";
    for (int failing = 0, calls = 1; failing < calls; ++failing) {
        Files::Replace(file, "old");
        calls = 0;
        Files::InjectFaults([&](std::string_view) { return calls++ == failing; });
        try {
            Files::Replace(file, "new");
            EXPECT_EQ(Files::Read(file), "new");
            EXPECT_GT(failing, 3);
        } catch (const std::system_error&) {
            EXPECT_THAT(*Files::Read(file), testing::AnyOf("old", "new"));
            ++calls;
        }
        Files::InjectFaults({});
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
    }
}

TEST(Storage, MovingAsideOverwritesNoEarlierCopy) {
    const TemporaryFolders folders;
    const Path file = folders.Root() / "record";
    Files::Replace(file, "first");
    const Path first = Files::MoveAside(file);
    Files::Replace(file, "second");
    EXPECT_EQ(Files::Read(Files::MoveAside(file)), "second");
    EXPECT_EQ(Files::Read(first), "first");
    EXPECT_EQ(Files::Read(file), std::nullopt);
}

TEST(Storage, SettingsTakeOnlyKnownKeysOfTheRightType) {
    Settings::Override(
        R"({"standIns": {"adFill": false}, "storeHost": "http://127.0.0.1:8", "apiBaseUrl": ""})");
    EXPECT_FALSE(Settings::Flag("standIns.adFill"));
    EXPECT_TRUE(Settings::Flag("standIns.analyticsAvailable"));

    const std::pair<const char*, const char*> refusals[] = {
        {R"({"standIns": {"adFil": false}})", "unknown setting \"standIns.adFil\""},
        {R"({"storeHost": 5})", "\"storeHost\" must be of type string"},
        {R"({"storeHost": )", "well-formed"},
        {"[]", "well-formed"},
        {R"({"storeHost": "file:///etc"})", "\"storeHost\" must be an http or https address, or empty"},
        {R"({"apiBaseUrl": "ftp://127.0.0.1"})", "\"apiBaseUrl\" must be an http or https address"},
        {R"({"geoServiceBaseUrl": "https://"})", "\"geoServiceBaseUrl\" must be an http or https address"},
    };
    for (const auto& refusal : refusals)
        EXPECT_THAT([&] { Settings::Override(refusal.first); },
                    ThrowsMessage<FatalError>(HasSubstr(refusal.second)));
}

TEST(Storage, AFileNestedDeepEnoughToOverflowTheStackIsUnreadable) {
    const TemporaryFolders folders;
    const CapturedLog log;
    constexpr std::size_t Depth = 500'000;
    const std::string deep = R"({"\"":)" + std::string(Depth, '[') + std::string(Depth, ']') + R"(,"b":1})";
    Files::Replace(Folders::Preferences() / "preferences.json", deep);
    Files::Replace(Folders::StandInState() / "store.json", deep);
    EXPECT_FALSE(Preferences::HasKey("b"));
    EXPECT_TRUE(SandboxLedger::Read().empty());
    EXPECT_EQ(log.Count(LogLevel::Warning, "unreadable"), 2);
    EXPECT_THROW(Settings::Override(deep), FatalError);
}

TEST(Storage, MissingResourceIsFatalEvenInsideAGuardedHandler) {
    EXPECT_THAT([] { Guarded([] { Resources::Require("art/nothing.svg"); }); },
                ThrowsMessage<FatalError>(HasSubstr("art/nothing.svg is missing")));
}

}  // namespace
}  // namespace zb
