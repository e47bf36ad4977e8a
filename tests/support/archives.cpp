#include "support/archives.h"

#include <zip.h>

namespace zb {

std::string ZipOf(const FileTree& entries) {
    // The library writes nothing for an empty archive, which is just its end record.
    if (entries.empty()) return std::string("PK\5\6") + std::string(18, '\0');

    zip_source_t* const memory = zip_source_buffer_create(nullptr, 0, 0, nullptr);
    zip_source_keep(memory);
    zip_t* const archive = zip_open_from_source(memory, ZIP_TRUNCATE, nullptr);
    for (const auto& [name, bytes] : entries) {
        const auto index =
            zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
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
