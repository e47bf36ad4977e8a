// Preloaded into the game, this kills it with SIGKILL right after its Nth file operation, so that a test can
// look at what a crash at that instant leaves on the disk. It counts what can change a file or bring it to
// the disk (an open for writing, a write, a sync, a rename, a link, an unlink, a new folder) under one folder
// only.
//
//   ZB_FILE_OPS_ROOT          the folder whose files count; nothing counts without it
//   ZB_FILE_OPS_KILL_AFTER    N, from 1; without it the process is never killed
//   ZB_FILE_OPS_TRACE         a file outside that folder, which gets a line for each operation: "write /path"
//   ZB_FILE_OPS_AFTER_OUTPUT  when set, counting starts once the process has flushed its standard output
//
// Any thread may make the calls. It keeps to C and plain arrays, since it runs before and after the
// program's own static objects live.

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int TrackedDescriptors = 65536;

char root[4096];
std::size_t rootLength = 0;
long killAfter = 0;
int traceFile = -1;
std::atomic<bool> counting{false};
std::atomic<long> operations{0};
enum Use : char { Untracked, Reading, Writing };
/// How each descriptor that was opened under the root is used, so that its writes and syncs count.
std::atomic<Use> tracked[TrackedDescriptors];

template <class Function>
Function Real(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

#define REAL(name)                                                 \
    (*[] {                                                         \
        static const auto function = Real<decltype(&name)>(#name); \
        return function;                                           \
    }())

__attribute__((constructor)) void ReadSettings() {
    if (const char* folder = std::getenv("ZB_FILE_OPS_ROOT"); folder && *folder == '/') {
        rootLength = std::min(std::strlen(folder), sizeof root - 1);
        std::memcpy(root, folder, rootLength);
        while (rootLength > 1 && root[rootLength - 1] == '/') --rootLength;
    }
    if (const char* count = std::getenv("ZB_FILE_OPS_KILL_AFTER")) killAfter = std::atol(count);
    if (const char* trace = std::getenv("ZB_FILE_OPS_TRACE"))
        traceFile = REAL(open)(trace, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    counting = !std::getenv("ZB_FILE_OPS_AFTER_OUTPUT");
}

bool IsUnderRoot(const char* path) {
    return rootLength > 0 && std::strncmp(path, root, rootLength) == 0 &&
           (path[rootLength] == '/' || path[rootLength] == '\0');
}

/// The absolute form of a path that may be relative to a folder's descriptor or to the working folder.
bool IsUnderRoot(int folder, const char* path) {
    if (!path) return false;
    if (*path == '/') return IsUnderRoot(path);
    char base[4096];
    ssize_t length = 0;
    if (folder == AT_FDCWD) {
        if (!getcwd(base, sizeof base)) return false;
        length = static_cast<ssize_t>(std::strlen(base));
    } else {
        char link[64];
        std::snprintf(link, sizeof link, "/proc/self/fd/%d", folder);
        length = readlink(link, base, sizeof base - 1);
        if (length < 0) return false;
    }
    char full[8192];
    std::snprintf(full, sizeof full, "%.*s/%s", static_cast<int>(length), base, path);
    return IsUnderRoot(full);
}

Use UseOf(int descriptor) {
    return descriptor >= 0 && descriptor < TrackedDescriptors ? tracked[descriptor].load() : Untracked;
}

void Track(int descriptor, Use use) {
    if (descriptor >= 0 && descriptor < TrackedDescriptors) tracked[descriptor] = use;
}

/// Called after the operation has been made, whether or not it succeeded.
void Count(const char* operation, const char* what) {
    if (!counting) return;
    const long number = ++operations;
    if (traceFile >= 0) {
        char line[8192];
        const int length = std::snprintf(line, sizeof line, "%ld %s %s\n", number, operation, what);
        if (length > 0) REAL(write)(traceFile, line, std::min<std::size_t>(length, sizeof line - 1));
    }
    if (number == killAfter) kill(getpid(), SIGKILL);
}

/// The path that a descriptor was opened with, for the trace.
void NameOf(int descriptor, char* name, std::size_t size) {
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    const ssize_t length = traceFile >= 0 ? readlink(link, name, size - 1) : -1;
    name[length > 0 ? length : 0] = '\0';
}

/// Counts an operation on a path under the root once it has been made, and passes its result on.
int CountOnPath(const char* operation, int folder, const char* path, int result) {
    if (IsUnderRoot(folder, path)) Count(operation, path);
    return result;
}

/// As CountOnPath, for an operation that changes nothing when it fails: removing what isn't there, making a
/// folder that is.
int CountOnPathIfDone(const char* operation, int folder, const char* path, int result) {
    return result == 0 ? CountOnPath(operation, folder, path, result) : result;
}

void CountOnDescriptor(const char* operation, int descriptor) {
    if (UseOf(descriptor) == Untracked) return;
    char name[4096];
    NameOf(descriptor, name, sizeof name);
    Count(operation, name);
}

bool Writes(int flags) {
    return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC | O_APPEND)) != 0 ||
           (flags & O_TMPFILE) == O_TMPFILE;
}

int Opened(int descriptor, int folder, const char* path, int flags) {
    if (descriptor >= 0 && IsUnderRoot(folder, path)) {
        Track(descriptor, Writes(flags) ? Writing : Reading);
        if (Writes(flags)) Count("open", path);
    }
    return descriptor;
}

mode_t ModeOf(int flags, std::va_list arguments) {
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(arguments, mode_t) : 0;
}

bool WritesStream(const char* mode) { return std::strpbrk(mode, "wa+") != nullptr; }

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
    std::va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    return Opened(REAL(open)(path, flags, mode), AT_FDCWD, path, flags);
}

