/*
 * Unpacks in two passes over one open archive. ListFiles first checks every name, count and
 * declared size and works out the destinations, so a refusal there comes before any file is
 * written. ExtractFile then streams the files block by block, with a second Budget that counts the
 * real bytes. Failures are thrown, and the smart pointers close the archive and its entries on the
 * way out.
 */
#include "platform/archive/zip_archive.h"

#include <fmt/core.h>
#include <zip.h>

#include <memory>
#include <set>
#include <vector>

#include "platform/core/log.h"
#include "platform/storage/file_writer.h"

namespace zb {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t BlockSize = 65536;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

[[noreturn]] void Fail(const std::string& reason) {
    throw std::runtime_error("Can't read the archive: " + reason);
}

Archive Open(const Path& path) {
    int code = 0;
    if (zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &code)) return {archive, zip_discard};
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // Copied, because the text belongs to `error` and goes with it in the next call.
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    Fail(reason);
}

/// A file that the archive holds, and where it goes.
struct Entry {
    zip_uint64_t index;
    std::string name;
    Path destination;
};

/// `root` is absolute, normal and ends with a separator.
Path DestinationOf(const std::string& entryName, const Path& root) {
    // Normalizing resolves ".." by text alone, and an absolute name replaces the root. Under
    // "/data/skin/", "a/../b.txt" becomes "/data/skin/b.txt", while "../x" becomes "/data/x" and
    // is refused. The root's final separator keeps "/data/skin2/x" from passing as a match.
    Path destination = (root / entryName).lexically_normal();
    if (!destination.native().starts_with(root.native()) || !destination.has_filename())
        throw ZipEntryOutsideFolder(entryName);
    return destination;
}

/// Adds up what the bytes of one file, and of all, come to; past a limit it throws.
class Budget {
public:
    explicit Budget(const ZipLimits& limits) : _limits(limits) {}

    // `fileBytes` is the file's size so far and `addedBytes` the part not yet in the total. The
    // file's limit is checked first, so what is added to the total is itself bounded.
    void Add(const std::string& entryName, std::uint64_t fileBytes, std::uint64_t addedBytes) {
        if (fileBytes > _limits.fileBytes)
            Fail(fmt::format("the file {} is larger than {}", Log::Excerpt(entryName),
                             Log::Size(_limits.fileBytes)));
        _totalBytes += addedBytes;
        if (_totalBytes > _limits.totalBytes)
            Fail("it unpacks to more than " + Log::Size(_limits.totalBytes));
    }

private:
    const ZipLimits& _limits;
    std::uint64_t _totalBytes = 0;
};

/// Every file of the archive, once its names and declared sizes are found to keep within the limits.
std::vector<Entry> ListFiles(zip_t* archive, const Path& root, const ZipLimits& limits) {
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive, 0));
    const auto refuseCount = [&] {
        Fail(fmt::format("it holds more than {} files and folders", limits.items));
    };
    // Refuses a huge list before walking it; the check in the loop adds the folders that names
    // merely imply.
    if (count > limits.items) refuseCount();

    std::vector<Entry> files;
    std::set<Path> folders, destinations;
    Budget declared(limits);
    for (zip_uint64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME))
            Fail(zip_strerror(archive));
        // A name that ends in a separator is a folder entry; folders are made as files need them.
        if (!Path(stat.name).has_filename()) continue;
        const Entry& file = files.emplace_back(index, stat.name, DestinationOf(stat.name, root));
        // Which copy would win is up to the order of the entries, which tools that list an archive differ on.
        if (!destinations.insert(file.destination).second)
            Fail(fmt::format("it holds the file {} twice", Log::Excerpt(file.name)));
        // An undeclared size counts as 0 here and is caught by the count of written bytes.
        const std::uint64_t size = stat.valid & ZIP_STAT_SIZE ? stat.size : 0;
        declared.Add(file.name, size, size);
        // Climbs until a folder is known, since its parents were then counted with it. "a/b/c.txt"
        // alone makes three items: the file, "a/b" and "a". The target folder isn't counted,
        // because without its final separator it is shorter than `root`.
        for (Path folder = file.destination.parent_path(); folder.native().size() >= root.native().size();
             folder = folder.parent_path())
            if (!folders.insert(folder).second) break;
        if (files.size() + folders.size() > limits.items) refuseCount();
    }
    return files;
}

void ExtractFile(zip_t* archive, const Entry& file, Budget& written,
                 const std::function<void()>& betweenBlocks) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(archive, file.index, 0),
                                                                   zip_fclose);
    if (!entry) Fail(zip_strerror(archive));
    fs::create_directories(file.destination.parent_path());
    // Removes a link itself, not what it points to, so the new file takes the link's place.
    fs::remove(file.destination);

    FileWriter output(file.destination);
    std::vector<char> block(BlockSize);
    std::uint64_t fileBytes = 0;
    // The checksum is compared by the read that finds the end.
    for (zip_int64_t size = 1; size > 0;) {
        // Runs before the first read too, so even an empty file gives the caller a chance to give
        // up.
        betweenBlocks();
        size = zip_fread(entry.get(), block.data(), block.size());
        if (size < 0) Fail(zip_file_strerror(entry.get()));
        fileBytes += static_cast<std::uint64_t>(size);
        // Counted before it is written, so the block that passes a limit never reaches the file.
        written.Add(file.name, fileBytes, static_cast<std::uint64_t>(size));
        output.Write({block.data(), static_cast<std::size_t>(size)});
    }
    output.Close();
    Files::Sync(file.destination);
}

}  // namespace

// The message holds only an excerpt; EntryName gives the whole name.
ZipEntryOutsideFolder::ZipEntryOutsideFolder(const std::string& entryName)
    : std::runtime_error("Zip entry is outside target dir: " + Log::Excerpt(entryName)),
      _entryName(entryName) {}

void ExtractZip(const Path& archivePath, const Path& folder, const ZipLimits& limits,
                const std::function<void()>& betweenBlocks) {
    fs::create_directories(folder);
    // Appending "" adds the final separator that DestinationOf relies on; "absolute" makes the
    // prefix comparable whatever form `folder` has.
    const Path root = (fs::absolute(folder) / "").lexically_normal();
    const Archive archive = Open(archivePath);
    Budget written(limits);
    // The whole list is built before the first file is extracted, so a bad name in the last entry
    // still stops the first from being written.
    for (const Entry& file : ListFiles(archive.get(), root, limits))
        ExtractFile(archive.get(), file, written, betweenBlocks);
}

}  // namespace zb
