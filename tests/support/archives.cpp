/*
 * Builds zip archives in memory with libzip and copies file trees between maps and folders.
 * ArchiveOf does the work for the builders, which differ in compression and links. Two more
 * functions patch the bytes of a finished archive to get what the library wouldn't write.
 */
#include "support/archives.h"

#include <sys/stat.h>
#include <zip.h>

#include <stdexcept>

namespace zb {

namespace {

/// A little-endian number of `size` bytes.
std::uint32_t Read(const std::string& bytes, std::size_t at, int size) {
    // Starts from the last byte, the highest one: the bytes 01 02 give 0x0201, or 513. at() throws
    // if the number runs past the end.
    std::uint32_t value = 0;
    for (int byte = size - 1; byte >= 0; --byte)
        value = value << 8 | static_cast<unsigned char>(bytes.at(at + byte));
    return value;
}

void Write32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int byte = 0; byte < 4; ++byte) bytes.at(at + byte) = static_cast<char>(value >> (8 * byte) & 0xFF);
}

// The buffers of the entries are not copied: libzip reads them in zip_close, so `entries` has to
// stay unchanged until then.
std::string ArchiveOf(const FileTree& entries, zip_int32_t method, const std::set<std::string>& links = {}) {
    // The library writes nothing for an empty archive, which is just its end record.
    if (entries.empty()) return std::string("PK\5\6") + std::string(18, '\0');

    zip_source_t* const memory = zip_source_buffer_create(nullptr, 0, 0, nullptr);
    // The archive owns one reference and drops it in zip_close. This second one keeps the written
    // bytes readable afterwards, until zip_source_free below.
    zip_source_keep(memory);
    zip_t* const archive = zip_open_from_source(memory, ZIP_TRUNCATE, nullptr);
    for (const auto& [name, bytes] : entries) {
        const auto index =
            zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), method, 0);
        // For Unix entries the file mode is in the upper 16 bits of the attributes, hence the
        // shift. The entry's bytes become the link's target.
        if (links.contains(name))
            zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             (S_IFLNK | 0777u) << 16);
    }
    zip_close(archive);

    zip_stat_t stat;
    zip_source_stat(memory, &stat);
    std::string bytes(stat.size, '\0');
    zip_source_open(memory);
    zip_source_read(memory, bytes.data(), bytes.size());
    zip_source_free(memory);
    return bytes;
}

}  // namespace

std::string ZipOf(const FileTree& entries) { return ArchiveOf(entries, ZIP_CM_STORE); }

std::string DeflatedZipOf(const FileTree& entries) { return ArchiveOf(entries, ZIP_CM_DEFLATE); }

std::string ZipWithLinks(const FileTree& entries, const std::set<std::string>& links) {
    return ArchiveOf(entries, ZIP_CM_STORE, links);
}

// An entry's name stands in its local header and in the central directory, and both are replaced.
// The equal length keeps the stored offsets right. `from` must not occur in the contents too, as
// it would be replaced there.
std::string WithEntriesRenamed(std::string zip, const std::string& from, const std::string& to) {
    if (from.size() != to.size()) throw std::invalid_argument("The names differ in length.");
    for (std::size_t at = zip.find(from); at != std::string::npos; at = zip.find(from, at + to.size()))
        zip.replace(at, to.size(), to);
    return zip;
}

std::string WithDeclaredSizes(std::string zip, std::uint32_t size) {
    constexpr std::size_t EndRecord = 22, DirectoryEntry = 46;
    // Holds only without an archive comment, which would follow the end record. That record has
    // the number of entries at 10 and the directory's offset at 16.
    const std::size_t end = zip.size() - EndRecord;
    const std::uint32_t count = Read(zip, end + 10, 2);
    std::size_t entry = Read(zip, end + 16, 4);
    for (std::uint32_t index = 0; index < count; ++index) {
        Write32(zip, entry + 24, size);
        Write32(zip, Read(zip, entry + 42, 4) + 22, size);  // Its local header.
        // An entry is 46 fixed bytes, then its name, extra field and comment, whose lengths are
        // added here.
        entry +=
            DirectoryEntry + Read(zip, entry + 28, 2) + Read(zip, entry + 30, 2) + Read(zip, entry + 32, 2);
    }
    return zip;
}

// Folders leave no trace in the result, so an empty one goes unnoticed.
FileTree ReadTree(const Path& folder) {
    FileTree files;
    if (!exists(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[entry.path().lexically_relative(folder)] = Files::Read(entry.path()).value();
    return files;
}

void WriteTree(const Path& folder, const FileTree& files) {
    for (const auto& [name, bytes] : files) Files::Replace(folder / name, bytes);
}

}  // namespace zb
