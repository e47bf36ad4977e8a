#include "platform/storage/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <utility>

namespace zb {
namespace {

std::function<bool(std::string_view)> injectedFaults;

class FileErrors final : public std::error_category {
public:
    const char* name() const noexcept override { return "files"; }

    std::string message(int error) const override {
        switch (FileError{error}) {
            case FileError::NotRegular: return "not a regular file";
            case FileError::TooLarge: return "too large";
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
    if (injectedFaults && injectedFaults(operation)) Fail(EIO, operation, path);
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

/// Makes a file that nothing else has opened: a stale one from a killed launch is removed first, and a link
/// planted in between makes the exclusive open fail rather than lead anywhere.
int CreateAfresh(const Path& path) {
    constexpr int Flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | NeverWaits;
    ::unlink(path.c_str());
    return CheckedWrite("open", path, [&] { return ::open(path.c_str(), Flags, 0644); });
}

void WriteDurably(const Path& path, std::string_view bytes) {
    const Descriptor file(CreateAfresh(path));
    WriteAll(file, path, bytes);
    CheckedWrite("sync", path, [&] { return ::fsync(file); });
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

}  // namespace

const std::error_category& FileErrorCategory() {
    static const FileErrors category;
    return category;
}

std::optional<std::string> Files::Read(const Path& path, std::size_t maxBytes) {
    const int number = ::open(path.c_str(), O_RDONLY | NeverWaits);
    if (number < 0 && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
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
    std::filesystem::create_directories(FolderOf(path));
    const Path temporary = Path(path) += ".tmp";
    try {
        WriteDurably(temporary, bytes);
        Rename(temporary, path);
        Sync(FolderOf(path));
    } catch (const std::system_error&) {
        ::unlink(temporary.c_str());
        throw;
    }
}

std::uintmax_t Files::Append(const Path& path, std::string_view bytes) {
    constexpr int Flags = O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | NeverWaits;
    const Descriptor file(CheckedWrite("open", path, [&] { return ::open(path.c_str(), Flags, 0644); }));
    RegularStatusOf(file, "append to", path);
    WriteAll(file, path, bytes);
    return static_cast<std::uintmax_t>(StatusOf(file, path).st_size);
}

void Files::MoveOver(const Path& from, const Path& to) {
    Sync(from);
    Rename(from, to);
    Sync(FolderOf(to));
}

void Files::Sync(const Path& path) {
    const Descriptor file(
        CheckedWrite("open", path, [&] { return ::open(path.c_str(), O_RDONLY | NeverWaits); }));
    CheckedWrite("sync", path, [&] { return ::fsync(file); });
}

Path Files::MoveAside(const Path& path) {
    for (int copy = 1;; ++copy) {
        Path aside = Path(path) += fmt::format(".unreadable-{}", copy);
        if (RenameUnlessTaken(path, aside)) return aside;
    }
}

void Files::InjectFaults(std::function<bool(std::string_view)> shouldFail) {
    injectedFaults = std::move(shouldFail);
}

}  // namespace zb
