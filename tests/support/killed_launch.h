#pragma once

#include <csignal>
#include <string>
#include <vector>

#include "support/process.h"

namespace zb {

// Under the sanitizers a launch takes many times as long, so they try every few crash points only.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr int KillStride = 3;
#else
inline constexpr int KillStride = 1;
#endif

inline constexpr int KilledExitCode = 128 + SIGKILL;

/// A launch of `playtest script` over the folders under `root` with the file-operation killer preloaded:
/// killed after operation `killAfter` (never for 0), counted from the start or from the script's first state
/// line, and listed in `trace`, one operation a line, if given. Only the operations under `countedUnder`
/// count, or under `root` if it is empty; `arguments` follow the script's file.
ProcessResult KilledLaunch(const Path& root, const std::string& script, int killAfter, bool fromState,
                           const Path& trace = {}, const std::vector<std::string>& arguments = {},
                           const Path& countedUnder = {});

/// The lines of a trace.
std::vector<std::string> TracedOperations(const Path& trace);

}  // namespace zb
