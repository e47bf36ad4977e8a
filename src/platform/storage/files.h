#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace zb {

using Path = std::filesystem::path;

inline constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
inline constexpr std::size_t MiB = std::size_t{1} << 20;

/// Why a read refused a file that it could open. The two are told apart from a failing disk because the
/// file's content is at fault, not the machine: a caller may set such a file aside and go on.
enum class FileError {
    NotRegular = 1,  ///< a pipe, a device, a socket or a folder, which has no bytes of its own to read
    TooLarge,        ///< more bytes than a file of its kind may have
    Linked,          ///< a second name of a file that may be anywhere
};

const std::error_category& FileErrorCategory();
inline std::error_code make_error_code(FileError error) {
    return {static_cast<int>(error), FileErrorCategory()};
}

/// Whole-file operations. Any thread may call them; failures throw std::system_error.
class Files {
public:
    /// What a file may hold unless its reader says otherwise. The game's own readers each give the limit
    /// that fits their kind of file.
    static constexpr std::size_t DefaultMaxBytes = 16 * MiB;
    /// What follows a file's name in the name of the temporary file that a write of it makes.
    static constexpr std::string_view TemporaryMark = ".tmp-";

    /// The file's bytes, or nothing when there is no such file. Nothing here waits for a writer: anything but
    /// a regular file throws FileError::NotRegular, a link that leads nowhere among them, and one of more
    /// than `maxBytes` FileError::TooLarge.
    static std::optional<std::string> Read(const Path& path, std::size_t maxBytes = DefaultMaxBytes);
    /// Like Read, without a leading byte-order mark, which doesn't count.
    static std::optional<std::string> ReadText(const Path& path, std::size_t maxBytes = DefaultMaxBytes);

    /// Writes a temporary file of a fresh name beside `path`, made so that a link planted there leads
    /// nowhere, syncs it, renames it over `path` and syncs the folder, which is made if need be. Whatever
    /// fails, and whenever the process dies, `path` holds the old bytes or the new ones. A link at `path`
    /// itself, symbolic or hard, is replaced, never written through. Within the writable folders a link in
    /// place of a folder is refused. One writer to a path at a time.
    static void Replace(const Path& path, std::string_view bytes);
    /// Adds `bytes` at the end of a regular file, made if need be, in one write, and returns the file's
    /// size afterwards. A link of either kind, or anything else but a regular file at `path`, is refused,
    /// as Replace refuses a linked folder.
    static std::uintmax_t Append(const Path& path, std::string_view bytes);
    /// Throws, as Replace would, if within the writable folders a link stands in place of a folder on the way
    /// to `path`.
    static void RefuseLinkedFolders(const Path& path);
    /// The second half of Replace, for a file that was written elsewhere on the same file system.
    static void MoveOver(const Path& from, const Path& to);
    /// Waits until a file's bytes, or a folder's entries, are on the disk.
    static void Sync(const Path& path);
    /// Renames an unreadable file to a name beside it that nothing has yet, and returns that name.
    static Path MoveAside(const Path& path);
    /// Like MoveAside, but the file stays where it is too, until it is replaced: by a second link to it, or a
    /// copy where the file system has no such links.
    static Path KeepAside(const Path& path);
    /// Deletes what writes that were cut short left in `folder` and the folders inside it. Only while
    /// nothing writes there.
    static void ClearTemporaries(const Path& folder);

    /// For tests. Asked before each system call of a write ("open", "write", "sync", "rename", "link") with
    /// the path that it is about, which fails if the answer is true. Set it while no other thread is using
    /// files.
    static void InjectFaults(std::function<bool(std::string_view operation, const Path& path)> shouldFail);
};

}  // namespace zb

template <>
struct std::is_error_code_enum<zb::FileError> : std::true_type {};
