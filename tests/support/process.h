#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/storage/files.h"

namespace zb {

struct ProcessResult {
    /// 128 plus the signal's number if one ended it.
    int exitCode;
    std::string output;
    std::string errors;
};

/// A child process over the test's own folders. It is killed if it is still running at the end.
class Process {
public:
    /// The first argument names one of our programs or, failing that, one on the path.
    explicit Process(std::vector<std::string> arguments);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    void Signal(int signal) const;
    /// What it has written to standard output so far.
    std::string Output() const;
    ProcessResult Wait();

private:
    Path _outputFile, _errorFile;
    pid_t _id = 0;
};

/// One whole launch of the game: `playtest script` with these lines and these settings (a JSON object).
ProcessResult RunScript(const std::string& script, const std::string& settings = "{}", int seed = 1);

}  // namespace zb
