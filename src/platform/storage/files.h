#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zb {

using Path = std::filesystem::path;

inline constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

/// Whole-file operations. Any thread may call them; failures throw std::system_error.
class Files {
public:
    /// The file's bytes, or nothing when there is no such file.
    static std::optional<std::string> Read(const Path& path);
    /// Like Read, without a leading byte-order mark.
    static std::optional<std::string> ReadText(const Path& path);

    /// Writes a temporary file, syncs it, renames it over `path` and syncs the folder, which is made if
    /// need be. Whatever fails, and whenever the process dies, `path` holds the old bytes or the new ones.
    static void Replace(const Path& path, std::string_view bytes);
    /// The second half of Replace, for a file that was written elsewhere on the same file system.
    static void MoveOver(const Path& from, const Path& to);
    /// Waits until a file's bytes, or a folder's entries, are on the disk.
    static void Sync(const Path& path);
    /// Renames an unreadable file to a name beside it that nothing has yet, and returns that name.
    static Path MoveAside(const Path& path);

    /// For tests. Asked before each system call of a write ("open", "write", "sync", "rename"), which fails
    /// if the answer is true. Set it while no other thread is using files.
    static void InjectFaults(std::function<bool(std::string_view operation)> shouldFail);
};

}  // namespace zb
