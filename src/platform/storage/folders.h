#pragma once

#include "platform/storage/files.h"

namespace zb {

/// Where the program keeps its files. The writable folders may not exist yet.
class Folders {
public:
    /// The player's own data.
    static Path PersistentData();
    static Path Preferences();
    /// Files of the stand-in services, which a phone would keep outside the game's reach.
    static Path StandInState();
    /// The read-only data that ships with the program.
    static Path BuiltInData();
    /// The folder that the running program is in.
    static Path Programs();
};

/// Points the writable folders into a new temporary one, for this process and its children, and deletes
/// that again. Make it before any other thread runs.
class TemporaryFolders {
public:
    TemporaryFolders();
    ~TemporaryFolders();
    TemporaryFolders(const TemporaryFolders&) = delete;
    TemporaryFolders& operator=(const TemporaryFolders&) = delete;

    const Path& Root() const { return _root; }

private:
    Path _root;
};

}  // namespace zb
