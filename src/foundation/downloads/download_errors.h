#pragma once

#include <stdexcept>
#include <string>

namespace zb {

class ArgumentError : public std::invalid_argument {
public:
    ArgumentError(const char* message, const char* argument)
        : std::invalid_argument(message), _argument(argument) {}

    std::string ArgumentName() const { return _argument; }

private:
    const char* _argument;
};

class TimeoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An archive that arrived whole and was found to be of no use: damaged, past the limits, or refused by what
/// was to read it. Fetching it again would give the same.
class ArchiveRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace zb
