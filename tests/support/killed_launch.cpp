/*
 * Starts the playtest program in a process of its own with a library preloaded that ends it after
 * a given file operation, and reads back the list of operations. The library is controlled through
 * environment variables alone.
 */
#include "support/killed_launch.h"

#include <fmt/core.h>

#include <cstdlib>
#include <fstream>

#include "platform/storage/folders.h"

namespace zb {

ProcessResult KilledLaunch(const Path& root, const std::string& script, int killAfter, bool fromState,
                           const Path& trace, const std::vector<std::string>& arguments,
                           const Path& countedUnder) {
    const Path scriptFile = root / "script.txt";
    Files::Replace(scriptFile, script);
    const char* sanitizerOptions = std::getenv("ASAN_OPTIONS");
    // `env` sets these variables for the launched program only, so the test's own process isn't
    // affected.
    std::vector<std::string> command{
        "env", std::string("LD_PRELOAD=") + ZB_FILE_OP_KILLER,
        "ZB_FILE_OPS_ROOT=" + (countedUnder.empty() ? root : countedUnder).string(),
        "ZB_FILE_OPS_KILL_AFTER=" + std::to_string(killAfter),
        // The sanitizers' library comes after the killer.
        fmt::format("ASAN_OPTIONS={}:verify_asan_link_order=0", sanitizerOptions ? sanitizerOptions : "")};
    // Left unset, the count begins at the start of the launch.
    if (fromState) command.push_back("ZB_FILE_OPS_AFTER_OUTPUT=1");
    if (!trace.empty()) command.push_back("ZB_FILE_OPS_TRACE=" + trace.string());
    command.insert(command.end(), {Folders::Programs() / "playtest", "script", scriptFile});
    command.insert(command.end(), arguments.begin(), arguments.end());
    return Process(command).Wait();
}

// A trace that can't be opened gives an empty list, not an error.
std::vector<std::string> TracedOperations(const Path& trace) {
    std::vector<std::string> operations;
    std::ifstream file(trace);
    for (std::string line; std::getline(file, line);) operations.push_back(line);
    return operations;
}

}  // namespace zb
