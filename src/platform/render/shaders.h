#pragma once

#include <string>
#include <vector>

namespace zb {

/// Shaders that are worth compiling before they are first needed.
struct ShaderCollection {
    std::vector<std::string> shaders;

    /// Blocks until they are ready to draw with. Does nothing without a screen.
    void WarmUp() const;
};

}  // namespace zb
