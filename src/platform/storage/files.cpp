#include "platform/storage/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <utility>

#include "platform/core/random.h"
#include "platform/storage/folders.h"

namespace zb {
namespace {

std::function<bool(std::string_view, const Path&)> injectedFaults;

class FileErrors final : public std::error_category {
public:
    const char* name() const noexcept override { return "files"; }

    std::string message(int error) const override {
        switch (FileError{error}) {
            case FileError::NotRegular: return "not a regular file";
            case FileError::TooLarge: return "too large";
            case FileError::Linked: return "a link to a file elsewhere";
        }
        return "unknown file error";
    }
};

[[noreturn]] void Fail(std::error_code error, std::string_view operation, const Path& path) {
    throw std::system_error(error, fmt::format("Can't {} {}", operation, path.string()));
}

[[noreturn]] void Fail(int error, std::string_view operation, const Path& path) {
    Fail(std::error_code(error, std::generic_category()), operation, path);
}

[[noreturn]] void FailTooLarge(const Path& path, std::size_t maxBytes) {
    throw std::system_error(FileError::TooLarge, fmt::format("Can't read {}, which holds more than {} bytes",
                                                             path.string(), maxBytes));
}

/// Makes a system call, again if a signal interrupts it, and throws if it fails.
template <class Call>
auto Checked(std::string_view operation, const Path& path, Call call) {
    auto result = call();
    while (result < 0 && errno == EINTR) result = call();
    if (result < 0) Fail(errno, operation, path);
    return result;
}

template <class Call>
auto CheckedWrite(std::string_view operation, const Path& path, Call call) {
    if (injectedFaults && injectedFaults(operation, path)) Fail(EIO, operation, path);
    return Checked(operation, path, call);
}

class Descriptor {
public:
    explicit Descriptor(int number) : _number(number) {}
    ~Descriptor() { ::close(_number); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    operator int() const { return _number; }

private:
    int _number;
};

/// Opening never waits for the other end of a pipe, and a terminal never becomes ours.
constexpr int NeverWaits = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

struct stat StatusOf(int file, const Path& path) {
    struct stat status {};
    Checked("examine", path, [&] { return ::fstat(file, &status); });
    return status;
}

/// Throws FileError::NotRegular for anything but a regular file.
struct stat RegularStatusOf(int file, std::string_view operation, const Path& path) {
    const struct stat status = StatusOf(file, path);
    if (!S_ISREG(status.st_mode)) Fail(FileError::NotRegular, operation, path);
    return status;
}

void WriteAll(int file, const Path& path, std::string_view bytes) {
    while (!bytes.empty())
        bytes.remove_prefix(static_cast<std::size_t>(
            CheckedWrite("write", path, [&] { return ::write(file, bytes.data(), bytes.size()); })));
}

/// Where a write puts its bytes before they take the file's name: a name of its own for each write, so that
/// nothing left there, a stale file, a link or a folder, can stand in its way.
Path FreshTemporary(const Path& path) {
    return Path(path) += fmt::format("{}{:016x}", Files::TemporaryMark, FreshSeed());
}

/// Makes a file that nothing else has opened, and returns its descriptor and name: a link planted at the name
/// makes the exclusive open fail rather than lead anywhere, and another name is tried.
std::pair<int, Path> CreateAfresh(const Path& path) {
    constexpr int Flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | NeverWaits;
    for (int attempt = 1;; ++attempt) {
        Path temporary = FreshTemporary(path);
        try {
            return {CheckedWrite("open", temporary, [&] { return ::open(temporary.c_str(), Flags, 0644); }),
                    std::move(temporary)};
        } catch (const std::system_error& error) {
            if (error.code() != std::errc::file_exists || attempt == 3) throw;
        }
    }
}

/// Returns the temporary file that holds `bytes` on the disk, beside `path`.
Path WriteDurably(const Path& path, std::string_view bytes) {
    auto [number, temporary] = CreateAfresh(path);
    const Descriptor file(number);
    try {
        WriteAll(file, temporary, bytes);
        CheckedWrite("sync", temporary, [&] { return ::fsync(file); });
    } catch (const std::system_error&) {
        ::unlink(temporary.c_str());
        throw;
    }
    return temporary;
}

void Rename(const Path& from, const Path& to) {
    CheckedWrite("rename", from, [&] { return std::rename(from.c_str(), to.c_str()); });
}

/// False if something is at `to` already, which stays as it is.
bool RenameUnlessTaken(const Path& from, const Path& to) {
    const auto call = [&] {
        return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
    };
    try {
        CheckedWrite("rename", from, call);
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::file_exists) return false;
        // A file system that can't promise it gets the check and the rename one after the other.
        if (error.code() != std::errc::invalid_argument) throw;
        if (std::filesystem::exists(std::filesystem::symlink_status(to))) return false;
        Rename(from, to);
    }
    return true;
}

Path FolderOf(const Path& path) { return path.has_parent_path() ? path.parent_path() : Path("."); }

/// The writable folder that holds `path`, if one does.
std::optional<Path> OurFolderAbove(const Path& path) {
    try {
        for (const Path& folder :
             {Folders::PersistentData(), Folders::Preferences(), Folders::StandInState()}) {
            const auto [end, inside] = std::ranges::mismatch(folder, path);
            if (end == folder.end() && inside != path.end()) return folder;
        }
    } catch (const std::exception&) {
        // Without a home there are no folders of ours.
    }
    return std::nullopt;
}

}  // namespace

// Inside our folders a link in place of a folder would take what we write somewhere else. Where the folders
// themselves are is the player's choice.
void Files::RefuseLinkedFolders(const Path& path) {
    const auto ours = OurFolderAbove(path);
    if (!ours) return;
    Path folder = *ours;
    const Path inside = FolderOf(path).lexically_relative(*ours);
    for (const Path& name : inside) {
        if (name == ".") continue;
        folder /= name;
        if (std::filesystem::is_symlink(std::filesystem::symlink_status(folder)))
            Fail(std::make_error_code(std::errc::too_many_symbolic_link_levels), "write into", folder);
    }
}

namespace {

/// Makes the folders that `path` needs, none of them through a link.
void MakeFolderFor(const Path& path) {
    Files::RefuseLinkedFolders(path);
    std::filesystem::create_directories(FolderOf(path));
}

/// True for a name that a write, its own or one of an earlier build, kept its bytes under for a moment.
bool IsTemporaryName(std::string_view name) {
    if (name.ends_with(".tmp")) return name.size() > 4;
    const std::size_t mark = name.rfind(Files::TemporaryMark);
    const std::string_view digits =
        mark == std::string_view::npos ? "" : name.substr(mark + Files::TemporaryMark.size());
    return mark > 0 && digits.size() == 16 &&
           digits.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

Path AsideName(const Path& path, int copy) { return Path(path) += fmt::format(".unreadable-{}", copy); }

enum class Kept { Done, Taken, Unsupported };

Kept LinkUnlessTaken(const Path& from, const Path& to) {
    try {
        CheckedWrite("link", to, [&] { return ::link(from.c_str(), to.c_str()); });
        return Kept::Done;
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::file_exists) return Kept::Taken;
        for (const std::errc unsupported : {std::errc::operation_not_permitted, std::errc::cross_device_link,
                                            std::errc::too_many_links, std::errc::operation_not_supported})
            if (error.code() == unsupported) return Kept::Unsupported;
        throw;
    }
}

/// For a file system without hard links. False if something is at `to` already.
bool CopyUnlessTaken(const Path& from, const Path& to) {
    const Path temporary = FreshTemporary(to);
    try {
        std::filesystem::copy_file(from, temporary);
        Files::Sync(temporary);
        if (RenameUnlessTaken(temporary, to)) return true;
    } catch (const std::system_error&) {
        ::unlink(temporary.c_str());
        throw;
    }
    ::unlink(temporary.c_str());
    return false;
}

}  // namespace

const std::error_category& FileErrorCategory() {
    static const FileErrors category;
    return category;
}

std::optional<std::string> Files::Read(const Path& path, std::size_t maxBytes) {
    const int number = ::open(path.c_str(), O_RDONLY | NeverWaits);
    if (number < 0 && (errno == ENOENT || errno == ENOTDIR)) {
        // A link that leads nowhere is still there, and may be the player's: it is not a missing file.
        struct stat status {};
        if (::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode))
            Fail(FileError::NotRegular, "read", path);
        return std::nullopt;
    }
    if (number < 0) Fail(errno, "open", path);
    const Descriptor file(number);
    // The size that the file system tells is only a hint: a file may grow as it is read, and those of
    // /proc say 0.
    if (std::cmp_greater(RegularStatusOf(file, "read", path).st_size, maxBytes)) FailTooLarge(path, maxBytes);
    std::string bytes;
    std::array<char, 16384> block;
    while (const auto size =
               Checked("read", path, [&] { return ::read(file, block.data(), block.size()); })) {
        bytes.append(block.data(), static_cast<std::size_t>(size));
        if (bytes.size() > maxBytes) FailTooLarge(path, maxBytes);
    }
    return bytes;
}

