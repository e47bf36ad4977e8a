#pragma once

#include <memory>
#include <stdexcept>

#include "platform/core/type_name.h"

namespace zb {

/// The base of an outside service's interface: holds the one implementation that the program has chosen.
template <class Interface>
class BackEnd {
public:
    virtual ~BackEnd() = default;

    /// Throws if none is installed.
    static Interface& Current() {
        if (!_installed) throw std::logic_error("No " + TypeName(typeid(Interface)) + " is installed.");
        return *_installed;
    }
    /// Before the game first uses the service.
    static void Install(std::unique_ptr<Interface> implementation) { _installed = std::move(implementation); }

private:
    static inline std::unique_ptr<Interface> _installed;
};

}  // namespace zb
