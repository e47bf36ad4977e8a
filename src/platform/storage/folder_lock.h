#pragma once

namespace zb {

/// Keeps a second copy of the program off the writable folders while this one runs: two copies that each
/// rewrite the same files whole would lose each other's changes, paid orders among them.
class FolderLock {
public:
    /// Locks the three writable folders, making those that are missing, for the rest of the process; the
    /// system lets go of them when the process ends, however it ends, and no child that it starts keeps
    /// them, and clears what writes cut short left there. Throws a FatalError, having changed no file, when
    /// another process holds one of them or one is not a folder. Claiming folders that this process holds
    /// already does nothing.
    static void Claim();
};

}  // namespace zb
