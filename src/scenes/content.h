#pragma once

namespace zb {

/// Makes the scenes and the built-in resources known by their names. Builds none of them yet.
void RegisterContent();

}  // namespace zb
