/*
 * Checks that unpacking a zip archive stops at limits on the number of items, the size of a file
 * and the total size. Each bad archive is written to a temporary folder and must be refused with a
 * message that names the limit it broke. One archive that just meets all the limits must unpack
 * completely.
 */
#include <gmock/gmock.h>

#include "platform/archive/zip_archive.h"
#include "support/archives.h"
#include "support/engine_test.h"

namespace zb {
namespace {

using testing::HasSubstr;

std::uintmax_t BytesUnder(const Path& folder) {
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) bytes += entry.file_size();
    return bytes;
}

// Small limits stand for the real ones, which the installs' own tests reach.
TEST(Archives, LimitsHoldAgainstWhatIsDeclaredAndWhatIsWritten) {
    const TemporaryFolders folders;
    const ZipLimits limits{.items = 4, .fileBytes = 1000, .totalBytes = 2500};
    const std::string full(1000, 'x'), zeros(5000, '\0');
    // Three files of 1000 bytes each pass alone but make 3000, above 2500. Folders count as items
    // too: x, y, z and f are four, and g is the fifth.
    const struct {
        std::string archive;
        const char* refusal;
        // True when the sizes or names listed in the archive already break a limit. False where
        // the listed sizes are forged to 10 bytes, so that only unpacking reveals the real ones.
        bool declared;
    } cases[] = {
        {ZipOf({{"a", full + "x"}}), "the file a is larger than 1000 bytes", true},
        {ZipOf({{"a", full}, {"b", full}, {"c", full}}), "it unpacks to more than 2500 bytes", true},
        {ZipOf({{"a", ""}, {"b", ""}, {"c", ""}, {"d", ""}, {"e", ""}}), "more than 4 files and folders",
         true},
        {ZipOf({{"x/y/z/f", ""}, {"g", ""}}), "more than 4 files and folders", true},
        {WithDeclaredSizes(DeflatedZipOf({{"a", zeros}}), 10), "the file a is larger than 1000 bytes", false},
        {WithDeclaredSizes(DeflatedZipOf({{"a", full}, {"b", full}, {"c", full}}), 10),
         "it unpacks to more than 2500 bytes", false},
    };
    for (const auto& [archive, refusal, declared] : cases) {
        SCOPED_TRACE(refusal);
        const Path folder = folders.Root() / "unpacked";
        Files::Replace(folders.Root() / "a.zip", archive);
        EXPECT_THAT([&] { ExtractZip(folders.Root() / "a.zip", folder, limits); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(refusal)));
        // What the archive itself declares must be refused before the first file is written.
        EXPECT_TRUE(!declared || is_empty(folder)) << "written before it was refused";
        // Forged sizes may let some files through, but never more than the total allows.
        EXPECT_LE(BytesUnder(folder), limits.totalBytes);
        remove_all(folder);
    }

    // Exactly at the limits, which are therefore inclusive: 1000 + 1000 + 500 bytes make 2500, and
    // a, b, c and c/d are four items.
    const FileTree largest = {{"a", full}, {"b", full}, {"c/d", std::string(500, 'x')}};
    Files::Replace(folders.Root() / "a.zip", DeflatedZipOf(largest));
    ExtractZip(folders.Root() / "a.zip", folders.Root() / "unpacked", limits);
    EXPECT_EQ(ReadTree(folders.Root() / "unpacked"), largest);
}

}  // namespace
}  // namespace zb
