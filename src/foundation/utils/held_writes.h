#pragma once

#include <utility>

#include "foundation/utils/scope_exit.h"

namespace zb {

/// Holds a file's writes back while changes that belong together are made, so that the file takes all of
/// them in one write once the outermost of those changes is done. Main thread only.
class HeldWrites {
public:
    /// Runs `changes`, then `write` if a write was held back meanwhile and no outer changes still run.
    template <class Changes, class Write>
    void Around(const Changes& changes, const Write& write) {
        {
            ++_changesRunning;
            const ScopeExit done([this] { --_changesRunning; });
            changes();
        }
        if (_changesRunning == 0 && std::exchange(_writeHeldBack, false)) write();
    }

    /// Whether a write asked for now must wait; if so, it comes when the changes are done.
    bool HoldBack() {
        if (_changesRunning == 0) return false;
        _writeHeldBack = true;
        return true;
    }

private:
    int _changesRunning = 0;
    bool _writeHeldBack = false;
};

}  // namespace zb
