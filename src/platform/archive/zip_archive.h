#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/storage/files.h"

namespace zb {

/// An entry's name is absolute, or climbs out of the folder.
class ZipEntryOutsideFolder : public std::runtime_error {
public:
    explicit ZipEntryOutsideFolder(const std::string& entryName);

    const std::string& EntryName() const { return _entryName; }

private:
    std::string _entryName;
};

/// What an archive may unpack to. Each is held against what the archive declares before anything is
/// written, and against the bytes themselves as they are written, since the declarations may lie.
struct ZipLimits {
    /// Files, and the folders that they need.
    std::size_t items = 2000;
    std::uint64_t fileBytes = std::uint64_t{8} << 20;
    std::uint64_t totalBytes = std::uint64_t{64} << 20;
};

/// Writes the archive's files, synced, into `folder`, which is made if need be. Folder entries are skipped
/// and links become plain files. A damaged archive, one past the limits, or one that names a file twice,
/// throws, and leaves what was written so far. `betweenBlocks` may throw to give up. Any thread.
void ExtractZip(
    const Path& archive, const Path& folder, const ZipLimits& limits = {},
    const std::function<void()>& betweenBlocks = [] {});

}  // namespace zb
