#pragma once

#include <stdexcept>

#include "platform/core/log.h"

namespace zb {

/// Something that the program can't run without is missing or broken. Nothing catches it but main(),
/// which prints its one line and exits with its code.
class FatalError : public std::runtime_error {
public:
    explicit FatalError(const std::string& message, int exitCode = 1)
        : std::runtime_error(message), _exitCode(exitCode) {}

    int ExitCode() const { return _exitCode; }

private:
    int _exitCode;
};

/// Runs `work`. An exception ends only that work: it is logged and the result is false.
template <class Work>
bool Guarded(Work&& work) {
    try {
        work();
        return true;
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        Log::Write(LogLevel::Exception, error.what());
        return false;
    }
}

}  // namespace zb
