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

}  // namespace zb
