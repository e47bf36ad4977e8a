#pragma once

namespace zb {

/// Makes the process-wide objects. None of them relies on another having been made.
void RunHooksBeforeFirstScene();
void RunHooksAfterFirstScene();

}  // namespace zb
