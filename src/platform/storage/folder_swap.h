#pragma once

#include "platform/storage/files.h"

namespace zb {

/// Moves the folder `fresh`, whose files are already synced, to `target` beside it, and deletes what was
/// there. Whatever fails, and whenever the process dies, one of the two survives whole. Throws
/// std::system_error. Any thread.
void ReplaceFolder(const Path& fresh, const Path& target);

/// Where the file system can't exchange two folders in one step, a dead process may have left the old one
/// under another name. This puts it back, or deletes it if the new one made it.
void FinishInterruptedReplace(const Path& target);

}  // namespace zb
