/*
 * Runs the download helper and the zip installer against a loopback server whose replies can be
 * cut short, stall or never end. The usual pattern is to write a known tree, start a task, read
 * its Result or Error, and compare the tree with the one before. The zip fixture builds on the
 * download fixture and puts its target inside the shared folder, so that whatever an install
 * leaves behind shows up beside the target. Fault hooks are global to Files, so a test that sets
 * one takes it away again before it goes on.
 */
#include <gmock/gmock.h>

#include <fmt/ranges.h>

#include <chrono>
#include <thread>

#include "foundation/downloads/zip_install_helper.h"
#include "platform/storage/settings.h"
#include "support/archives.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace zb {
namespace {

using namespace std::chrono_literals;
using testing::AnyOf;
using testing::HasSubstr;

class NetworkDownloads : public EngineTest {
protected:
    LoopbackServer server;
    const Path folder = folders.Root() / "downloads";
};

TEST_F(NetworkDownloads, TextArrivesAsUtf8OverOneConnection) {
    // The literal is split so that the escape ends at BF; joined up, the c of café would be read
    // as one more hex digit. The expected text has no byte order mark, so the helper must drop it.
    server.Serve("/marked", {.body = "\xEF\xBB\xBF"
                                     "café"});
    // In ISO-8859-1 the é is the single byte E9, which is not valid UTF-8 and has to be converted.
    // The capital C and the quotes also test how the header is read.
    server.Serve("/latin", {.body = "caf\xE9", .contentType = "text/plain; Charset=\"ISO-8859-1\""});
    EXPECT_EQ(DownloadHelper::DownloadTextAsync(server.Url("/marked")).Result(), "café");
    EXPECT_EQ(DownloadHelper::DownloadTextAsync(server.Url("/latin")).Result(), "café");
    // An equal client port means that the second request reused the first one's connection.
    EXPECT_EQ(server.Requests().at(0).clientPort, server.Requests().at(1).clientPort);
}

TEST_F(NetworkDownloads, AFailureEndsTheTaskAndKeepsTheOldFile) {
    LoopbackServer gone, untrusted(LoopbackServer::Https);
    gone.Stop();
    untrusted.Serve("/file", {"new bytes"});
    server.Serve("/short", {.body = "new bytes", .fault = Reply::CutShort});
    Files::Replace(folders.Root() / "local", "new bytes");
    const FileTree old = {{"file", "old"}};
    WriteTree(folder, old);

    const std::pair<std::string, std::string> cases[] = {
        {"  ", "URL is empty."},
        {"/v0/b/zumbleroo", "no address"},
        {"file://" + (folders.Root() / "local").string(), "no address"},
        {gone.Url("/file"), "connect"},
        {server.Url("/missing"), "404"},
        {server.Url("/short"), "remaining"},
        {untrusted.Url("/file"), "certificate"},
    };
    // Both entry points must refuse an address with the same message. The file download must also
    // leave the old contents alone and no partial file beside them.
    for (const auto& [url, message] : cases) {
        SCOPED_TRACE(url);
        EXPECT_THAT(MessageOf(DownloadHelper::DownloadTextAsync(url).Error()), HasSubstr(message));
        const auto download = DownloadHelper::DownloadToFileAsync(url, folder / "file");
        EXPECT_THAT(MessageOf(download.Error()), HasSubstr(message));
        EXPECT_EQ(download.Status(), TaskStatus::Failed);
        EXPECT_EQ(ReadTree(folder), old);
    }
    EXPECT_EQ(MessageOf(DownloadHelper::DownloadToFileAsync(server.Url(), "").Error()),
              "Output path is empty.");
}

TEST_F(NetworkDownloads, TheSchemeOfAnAddressIsReadInAnyCase) {
    server.Serve("/text", {"hello"});
    for (const char* scheme : {"HTTP", "hTtP"}) {
        // Cuts off the four letters of "http" and puts the other spelling in front of the "://"
        // that remains.
        const std::string url = scheme + server.Url("/text").substr(4);
        Settings::Override(fmt::format(R"({{"storeHost": "{}"}})", url));
        EXPECT_EQ(DownloadHelper::DownloadTextAsync(url).Result(), "hello") << url;
    }
    // Only the setting is checked here. Nothing is downloaded, so no server has to listen at that
    // port.
    EXPECT_NO_THROW(Settings::Override(R"({"storeHost": "HTTPS://127.0.0.1:8"})"));
}

TEST_F(NetworkDownloads, TheTimeOutCoversTheBody) {
    const std::string url = server.Url("/stall");
    server.Serve("/stall", {.body = "never whole", .fault = Reply::Stall});
    // Both tasks start before either is read, so their quarter seconds run side by side.
    const auto text = DownloadHelper::DownloadTextAsync(url, 0.25f);
    const auto file = DownloadHelper::DownloadToFileAsync(url, folder / "file", 0.25f);

    EXPECT_THROW(text.Result(), TimeoutError);
    EXPECT_EQ(MessageOf(text.Error()), "Download timed out after 0.25s: " + url);
    // The two kinds end differently: a text download that runs out of time throws TimeoutError, a
    // file download counts as cancelled. Callers that catch one type will not see the other.
    EXPECT_THROW(file.Result(), TaskCancelled);
    EXPECT_EQ(file.Status(), TaskStatus::Cancelled);
    EXPECT_EQ(ReadTree(folder), FileTree());
}

TEST_F(NetworkDownloads, ABodyPastTheLimitOfItsKindStopsTheDownloadAtOnce) {
    server.Serve("/endless", {.body = "[", .fault = Reply::Endless});
    // One byte over the limit is refused, while the reply below, exactly at the limit, must arrive
    // whole.
    server.Serve("/declared", {.body = std::string(DownloadHelper::MaxTextBytes + 1, ' ')});
    server.Serve("/whole", {.body = std::string(DownloadHelper::MaxTextBytes, ' ')});
    WriteTree(folder, {{"file", "old"}});
    const auto start = std::chrono::steady_clock::now();

    for (const char* target : {"/endless", "/declared"})
        EXPECT_EQ(MessageOf(DownloadHelper::DownloadTextAsync(server.Url(target)).Error()),
                  "The answer is larger than 1 MiB.");
    EXPECT_EQ(DownloadHelper::DownloadTextAsync(server.Url("/whole")).Result().size(),
              DownloadHelper::MaxTextBytes);
    const auto file = DownloadHelper::DownloadToFileAsync(server.Url("/endless"), folder / "file");
    EXPECT_EQ(MessageOf(file.Error()), "The answer is larger than 32 MiB.");

    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    // Allows for three text downloads and one file download up to their limits, plus 16 MiB of
    // slack for bytes sent but not yet read: 3 + 32 + 16 = 51 MiB. A helper that checked the size
    // only after reading on would pass this mark on the endless reply.
    EXPECT_LT(server.BytesSent(),
              3 * DownloadHelper::MaxTextBytes + DownloadHelper::MaxFileBytes + (16 << 20));
    EXPECT_EQ(ReadTree(folder), (FileTree{{"file", "old"}}));
}

TEST_F(NetworkDownloads, TheExtraCertificateIsTrustedForItsOwnHostOnly) {
    LoopbackServer secure(LoopbackServer::Https);
    const std::string bytes(300'000, 'x');
    secure.Serve("/file", {bytes});
    secure.SaveCertificate(folders.Root() / "ca.pem");
    Settings::Override(fmt::format(R"({{"caFile": "{}"}})", (folders.Root() / "ca.pem").string()));
    // The file.tmp stands for what an earlier process left. The exact comparison below requires
    // the new download to succeed despite it and to leave no such file.
    WriteTree(folder, {{"file", "old"}, {"file.tmp", "from a dead download"}});

    DownloadHelper::DownloadToFileAsync(secure.Url("/file"), folder / "file").Result();
    // Compared inside EXPECT_TRUE so that a failure does not print 300,000 characters.
    EXPECT_TRUE(ReadTree(folder) == (FileTree{{"file", bytes}}));

    std::string otherName = secure.Url("/file");
    otherName.replace(otherName.find("127.0.0.1"), 9, "localhost");
    EXPECT_THAT(MessageOf(DownloadHelper::DownloadTextAsync(otherName).Error()), HasSubstr("certificate"));
}

TEST_F(NetworkDownloads, CallbacksRunOnTheMainThread) {
    server.Serve("/text", {"hello"});
    std::vector<std::string> heard;
    // The thread's id is taken here, when the lambda is made on the test's own thread, and
    // compared on each call.
    const auto hear = [&, mainThread = std::this_thread::get_id()](const std::string& text) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        heard.push_back(text);
    };
    for (const char* target : {"/text", "/missing"})
        DownloadHelper::DownloadText(server.Url(target), hear, [&](auto error) { hear(MessageOf(error)); });
    // The wait runs frames instead of blocking, because the callbacks are due on this very thread.
    // The two downloads may end in either order, hence the unordered match.
    ASSERT_TRUE(sim.RunUntil([&] { return heard.size() == 2; }));
    EXPECT_THAT(heard, testing::UnorderedElementsAre("hello", HasSubstr("404")));
    EXPECT_THROW(DownloadHelper::DownloadText(server.Url(), {}), ArgumentError);
}

class NetworkZipInstall : public NetworkDownloads {
protected:
    // The members declared further down are already initialised when this body runs, so it can use
    // the target and the old tree.
    NetworkZipInstall() { WriteTree(target, oldFiles); }

    // Puts the reply at a fixed address before it starts the install, so a later call replaces
    // what an earlier one served. The target stays the same throughout.
    Task<> Install(Reply reply, float timeout = 30, const std::stop_token& ct = {}) {
        server.Serve("/a.zip", std::move(reply));
        return ZipInstallHelper::DownloadAndInstallZipAsync(server.Url("/a.zip"), target, timeout, ct);
    }

    // Archives, unpacking folders and a folder set aside all get names next to the target, so a
    // single other entry here means that an install did not clean up.
    void ExpectNothingBesideTheTarget() {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) EXPECT_EQ(entry.path(), target);
    }

    const Path target = folder / "extracted";
    // The two trees share one name with different contents, and each has a file that the other
    // lacks. A mixture of both therefore equals neither.
    const FileTree oldFiles = {{"kept", "old"}, {"dropped", "old"}};
    const FileTree newFiles = {{"kept", "new contents"}, {"deep/er/file", "new"}};
};

TEST_F(NetworkZipInstall, ReplacesTheFolderAndSweepsWhatDeadInstallsLeft) {
    // The target's name, a dot and 32 characters is the pattern by which leftovers are recognised.
    // The plain extracted.zip lacks the 32 characters and must stay.
    const std::string dead = "extracted." + std::string(32, 'a');
    WriteTree(
        folder,
        {{dead + ".zip", "x"}, {dead + ".zip.tmp", "x"}, {dead + ".tmp/file", "x"}, {"extracted.zip", "x"}});
    FileTree entries = newFiles;
    // A name that ends in a slash is a folder entry. With no file inside it, the install must not
    // create the folder.
    entries["unused/"] = "";

    Install({ZipOf(entries)}).Result();
    EXPECT_EQ(ReadTree(target), newFiles);
    EXPECT_FALSE(exists(target / "unused"));
    // Does two jobs: it returns true only if the file was still there, and it clears the file away
    // so that the next check can pass.
    EXPECT_TRUE(remove(folder / "extracted.zip")) << "a file that no install made was swept";
    ExpectNothingBesideTheTarget();

    // An archive without entries is valid and leaves an empty folder, not a missing one.
    Install({ZipOf({})}).Result();
    EXPECT_TRUE(is_empty(target));
}

TEST_F(NetworkZipInstall, ABadArchiveLeavesTheOldFolder) {
    const std::string good = ZipOf(newFiles), outside = folder / "outside";
    std::string flipped = good;
    // Turns the n into an o and leaves the archive's structure intact, so only the checksum can
    // notice. This relies on ZipOf storing contents uncompressed, as otherwise the text would not
    // be found.
    flipped[flipped.find("new contents")] ^= 1;

    // Cutting 30 bytes removes the end record that a zip reader looks for. In b/../../outside the
    // first step up returns to the target and the second leaves it; the harmless entry before it
    // must not be installed either.
    const std::pair<Reply, std::string> cases[] = {
        {{""}, "Can't read the archive"},
        {{good.substr(0, good.size() - 30)}, "Can't read the archive"},
        {{flipped}, "CRC"},
        {{ZipOf({{"a", "x"}, {"b/../../outside", "x"}})}, "Zip entry is outside target dir: b/../../outside"},
        {{ZipOf({{outside, "x"}})}, "Zip entry is outside target dir: " + outside},
        {{.body = good, .fault = Reply::CutShort}, "remaining"},
    };
    for (const auto& [reply, message] : cases) {
        EXPECT_THAT(MessageOf(Install(reply).Error()), HasSubstr(message));
        EXPECT_TRUE(ReadTree(target) == oldFiles) << message;
        ExpectNothingBesideTheTarget();
    }
}

TEST_F(NetworkZipInstall, AnArchivePastTheLimitsFailsAsADamagedOneDoes) {
    FileTree many, large = {{"Level1.txt", std::string(8 * MiB + 1, '\n')}}, largest, deep;
    // Counts from 0 to 2000 inclusive, which makes 2001 files, one too many.
    for (int level = 0; level <= 2000; ++level) many[fmt::format("Level{}.txt", level)] = "";
    // Nine files of exactly 8 MiB each pass the limit for one file, but together they come to 72
    // MiB and break the limit of 64 MiB.
    for (int level = 0; level < 9; ++level)
        largest[fmt::format("Level{}.txt", level)] = std::string(8 * MiB, ' ');
    // A single file under 2000 nested folders makes 2001 entries, since folders count as well.
    deep[fmt::format("{}Level1.txt", fmt::join(std::vector<std::string>(2000, "a/"), ""))] = "";

    // The large archives are deflated so that they fit through the download limit and fail only
    // while unpacking. The one that declares 100 bytes shows that the limit goes by the bytes that
    // come out and not by the size the archive states.
    const std::pair<std::string, std::string> cases[] = {
        {ZipOf(many), "it holds more than 2000 files and folders"},
        {ZipOf(deep), "it holds more than 2000 files and folders"},
        {DeflatedZipOf(large), "the file Level1.txt is larger than 8 MiB"},
        {WithDeclaredSizes(DeflatedZipOf(large), 100), "the file Level1.txt is larger than 8 MiB"},
        {DeflatedZipOf(largest), "it unpacks to more than 64 MiB"},
    };
    for (const auto& [archive, message] : cases) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(MessageOf(Install({archive}).Error()), "Can't read the archive: " + message);
        EXPECT_LT(std::chrono::steady_clock::now() - start, 8s) << "past the update's budget: " << message;
        EXPECT_TRUE(ReadTree(target) == oldFiles) << message;
        ExpectNothingBesideTheTarget();
    }
    server.Serve("/endless.zip", {.body = ZipOf(newFiles), .fault = Reply::Endless});
    EXPECT_THAT(
        MessageOf(ZipInstallHelper::DownloadAndInstallZipAsync(server.Url("/endless.zip"), target).Error()),
        HasSubstr("larger than 32 MiB"));
    EXPECT_EQ(ReadTree(target), oldFiles);
    ExpectNothingBesideTheTarget();
}

TEST_F(NetworkZipInstall, TheTimeOutCoversTheDownloadAndNotTheExtraction) {
    FileTree levels;
    for (int level = 1; level <= 40; ++level) levels[fmt::format("Level{}.txt", level)] = "level";
    // Returning false lets the step go ahead, so the hook only slows the disk down. At 10 ms a
    // step, the half second is used up after fifty steps.
    Files::InjectFaults([](std::string_view, const Path&) {
        std::this_thread::sleep_for(10ms);  // A slow disk.
        return false;
    });
    const auto start = std::chrono::steady_clock::now();
    Install({ZipOf(levels)}, 0.5f).Result();
    Files::InjectFaults({});
    // Without this check the test could pass on a fast install that never outlived its timeout,
    // and so prove nothing.
    EXPECT_GT(std::chrono::steady_clock::now() - start, 0.5s) << "the disk was not slow enough";
    EXPECT_EQ(ReadTree(target), levels);
    ExpectNothingBesideTheTarget();

    // The time-out shows in two ways: the message names it, while the status is Cancelled and not
    // Failed.
    const auto stalled = Install({.body = ZipOf(newFiles), .fault = Reply::Stall}, 0.2f);
    EXPECT_THAT(MessageOf(stalled.Error()), testing::StartsWith("Download timed out after 0.2s: "));
    EXPECT_EQ(stalled.Status(), TaskStatus::Cancelled);
}

TEST_F(NetworkZipInstall, ATimeOutOrTheTokenCancelsIt) {
    EXPECT_THROW(Install({.body = ZipOf(newFiles), .fault = Reply::Stall}, 0.2f).Result(), TaskCancelled);
    std::stop_source cancel;
    // The token is stopped before the install begins, so this covers a request that is already
    // cancelled at the start.
    cancel.request_stop();
    EXPECT_THROW(Install({ZipOf(newFiles)}, 30, cancel.get_token()).Result(), TaskCancelled);
    EXPECT_EQ(ReadTree(target), oldFiles);
    ExpectNothingBesideTheTarget();
}

TEST_F(NetworkZipInstall, TheFolderIsWholeAtEveryStepWhicheverFails) {
    bool succeeded = false;
    // Fails step 1, then step 2 and so on, until an install ends before it reaches the failing
    // step. If an install takes 12 steps, the run with 13 succeeds and ends the loop; the
    // assertion keeps a fault from looping for ever.
    for (int failing = 1; !succeeded; ++failing) {
        ASSERT_LT(failing, 100);
        int step = 0;
        Files::InjectFaults([&](std::string_view, const Path&) {
            // The hook runs before its step takes effect, so the tree it reads is what a process
            // killed at that moment would leave.
            EXPECT_THAT(ReadTree(target), AnyOf(oldFiles, newFiles)) << "a kill at step " << step;
            return ++step == failing;
        });
        succeeded = !Install({ZipOf(newFiles)}).Error();
        // The hook refers to the step counter of this round, so it must be gone before the round
        // ends.
        Files::InjectFaults({});
        EXPECT_EQ(succeeded, step < failing);
        // Either tree is allowed after a failure, because a step that fails after the swap leaves
        // the new files in place.
        EXPECT_THAT(ReadTree(target), AnyOf(oldFiles, newFiles));
        ExpectNothingBesideTheTarget();
    }
    EXPECT_EQ(ReadTree(target), newFiles);
}

TEST_F(NetworkZipInstall, AFolderLeftAsideByADeadProcessComesBack) {
    rename(target, folder / "extracted_old");
    // The reply of 500 brings no archive, so the old files can only have come back from the folder
    // set aside.
    EXPECT_TRUE(Install({.status = 500}).Error());
    EXPECT_EQ(ReadTree(target), oldFiles);
}

TEST_F(NetworkZipInstall, OneInstallRunsPerFolderAndShutdownEndsItPromptly) {
    const Reply stall{.body = ZipOf(newFiles), .fault = Reply::Stall};
    const auto first = Install(stall);
    // Asking again for a folder with an install under way returns the running task instead of
    // starting another.
    EXPECT_TRUE(Install(stall) == first);

    server.Serve("/b.zip", {ZipOf(newFiles)});
    // An install into a different folder finishes while the first one still stalls, so the
    // restriction holds per folder.
    ZipInstallHelper::DownloadAndInstallZipAsync(server.Url("/b.zip"), folders.Root() / "other").Result();
    // Waits until the stalled request has reached the server, so that the shutdown below
    // interrupts a transfer and not a task still waiting to start.
    ASSERT_TRUE(sim.RunUntil([&] { return server.CountRequests("a.zip") == 1; }));
    EXPECT_FALSE(first.IsCompleted());

    const auto start = std::chrono::steady_clock::now();
    Workers::StopAll();
    // The install's own timeout is 30 seconds, so an end within 5 must come from the shutdown.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    EXPECT_EQ(first.Status(), TaskStatus::Cancelled);
    EXPECT_EQ(ReadTree(target), oldFiles);
    ExpectNothingBesideTheTarget();
}

}  // namespace
}  // namespace zb
