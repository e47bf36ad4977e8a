/*
 * Derives the writable folders from environment variables at each call, so that TemporaryFolders
 * can redirect them by setting those, and the read-only ones from where the executable lies.
 */
#include "platform/storage/folders.h"

#include <cstdlib>

#include "platform/core/errors.h"
#include "platform/core/uuid.h"

namespace zb {
namespace {

struct BaseFolder {
    const char* variable;
    const char* underHome;
};

constexpr BaseFolder Data{"XDG_DATA_HOME", ".local/share"};
constexpr BaseFolder Config{"XDG_CONFIG_HOME", ".config"};
constexpr BaseFolder State{"XDG_STATE_HOME", ".local/state"};

// A relative or empty variable counts as unset. With XDG_DATA_HOME unset and HOME=/home/me, Data
// gives /home/me/.local/share plus the program's name.
Path OursUnder(const BaseFolder& base) {
    if (const char* set = std::getenv(base.variable); set && *set == '/') return Path(set) / ZB_PROGRAM_NAME;
    if (const char* home = std::getenv("HOME"); home && *home)
        return Path(home) / base.underHome / ZB_PROGRAM_NAME;
    throw FatalError(fmt::format("Neither {} nor HOME is set, so there is nowhere to save.", base.variable));
}

}  // namespace

Path Folders::PersistentData() { return OursUnder(Data); }
Path Folders::Preferences() { return OursUnder(Config); }
Path Folders::StandInState() { return OursUnder(State); }

// The build folder is laid out like an installation, so one rule serves both.
Path Folders::BuiltInData() { return Programs().parent_path() / "share" / ZB_PROGRAM_NAME; }

Path Folders::Programs() {
    // The link leads to the running executable whatever the working directory is: for /usr/bin/x
    // this gives /usr/bin, from which BuiltInData reaches /usr/share.
    static const Path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

TemporaryFolders::TemporaryFolders()
    : _root(std::filesystem::temp_directory_path() / (ZB_PROGRAM_NAME "-" + Uuid::New().Digits())) {
    std::filesystem::create_directories(_root);
    for (const BaseFolder& base : {Data, Config, State})
        setenv(base.variable, (_root / base.underHome).c_str(), 1);
}

TemporaryFolders::~TemporaryFolders() {
    std::error_code ignored;
    // Takes an error code because an exception that leaves a destructor ends the process.
    std::filesystem::remove_all(_root, ignored);
}

}  // namespace zb
