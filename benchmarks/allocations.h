#pragma once

#include <cstdint>

namespace zb {

/// How often this thread has called operator new. Bullet's own arrays don't go through it.
std::uint64_t AllocationCount();

}  // namespace zb
