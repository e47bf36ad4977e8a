/*
 * Runs a playtest script in a process of its own, with a preloaded library steered through
 * environment variables, and reads back the trace it was asked to write.
 */
#include "services/killed_launch.h"

#include <fmt/core.h>

#include <cstdlib>
#include <fstream>

#include "platform/storage/folders.h"

namespace zb {

// The variables are set through "env", so they reach the child and not the calling process. An
// empty trace path asks for no trace.
ProcessResult KilledLaunch(const Path& root, const std::string& script, int killAfter, bool fromState,
                           const Path& trace) {
    const Path scriptFile = root / "script.txt";
    Files::Replace(scriptFile, script);
    const char* sanitizerOptions = std::getenv("ASAN_OPTIONS");
    std::vector<std::string> arguments{
        "env", std::string("LD_PRELOAD=") + ZB_FILE_OP_KILLER, "ZB_FILE_OPS_ROOT=" + root.string(),
        "ZB_FILE_OPS_KILL_AFTER=" + std::to_string(killAfter),
        // The sanitizers' library comes after the killer.
        fmt::format("ASAN_OPTIONS={}:verify_asan_link_order=0", sanitizerOptions ? sanitizerOptions : "")};
    if (fromState) arguments.push_back("ZB_FILE_OPS_AFTER_OUTPUT=1");
    if (!trace.empty()) arguments.push_back("ZB_FILE_OPS_TRACE=" + trace.string());
    // The program comes last, because env takes assignments only before the first other word.
    arguments.insert(arguments.end(), {Folders::Programs() / "playtest", "script", scriptFile});
    return Process(arguments).Wait();
}

// A trace that cannot be opened gives an empty list.
std::vector<std::string> TracedOperations(const Path& trace) {
    std::vector<std::string> operations;
    std::ifstream file(trace);
    for (std::string line; std::getline(file, line);) operations.push_back(line);
    return operations;
}

}  // namespace zb