std::optional<std::string> Files::ReadText(const Path& path, std::size_t maxBytes) {
    std::optional<std::string> text;
    try {
        text = Read(path, maxBytes + ByteOrderMark.size());
    } catch (const std::system_error& error) {
        if (error.code() == FileError::TooLarge) FailTooLarge(path, maxBytes);
        throw;
    }
    if (text && text->starts_with(ByteOrderMark)) text->erase(0, ByteOrderMark.size());
    if (text && text->size() > maxBytes) FailTooLarge(path, maxBytes);
    return text;
}

void Files::Replace(const Path& path, std::string_view bytes) {
    MakeFolderFor(path);
    const Path temporary = WriteDurably(path, bytes);
    try {
        Rename(temporary, path);
        Sync(FolderOf(path));
    } catch (const std::system_error&) {
        ::unlink(temporary.c_str());
        throw;
    }
}

std::uintmax_t Files::Append(const Path& path, std::string_view bytes) {
    constexpr int Flags = O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | NeverWaits;
    RefuseLinkedFolders(path);
    const Descriptor file(CheckedWrite("open", path, [&] { return ::open(path.c_str(), Flags, 0644); }));
    // A second name may be anywhere, and what is added would grow a file that isn't ours.
    if (RegularStatusOf(file, "append to", path).st_nlink > 1) Fail(FileError::Linked, "append to", path);
    WriteAll(file, path, bytes);
    return static_cast<std::uintmax_t>(StatusOf(file, path).st_size);
}

