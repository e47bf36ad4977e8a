#pragma once

#include "foundation/registry/kept_object.h"

namespace zb {

/// The host of routines that must outlive the scene that started them.
class RoutineRunner final : public Component {
public:
    static RoutineRunner& Instance() {
        if (!_instance) _instance = CreateKept<RoutineRunner>("RoutineRunner");
        return *_instance;
    }

private:
    static inline Handle<RoutineRunner> _instance;
};

}  // namespace zb
