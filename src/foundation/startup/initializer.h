#pragma once

#include "foundation/registry/service_locator.h"

namespace zb {

/// Starts the services that have to wait for the remote configuration.
class Initializer final : public ServiceBehaviour {
public:
    enum class ATTStatus { UnableToRetrieve = -1, NotDetermined, Restricted, Denied, Authorized };

    static void Init();

    /// Once to a process. A step that throws is logged, and the others still run.
    void Initialize();
    /// Asks for permission to track, on the one platform that demands it.
    Routine TryShowAttPopup();
};

}  // namespace zb
