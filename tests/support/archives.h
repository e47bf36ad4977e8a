#pragma once

#include <map>
#include <string>

#include "platform/storage/files.h"

namespace zb {

/// File contents by relative path.
using FileTree = std::map<std::string, std::string>;

/// The bytes of an archive with these entries, named exactly so and stored uncompressed.
std::string ZipOf(const FileTree& entries);

/// Every file under the folder; empty if there is no such folder.
FileTree ReadTree(const Path& folder);
void WriteTree(const Path& folder, const FileTree& files);

}  // namespace zb