int open64(const char* path, int flags, ...) {
    std::va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    return Opened(REAL(open64)(path, flags, mode), AT_FDCWD, path, flags);
}

int openat(int folder, const char* path, int flags, ...) {
    std::va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    return Opened(REAL(openat)(folder, path, flags, mode), folder, path, flags);
}

int openat64(int folder, const char* path, int flags, ...) {
    std::va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    return Opened(REAL(openat64)(folder, path, flags, mode), folder, path, flags);
}

int creat(const char* path, mode_t mode) {
    return Opened(REAL(creat)(path, mode), AT_FDCWD, path, O_CREAT | O_WRONLY | O_TRUNC);
}

// The C library opens these inside itself, where no call of ours sees it.

int mkstemp(char* pattern) { return Opened(REAL(mkstemp)(pattern), AT_FDCWD, pattern, O_CREAT | O_RDWR); }

int mkostemp(char* pattern, int flags) {
    return Opened(REAL(mkostemp)(pattern, flags), AT_FDCWD, pattern, O_CREAT | O_RDWR);
}

int mkstemps(char* pattern, int suffixLength) {
    return Opened(REAL(mkstemps)(pattern, suffixLength), AT_FDCWD, pattern, O_CREAT | O_RDWR);
}

int mkostemps(char* pattern, int suffixLength, int flags) {
    return Opened(REAL(mkostemps)(pattern, suffixLength, flags), AT_FDCWD, pattern, O_CREAT | O_RDWR);
}

FILE* fopen(const char* path, const char* mode) {
    FILE* stream = REAL(fopen)(path, mode);
    if (stream) Opened(fileno(stream), AT_FDCWD, path, WritesStream(mode) ? O_WRONLY : O_RDONLY);
    return stream;
}

FILE* fopen64(const char* path, const char* mode) {
    FILE* stream = REAL(fopen64)(path, mode);
    if (stream) Opened(fileno(stream), AT_FDCWD, path, WritesStream(mode) ? O_WRONLY : O_RDONLY);
    return stream;
}

int close(int descriptor) {
    Track(descriptor, Untracked);
    return REAL(close)(descriptor);
}

int fclose(FILE* stream) {
    // Its buffer is written inside the C library, where no call of ours sees it; the close stands for that.
    const int descriptor = fileno(stream);
    const bool wrote = UseOf(descriptor) == Writing;
    char name[4096];
    NameOf(descriptor, name, sizeof name);
    Track(descriptor, Untracked);
    const int result = REAL(fclose)(stream);
    if (wrote) Count("close", name);
    return result;
}

ssize_t write(int descriptor, const void* bytes, size_t size) {
    const ssize_t result = REAL(write)(descriptor, bytes, size);
    CountOnDescriptor("write", descriptor);
    return result;
}

ssize_t pwrite(int descriptor, const void* bytes, size_t size, off_t offset) {
    const ssize_t result = REAL(pwrite)(descriptor, bytes, size, offset);
    CountOnDescriptor("write", descriptor);
    return result;
}

ssize_t pwrite64(int descriptor, const void* bytes, size_t size, off64_t offset) {
    const ssize_t result = REAL(pwrite64)(descriptor, bytes, size, offset);
    CountOnDescriptor("write", descriptor);
    return result;
}

ssize_t writev(int descriptor, const struct iovec* parts, int count) {
    const ssize_t result = REAL(writev)(descriptor, parts, count);
    CountOnDescriptor("write", descriptor);
    return result;
}

size_t fwrite(const void* bytes, size_t size, size_t count, FILE* stream) {
    const size_t result = REAL(fwrite)(bytes, size, count, stream);
    CountOnDescriptor("write", fileno(stream));
    return result;
}

int fflush(FILE* stream) {
    const int result = REAL(fflush)(stream);
    if (stream == stdout || stream == nullptr) counting = true;
    if (stream) CountOnDescriptor("flush", fileno(stream));
    return result;
}

int fsync(int descriptor) {
    const int result = REAL(fsync)(descriptor);
    CountOnDescriptor("sync", descriptor);
    return result;
}

int fdatasync(int descriptor) {
    const int result = REAL(fdatasync)(descriptor);
    CountOnDescriptor("sync", descriptor);
    return result;
}

int rename(const char* from, const char* to) noexcept {
    return CountOnPath("rename", AT_FDCWD, to, REAL(rename)(from, to));
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) noexcept {
    return CountOnPath("rename", toFolder, to, REAL(renameat)(fromFolder, from, toFolder, to));
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags) noexcept {
    return CountOnPath("rename", toFolder, to, REAL(renameat2)(fromFolder, from, toFolder, to, flags));
}

int link(const char* from, const char* to) noexcept {
    return CountOnPath("link", AT_FDCWD, to, REAL(link)(from, to));
}

int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) noexcept {
    return CountOnPath("link", toFolder, to, REAL(linkat)(fromFolder, from, toFolder, to, flags));
}

int unlink(const char* path) noexcept {
    return CountOnPathIfDone("unlink", AT_FDCWD, path, REAL(unlink)(path));
}

int unlinkat(int folder, const char* path, int flags) noexcept {
    return CountOnPathIfDone("unlink", folder, path, REAL(unlinkat)(folder, path, flags));
}

int remove(const char* path) noexcept {
    return CountOnPathIfDone("unlink", AT_FDCWD, path, REAL(remove)(path));
}

int mkdir(const char* path, mode_t mode) noexcept {
    return CountOnPathIfDone("mkdir", AT_FDCWD, path, REAL(mkdir)(path, mode));
}

}  // extern "C"
