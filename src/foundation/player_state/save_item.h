#pragma once

#include <concepts>
#include <utility>

#include "foundation/player_state/save_service.h"

namespace zb {

/// One value of the save record, which reports its own changes to the save service.
template <class T>
class SaveItem {
public:
    SaveItem(T defaultValue, SaveBehaviour saveBehaviour)
        : _value(std::move(defaultValue)), _saveBehaviour(saveBehaviour) {}

    const T& Value() const { return _value; }
    operator const T&() const { return _value; }
    /// The caller reports what it changes through this.
    T& InPlace() { return _value; }

    void SetValue(const T& value) {
        if (Holds(value)) return;
        _value = value;
        SaveService::HandleChange(_saveBehaviour);
    }

private:
    /// Numbers, flags and texts compare by value, nested records by identity.
    bool Holds(const T& value) const {
        if constexpr (std::equality_comparable<T>)
            return value == _value;
        else
            return &value == &_value;
    }

    T _value;
    SaveBehaviour _saveBehaviour;
};

}  // namespace zb
