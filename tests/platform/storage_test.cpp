#include <gmock/gmock.h>
#include <sys/stat.h>

#include "platform/core/errors.h"
#include "platform/storage/file_writer.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"
#include "platform/storage/settings.h"
#include "platform/store/sandbox_ledger.h"
#include "support/engine_test.h"
#include "support/hang_limit.h"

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
        Files::InjectFaults([&](std::string_view, const Path&) { return calls++ == failing; });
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

void MakePipe(const Path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }

std::error_code ReadError(const Path& path, std::size_t maxBytes = 1000) {
    try {
        Files::ReadText(path, maxBytes);
    } catch (const std::system_error& error) {
        return error.code();
    }
    return {};
}

TEST(Storage, ReadRefusesAnythingButARegularFileOfItsSizeAndNeverWaits) {
    const TemporaryFolders folders;
    const HangLimit hangLimit;
    const Path file = folders.Root() / "file";
    const std::pair<std::function<void()>, std::error_code> cases[] = {
        {[&] { MakePipe(file); }, FileError::NotRegular},
        {[&] { std::filesystem::create_directory(file); }, FileError::NotRegular},
        {[&] { std::filesystem::create_symlink("/dev/zero", file); }, FileError::NotRegular},
        {[&] { std::filesystem::create_symlink(file, file); },
         std::make_error_code(std::errc::too_many_symbolic_link_levels)},
        {[&] { Files::Replace(file, std::string(1001, ' ')); }, FileError::TooLarge},
        // A file that says it is empty may still hold more.
        {[&] { std::filesystem::create_symlink("/proc/self/maps", file); }, FileError::TooLarge},
    };
    for (const auto& [plant, error] : cases) {
        std::filesystem::remove_all(file);
        plant();
        EXPECT_EQ(ReadError(file), error) << static_cast<int>(std::filesystem::symlink_status(file).type());
    }

    std::filesystem::remove_all(file);
    Files::Replace(file, std::string(ByteOrderMark) + std::string(1000, ' '));
    EXPECT_EQ(Files::ReadText(file, 1000)->size(), 1000) << "the byte-order mark doesn't count";
    std::filesystem::create_symlink(file, folders.Root() / "link");
    EXPECT_EQ(Files::ReadText(folders.Root() / "link", 1000)->size(), 1000);
    EXPECT_EQ(Files::Read(folders.Root() / "missing", 1), std::nullopt);
    EXPECT_THAT(Files::Read("/proc/self/status", 1 << 20), testing::Optional(HasSubstr("Name:")));
}

TEST(Storage, NoWriteGoesThroughALinkPlantedAtTheFileOrItsTemporary) {
    const TemporaryFolders folders;
    const HangLimit hangLimit;
    const Path outside = folders.Root() / "outside";
    Files::Replace(outside, "untouched");
    const Path folder = folders.Root() / "ours";
    std::filesystem::create_directories(folder);
    const auto plantLink = [&](const Path& at) {
        std::filesystem::remove_all(at);
        std::filesystem::create_symlink(outside, at);
    };

    const Path record = folder / "record";
    for (const Path& at : {Path(record) += ".tmp", record}) {
        plantLink(at);
        Files::Replace(record, "new");
        EXPECT_EQ(Files::Read(record), "new");
        EXPECT_FALSE(std::filesystem::is_symlink(record));
    }
    const Path stale = Path(record) += ".tmp";
    Files::Replace(stale, "stale, from a launch that was killed");
    Files::Replace(record, "newer");
    EXPECT_EQ(Files::Read(record), "newer");
    EXPECT_EQ(Files::Read(stale), "stale, from a launch that was killed") << "cleared at the start instead";

    const Path log = folder / "log";
    EXPECT_EQ(Files::Append(log, "one\n"), 4);
    EXPECT_EQ(Files::Append(log, "two\n"), 8);
    EXPECT_EQ(Files::Read(log), "one\ntwo\n");
    plantLink(log);
    EXPECT_THROW(Files::Append(log, "three\n"), std::system_error);
    std::filesystem::remove(log);
    MakePipe(log);
    EXPECT_THROW(Files::Append(log, "three\n"), std::system_error);

    const Path download = folder / "download";
    plantLink(download);
    EXPECT_THROW(FileWriter{download}, std::system_error);

    EXPECT_EQ(Files::Read(outside), "untouched");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 4) << "no temporary is left";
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
