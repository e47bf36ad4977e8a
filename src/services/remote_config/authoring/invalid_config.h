#pragma once

#include <stdexcept>

namespace zb {

/// A mistake in a configuration document, worded for its author.
class InvalidConfig : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace zb
