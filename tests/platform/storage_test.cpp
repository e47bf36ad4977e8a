/*
 * Checks on a real file system that writes are all or nothing, that reads are bounded, and that
 * neither follows a path to where it shouldn't go. Most cases plant an obstacle, such as a link, a
 * pipe, a folder or a stale temporary, then call the storage code and inspect both the result and
 * what lies around it. TemporaryFolders comes first in the tests that touch files, because the
 * paths from Folders depend on it. Fault injection is shared state that stays in force until an
 * empty hook replaces it. The last tests cover settings, damaged files and missing resources.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "platform/core/errors.h"
#include "platform/storage/file_writer.h"
#include "platform/storage/folder_lock.h"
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
    // Each round lets exactly one call fail, first call 0, then call 1 and so on, until the
    // failing index lies beyond the last call made. The initial calls = 1 only lets the first
    // round start.
    for (int failing = 0, calls = 1; failing < calls; ++failing) {
        Files::Replace(file, "old");
        calls = 0;
        Files::InjectFaults([&](std::string_view, const Path&) { return calls++ == failing; });
        try {
            Files::Replace(file, "new");
            EXPECT_EQ(Files::Read(file), "new");
            // A round that succeeds must come after four that threw, which proves that the hook
            // reached at least calls 0 to 3.
            EXPECT_GT(failing, 3);
        } catch (const std::system_error&) {
            EXPECT_THAT(*Files::Read(file), testing::AnyOf("old", "new"));
            // A throw may come right at the failing call. With failing = 0, calls would be 1 and
            // the loop would end after one round; the extra count makes it 2, so call 1 gets its
            // turn.
            ++calls;
        }
        Files::InjectFaults({});
        // Only the record may remain, so a failed replacement has to remove its own temporary.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
    }
}

void MakePipe(const Path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }

// Gives an empty code when the read succeeds, which matches none of the expected errors.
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
    // Opening a pipe that has no writer can block forever, and /dev/zero has no end, so a wrong
    // implementation would hang here instead of failing.
    const HangLimit hangLimit;
    const Path file = folders.Root() / "file";
    const std::pair<std::function<void()>, std::error_code> cases[] = {
        {[&] { MakePipe(file); }, FileError::NotRegular},
        {[&] { std::filesystem::create_directory(file); }, FileError::NotRegular},
        {[&] { std::filesystem::create_symlink("/dev/zero", file); }, FileError::NotRegular},
        {[&] { std::filesystem::create_symlink(file, file); },
         std::make_error_code(std::errc::too_many_symbolic_link_levels)},
        {[&] { std::filesystem::create_symlink(folders.Root() / "gone", file); }, FileError::NotRegular},
        {[&] { Files::Replace(file, std::string(1001, ' ')); }, FileError::TooLarge},
        // A file that says it is empty may still hold more.
        {[&] { std::filesystem::create_symlink("/proc/self/maps", file); }, FileError::TooLarge},
    };
    for (const auto& [plant, error] : cases) {
        // Removes a link itself and not its target, which matters because some cases point at
        // system files.
        std::filesystem::remove_all(file);
        plant();
        EXPECT_EQ(ReadError(file), error) << static_cast<int>(std::filesystem::symlink_status(file).type());
    }

    std::filesystem::remove_all(file);
    // The file on disk is longer than the limit of 1000, but its text is exactly 1000 long. The
    // limit is therefore inclusive and applies to what follows the mark.
    Files::Replace(file, std::string(ByteOrderMark) + std::string(1000, ' '));
    EXPECT_EQ(Files::ReadText(file, 1000)->size(), 1000) << "the byte-order mark doesn't count";
    std::filesystem::create_symlink(file, folders.Root() / "link");
    EXPECT_EQ(Files::ReadText(folders.Root() / "link", 1000)->size(), 1000);
    // A missing file is an ordinary empty result, unlike the dangling link above, which is an
    // error.
    EXPECT_EQ(Files::Read(folders.Root() / "missing", 1), std::nullopt);
    // Files under /proc report a size of 0, so the content has to be read to its end and not just
    // up to the reported size.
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
    // The link is planted first at the plain temporary name and then at the record. In both cases
    // the record must end up as a regular file, with the link's target unchanged.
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
    // Append returns the length of the file after the write: 4 bytes for the first line, 8 after
    // the second.
    EXPECT_EQ(Files::Append(log, "one\n"), 4);
    EXPECT_EQ(Files::Append(log, "two\n"), 8);
    EXPECT_EQ(Files::Read(log), "one\ntwo\n");
    // Append writes into the existing file and can't swap the link for a new one as Replace does,
    // so it has to refuse.
    plantLink(log);
    EXPECT_THROW(Files::Append(log, "three\n"), std::system_error);
    std::filesystem::remove(log);
    // Opening a pipe for writing can wait for a reader; the refusal has to come without that wait.
    MakePipe(log);
    EXPECT_THROW(Files::Append(log, "three\n"), std::system_error);

    const Path download = folder / "download";
    plantLink(download);
    EXPECT_THROW(FileWriter{download}, std::system_error);

    EXPECT_EQ(Files::Read(outside), "untouched");
    // The four are the record, the stale temporary, the pipe at log and the link at download.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 4) << "no temporary is left";
}

TEST(Storage, MovingAsideOverwritesNoEarlierCopy) {
    const TemporaryFolders folders;
    const Path file = folders.Root() / "record";
    Files::Replace(file, "first");
    // The file is renamed, so its old name is free again and the returned path is the only way to
    // the bytes.
    const Path first = Files::MoveAside(file);
    Files::Replace(file, "second");
    EXPECT_EQ(Files::Read(Files::MoveAside(file)), "second");
    EXPECT_EQ(Files::Read(first), "first");
    EXPECT_EQ(Files::Read(file), std::nullopt);

    Files::Replace(file, "third");
    const Path kept = Files::KeepAside(file);
    // The two copies moved aside hold the first two numbers, so the copy that KeepAside makes gets
    // 3. Both methods share one numbering.
    EXPECT_EQ(kept, Path(file) += ".unreadable-3");
    EXPECT_EQ(Files::Read(kept), "third");
    EXPECT_EQ(Files::Read(file), "third") << "until it is replaced";
    Files::Replace(file, "fourth");
    EXPECT_EQ(Files::Read(kept), "third");
}

TEST(Storage, NothingInTheWayOfATemporaryNameStopsAWriteAndTheStartClearsWhatWritesLeft) {
    const TemporaryFolders folders;
    const Path data = Folders::PersistentData();
    const Path outside = folders.Root() / "outside";
    Files::Replace(outside, "untouched");
    // Folders occupy names that a temporary could have, so a writer that insisted on "record.tmp"
    // would fail here.
    std::filesystem::create_directories(data / "record.tmp");
    std::filesystem::create_directories(data / "config" / "cache.tmp-0123456789abcdef");
    const Path stale[] = {data / "save.json.tmp", data / "save.json.tmp-0123456789abcdef",
                          data / "config" / "cache.tmp-fedcba9876543210"};
    for (const Path& file : stale) Files::Replace(file, "cut short");
    std::filesystem::create_symlink(outside, data / "link.tmp-00000000000000ff");
    // None of these has the form of a temporary: "mine" isn't hexadecimal, "0123" is shorter than
    // the 16 digits used above, and "cache" has no suffix at all.
    const Path ours[] = {data / "notes.tmp-mine", data / "x.tmp-0123", data / "config" / "cache"};
    for (const Path& file : ours) Files::Replace(file, "kept");

    std::vector<Path> temporaries;
    // The hook only listens: it records the path given to each rename and returns false, so no
    // call fails.
    Files::InjectFaults([&](std::string_view operation, const Path& path) {
        if (operation == "rename") temporaries.push_back(path);
        return false;
    });
    for (const char* bytes : {"one", "two"}) Files::Replace(data / "record", bytes);
    Files::InjectFaults({});
    EXPECT_EQ(Files::Read(data / "record"), "two");
    ASSERT_EQ(temporaries.size(), 2);
    // Two writes to the same file use different temporary names, so a leftover from one can't
    // block the next.
    EXPECT_NE(temporaries[0], temporaries[1]);

    // Claiming the folder does the clearing, also in subfolders. The link goes but its target
    // stays, since removal doesn't follow links.
    FolderLock::Claim();
    for (const Path& file : stale) EXPECT_FALSE(std::filesystem::exists(file)) << file;
    EXPECT_FALSE(std::filesystem::is_symlink(data / "link.tmp-00000000000000ff"));
    EXPECT_EQ(Files::Read(outside), "untouched");
    for (const Path& file : ours) EXPECT_EQ(Files::Read(file), "kept") << file;
    EXPECT_TRUE(std::filesystem::is_directory(data / "record.tmp")) << "a folder is none of ours";
    EXPECT_TRUE(std::filesystem::is_directory(data / "config" / "cache.tmp-0123456789abcdef"));
}

TEST(Storage, NoWriteInOurFoldersGoesThroughALinkedFolderOrASecondNameOfAFile) {
    const TemporaryFolders folders;
    const Path outside = folders.Root() / "outside";
    std::filesystem::create_directories(outside);
    const Path theirs = outside / "theirs";
    Files::Replace(theirs, "untouched");
    std::filesystem::create_directories(Folders::PersistentData());
    // This link sits inside the data folder, where every step of the path is checked, unlike a
    // link that is the data folder itself, as at the end of this test.
    std::filesystem::create_symlink(outside, Folders::PersistentData() / "config");
    const Path log = Folders::StandInState() / "analytics.jsonl";
    std::filesystem::create_directories(log.parent_path());
    // A hard link is a regular file to every type check; only its link count tells that the same
    // bytes have another name.
    std::filesystem::create_hard_link(theirs, log);

    EXPECT_THROW(Files::Replace(Folders::PersistentData() / "config" / "cache", "ours"), std::system_error);
    EXPECT_THROW(Files::Append(Folders::PersistentData() / "config" / "log", "ours"), std::system_error);
    EXPECT_THAT([&] { Files::Append(log, "ours"); },
                ThrowsMessage<std::system_error>(HasSubstr(log.string())));
    const Path replaced = Folders::Preferences() / "preferences.json";
    std::filesystem::create_directories(replaced.parent_path());
    std::filesystem::create_hard_link(theirs, replaced);
    // Replacing is allowed here because it gives the name a new file and leaves the shared one
    // alone, whereas appending would change the bytes under both names.
    Files::Replace(replaced, "ours");
    EXPECT_EQ(Files::Read(replaced), "ours");
    EXPECT_EQ(Files::Read(theirs), "untouched");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(outside), {}), 1);

    // Where the folders themselves are is the player's to choose.
    const TemporaryFolders moved;
    // The second TemporaryFolders moves the paths from Folders to a new root, so the data folder
    // can be planted afresh as a link.
    const Path elsewhere = moved.Root() / "elsewhere";
    std::filesystem::create_directories(elsewhere);
    std::filesystem::create_directories(Folders::PersistentData().parent_path());
    std::filesystem::create_symlink(elsewhere, Folders::PersistentData());
    Files::Replace(Folders::PersistentData() / "config" / "cache", "ours");
    EXPECT_EQ(Files::Read(elsewhere / "config" / "cache"), "ours");
}

TEST(Storage, AWritableFolderThatIsNotOneStopsTheStartAndIsLeftAsItIs) {
    const TemporaryFolders folders;
    const Path data = Folders::PersistentData();
    std::filesystem::create_directories(data.parent_path());
    for (const auto& plant : std::initializer_list<std::function<void()>>{
             [&] { Files::Replace(data, "a file"); },
             [&] { std::filesystem::create_symlink(folders.Root() / "gone", data); }}) {
        // Does nothing in the first round. In the second it removes the planted file so that the
        // link can take its name.
        std::filesystem::remove(data);
        plant();
        // symlink_status looks at the link itself, so a dangling link counts as a link and not as
        // missing.
        const auto before = std::filesystem::symlink_status(data).type();
        EXPECT_THAT([] { FolderLock::Claim(); },
                    ThrowsMessage<FatalError>(AllOf(HasSubstr(data.string()), HasSubstr("not a folder"))));
        EXPECT_EQ(std::filesystem::symlink_status(data).type(), before);
        EXPECT_FALSE(std::filesystem::exists(Folders::Preferences())) << "nothing is made";
    }
}

TEST(Storage, SettingsTakeOnlyKnownKeysOfTheRightType) {
    // An override changes only the keys it names: adFill turns false while analyticsAvailable
    // keeps its default of true. An empty address is accepted too.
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
    // The key is an escaped quote. A bracket counter that overlooked the backslash would take the
    // 500,000 opening brackets for text inside a string and let the file through to a recursive
    // parser.
    const std::string deep = R"({"\"":)" + std::string(Depth, '[') + std::string(Depth, ']') + R"(,"b":1})";
    Files::Replace(Folders::Preferences() / "preferences.json", deep);
    Files::Replace(Folders::StandInState() / "store.json", deep);
    // The key "b" is there after the nesting, but an unreadable file counts as empty as a whole.
    // Each of the two readers logs one warning, while Settings throws because it can't go on with
    // a bad override.
    EXPECT_FALSE(Preferences::HasKey("b"));
    EXPECT_TRUE(SandboxLedger::Read().empty());
    EXPECT_EQ(log.Count(LogLevel::Warning, "unreadable"), 2);
    EXPECT_THROW(Settings::Override(deep), FatalError);
}

TEST(Storage, MissingResourceIsFatalEvenInsideAGuardedHandler) {
    // FatalError has to pass through Guarded, or a missing resource would go unnoticed in a
    // handler.
    EXPECT_THAT([] { Guarded([] { Resources::Require("art/nothing.svg"); }); },
                ThrowsMessage<FatalError>(HasSubstr("art/nothing.svg is missing")));
}

}  // namespace
}  // namespace zb