void Files::MoveOver(const Path& from, const Path& to) {
    RefuseLinkedFolders(to);
    Sync(from);
    Rename(from, to);
    Sync(FolderOf(to));
}

void Files::Sync(const Path& path) {
    const Descriptor file(
        CheckedWrite("open", path, [&] { return ::open(path.c_str(), O_RDONLY | NeverWaits); }));
    CheckedWrite("sync", path, [&] { return ::fsync(file); });
}

Path Files::KeepAside(const Path& path) {
    RefuseLinkedFolders(path);
    for (int copy = 1;; ++copy) {
        const Path aside = AsideName(path, copy);
        const Kept kept = LinkUnlessTaken(path, aside);
        if (kept == Kept::Taken || (kept == Kept::Unsupported && !CopyUnlessTaken(path, aside))) continue;
        Sync(FolderOf(path));
        return aside;
    }
}

Path Files::MoveAside(const Path& path) {
    for (int copy = 1;; ++copy) {
        Path aside = AsideName(path, copy);
        if (RenameUnlessTaken(path, aside)) return aside;
    }
}

void Files::ClearTemporaries(const Path& folder) {
    std::error_code error;
    for (auto entry = std::filesystem::recursive_directory_iterator(folder, error);
         !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
        // A folder at such a name is none of ours; a link goes, never what it leads to.
        std::error_code unknown;
        if (entry->symlink_status(unknown).type() == std::filesystem::file_type::directory) continue;
        if (IsTemporaryName(entry->path().filename().string())) ::unlink(entry->path().c_str());
    }
}

void Files::InjectFaults(std::function<bool(std::string_view, const Path&)> shouldFail) {
    injectedFaults = std::move(shouldFail);
}

}  // namespace zb
