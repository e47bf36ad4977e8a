/*
 * Swaps a finished folder into place by settling any earlier swap that was cut short, syncing the
 * new tree, renaming, syncing the parent and only then deleting the old folder.
 */
#include "platform/storage/folder_swap.h"

#include <fcntl.h>

#include <cstdio>
#include <system_error>

namespace zb {
namespace {

namespace fs = std::filesystem;

Path AsidePath(Path target) { return target += "_old"; }

void SyncFolders(const Path& root) {
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_directory()) Files::Sync(entry.path());
    Files::Sync(root);
}

/// Returns where the old folder is afterwards.
Path Swap(const Path& fresh, const Path& target) {
    if (::renameat2(AT_FDCWD, fresh.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) return fresh;
    Path aside = AsidePath(target);
    // Reached whenever the exchange fails, also because there is no target yet. The old folder
    // waits under its `_old` name until the new one is in.
    if (fs::exists(target)) fs::rename(target, aside);
    try {
        fs::rename(fresh, target);
    } catch (const std::system_error&) {
        FinishInterruptedReplace(target);
        throw;
    }
    return aside;
}

}  // namespace

void ReplaceFolder(const Path& fresh, const Path& target) {
    FinishInterruptedReplace(target);
    SyncFolders(fresh);
    const Path old = Swap(fresh, target);
    // The rename must be on the disk before the old folder goes, or a crash could lose both. A
    // bare `data` has an empty parent, hence the absolute path.
    Files::Sync(fs::absolute(target).parent_path());
    std::error_code leftForTheNextSweep;
    fs::remove_all(old, leftForTheNextSweep);
}

void FinishInterruptedReplace(const Path& target) {
    const Path aside = AsidePath(target);
    if (fs::exists(target))
        fs::remove_all(aside);
    else if (fs::exists(aside))
        fs::rename(aside, target);
}

}  // namespace zb
