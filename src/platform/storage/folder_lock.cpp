#include "platform/storage/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/core/errors.h"
#include "platform/core/log.h"
#include "platform/storage/folders.h"

namespace zb {
namespace {

struct FolderId {
    dev_t device;
    ino_t inode;
    bool operator==(const FolderId&) const = default;
};

/// Each of these has a descriptor that stays open until the process ends, and the lock lasts as long as
/// it does. Two of the folders may be one: a second lock on it would be refused by the first.
std::vector<FolderId>& Held() {
    static std::vector<FolderId> held;
    return held;
}

/// The game still plays in a folder that it can't lock: the lock only keeps a second copy out, and not
/// every file system has one.
void WarnUnlocked(const Path& folder, int error) {
    Log::Warning("{} is not guarded against a second copy of the game: {}", folder.string(),
                 std::strerror(error));
}

/// A folder open for reading, closed again unless it is kept for its lock.
class OpenFolder {
public:
    explicit OpenFolder(const Path& path)
        : _descriptor(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    ~OpenFolder() {
        if (_descriptor >= 0) close(_descriptor);
    }
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;

    int Descriptor() const { return _descriptor; }
    void Keep() { _descriptor = -1; }

private:
    int _descriptor;
};

/// True if the folder is newly held.
bool Hold(OpenFolder& opened, const Path& folder) {
    struct stat status {};
    if (fstat(opened.Descriptor(), &status) != 0) {
        WarnUnlocked(folder, errno);
        return false;
    }
    const FolderId id{status.st_dev, status.st_ino};
    if (std::ranges::find(Held(), id) != Held().end()) return false;
    if (flock(opened.Descriptor(), LOCK_EX | LOCK_NB) == 0) {
        Held().push_back(id);
        opened.Keep();
        return true;
    }
    if (errno != EWOULDBLOCK) {
        WarnUnlocked(folder, errno);
        return false;
    }
    throw FatalError(
        fmt::format("The game is already running on {}: close that copy first.", folder.string()));
}

/// Something that is not a folder, a file or a link that leads nowhere, would take the player's files in
/// its place: nothing is written until it has gone.
void RefuseNonFolder(const Path& folder) {
    struct stat status {};
    const bool absent = lstat(folder.c_str(), &status) != 0;
    if (absent || (stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode))) return;
    throw FatalError(
        fmt::format("{} is not a folder, so the game has nowhere to keep its files: move it away "
                    "first. It is left as it is.",
                    folder.string()));
}

/// The lock is on the folder itself, so that there is no file to leave behind, nor one that wiping the
/// data could take away from under a running copy. False when the folder does not exist yet.
bool LockIfPresent(const Path& folder, std::vector<Path>& newlyHeld) {
    OpenFolder opened(folder);
    if (opened.Descriptor() >= 0) {
        if (Hold(opened, folder)) newlyHeld.push_back(folder);
    } else {
        if (errno == ENOENT) return false;
        WarnUnlocked(folder, errno);
    }
    return true;
}

}  // namespace

void FolderLock::Claim() {
    const Path folders[] = {Folders::PersistentData(), Folders::Preferences(), Folders::StandInState()};
    for (const Path& folder : folders) RefuseNonFolder(folder);
    // The folders that exist first, so that a copy that is refused has made nothing.
    std::vector<Path> missing, newlyHeld;
    for (const Path& folder : folders)
        if (!LockIfPresent(folder, newlyHeld)) missing.push_back(folder);
    for (const Path& folder : missing) {
        // One that can't be made is reported by the first file written into it.
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        LockIfPresent(folder, newlyHeld);
    }
    // Held, no other copy is writing there.
    for (const Path& folder : newlyHeld) Files::ClearTemporaries(folder);
}

}  // namespace zb
