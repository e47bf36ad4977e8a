#pragma once

#include <string>

namespace zb::playtest {

/// Where the game stands, as one line of JSON.
std::string DescribeGameState();

}  // namespace zb::playtest
