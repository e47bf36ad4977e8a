#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "platform/storage/files.h"

namespace zb {

/// An entry's name is absolute, or climbs out of the folder.
class ZipEntryOutsideFolder : public std::runtime_error {
public:
    explicit ZipEntryOutsideFolder(const std::string& entryName)
        : std::runtime_error("Zip entry is outside target dir: " + entryName), _entryName(entryName) {}

    const std::string& EntryName() const { return _entryName; }

private:
    std::string _entryName;
};

/// Writes the archive's files, synced, into `folder`, which is made if need be. Folder entries are skipped
/// and links become plain files. A damaged archive throws, and leaves what was written so far.
/// `betweenBlocks` may throw to give up. Any thread.
void ExtractZip(
    const Path& archive, const Path& folder, const std::function<void()>& betweenBlocks = [] {});

}  // namespace zb
