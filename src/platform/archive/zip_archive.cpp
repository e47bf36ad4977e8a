#include "platform/archive/zip_archive.h"

#include <zip.h>

#include <memory>
#include <vector>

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
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    Fail(reason);
}

/// `root` is absolute, normal and ends with a separator.
Path DestinationOf(const std::string& entryName, const Path& root) {
    Path destination = (root / entryName).lexically_normal();
    if (!destination.native().starts_with(root.native()) || !destination.has_filename())
        throw ZipEntryOutsideFolder(entryName);
    return destination;
}

void ExtractEntry(zip_t* archive, zip_uint64_t index, const Path& destination,
                  const std::function<void()>& betweenBlocks) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(archive, index, 0),
                                                                   zip_fclose);
    if (!entry) Fail(zip_strerror(archive));
    fs::create_directories(destination.parent_path());
    fs::remove(destination);

    FileWriter file(destination);
    std::vector<char> block(BlockSize);
    // The checksum is compared by the read that finds the end.
    for (zip_int64_t size = 1; size > 0;) {
        betweenBlocks();
        size = zip_fread(entry.get(), block.data(), block.size());
        if (size < 0) Fail(zip_file_strerror(entry.get()));
        file.Write({block.data(), static_cast<std::size_t>(size)});
    }
    file.Close();
    Files::Sync(destination);
}

}  // namespace

void ExtractZip(const Path& archivePath, const Path& folder, const std::function<void()>& betweenBlocks) {
    fs::create_directories(folder);
    const Path root = (fs::absolute(folder) / "").lexically_normal();
    const Archive archive = Open(archivePath);
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive.get(), 0));
    for (zip_uint64_t index = 0; index < count; ++index) {
        const char* name = zip_get_name(archive.get(), index, 0);
        if (!name) Fail(zip_strerror(archive.get()));
        if (Path(name).has_filename())
            ExtractEntry(archive.get(), index, DestinationOf(name, root), betweenBlocks);
    }
}

}  // namespace zb
