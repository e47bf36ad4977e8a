#include "platform/storage/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <system_error>

namespace zb {
namespace {

std::function<bool(std::string_view)> injectedFaults;

[[noreturn]] void Fail(int error, std::string_view operation, const Path& path) {
    throw std::system_error(error, std::generic_category(),
                            fmt::format("Can't {} {}", operation, path.string()));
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

void Write(const Path& path, std::string_view bytes) {
    constexpr int Flags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC;
    const Descriptor file(CheckedWrite("open", path, [&] { return ::open(path.c_str(), Flags, 0644); }));
    while (!bytes.empty())
        bytes.remove_prefix(static_cast<std::size_t>(
            CheckedWrite("write", path, [&] { return ::write(file, bytes.data(), bytes.size()); })));
}

Path FolderOf(const Path& path) { return path.has_parent_path() ? path.parent_path() : Path("."); }

}  // namespace

std::optional<std::string> Files::Read(const Path& path) {
    const int number = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (number < 0 && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    if (number < 0) Fail(errno, "open", path);
    const Descriptor file(number);
    std::string bytes;
    std::array<char, 16384> block;
    while (const auto size = Checked("read", path, [&] { return ::read(file, block.data(), block.size()); }))
        bytes.append(block.data(), static_cast<std::size_t>(size));
    return bytes;
}

std::optional<std::string> Files::ReadText(const Path& path) {
    auto text = Read(path);
    if (text && text->starts_with(ByteOrderMark)) text->erase(0, ByteOrderMark.size());
    return text;
}

void Files::Replace(const Path& path, std::string_view bytes) {
    std::filesystem::create_directories(FolderOf(path));
    const Path temporary = Path(path) += ".tmp";
    try {
        Write(temporary, bytes);
        MoveOver(temporary, path);
    } catch (const std::system_error&) {
        ::unlink(temporary.c_str());
        throw;
    }
}

void Files::MoveOver(const Path& from, const Path& to) {
    Sync(from);
    CheckedWrite("rename", from, [&] { return std::rename(from.c_str(), to.c_str()); });
    Sync(FolderOf(to));
}

void Files::Sync(const Path& path) {
    const Descriptor file(
        CheckedWrite("open", path, [&] { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC); }));
    CheckedWrite("sync", path, [&] { return ::fsync(file); });
}

Path Files::MoveAside(const Path& path) {
    for (int copy = 1;; ++copy) {
        Path aside = Path(path) += fmt::format(".unreadable-{}", copy);
        if (std::filesystem::exists(std::filesystem::symlink_status(aside))) continue;
        CheckedWrite("rename", path, [&] { return std::rename(path.c_str(), aside.c_str()); });
        return aside;
    }
}

void Files::InjectFaults(std::function<bool(std::string_view)> shouldFail) {
    injectedFaults = std::move(shouldFail);
}

}  // namespace zb
