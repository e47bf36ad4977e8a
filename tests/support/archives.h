#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "platform/storage/files.h"

namespace zb {

/// File contents by relative path.
using FileTree = std::map<std::string, std::string>;

/// The bytes of an archive with these entries, named exactly so and stored uncompressed.
std::string ZipOf(const FileTree& entries);
/// The same, compressed: a long run of one byte takes little room.
std::string DeflatedZipOf(const FileTree& entries);
/// Stored uncompressed, with the entries named in `links` made symbolic links to what they hold.
std::string ZipWithLinks(const FileTree& entries, const std::set<std::string>& links);
/// The archive with every entry named `from` named `to` instead, which is as long. So an archive can name a
/// file twice, as the library that writes them won't.
std::string WithEntriesRenamed(std::string zip, const std::string& from, const std::string& to);
/// The archive, with every entry declaring `size` bytes unpacked whatever it holds. No comments, no zip64.
std::string WithDeclaredSizes(std::string zip, std::uint32_t size);

/// Every file under the folder; empty if there is no such folder.
FileTree ReadTree(const Path& folder);
void WriteTree(const Path& folder, const FileTree& files);

}  // namespace zb
