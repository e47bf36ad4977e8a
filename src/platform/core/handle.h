#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace zb {

namespace detail {
/// The current generation of every slot. Slot 0 is never given out, so an empty handle is always gone.
extern const std::uint32_t* slotGenerations;
[[noreturn]] void ThrowTargetIsGone();
}  // namespace detail

/// Base of everything that a Handle can refer to. Main thread only.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    Tracked();
    ~Tracked();

    /// From now on every handle to this says "gone", although its memory is still there.
    void Retire();

private:
    template <class>
    friend class Handle;

    std::uint32_t _slot;
    std::uint32_t _generation;
};

/// A reference that owns nothing and knows when its target is gone. Cheap to copy.
/// `->` and `*` throw on an empty or stale handle; test it first wherever the target may have gone.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& target) : Handle(&target) {}
    Handle(T* target) : _target(target) {
        if (const Tracked* tracked = target) {
            _slot = tracked->_slot;
            _generation = tracked->_generation;
        }
    }
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
        Handle(const Handle<Derived>& other)
        : Handle(static_cast<T*>(other.Get())) {}

    /// Null when the handle is empty or its target is gone.
    T* Get() const { return detail::slotGenerations[_slot] == _generation ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) detail::ThrowTargetIsGone();
        return *target;
    }

    /// Handles are equal when they were made from the same target, whether or not it still exists.
    bool operator==(const Handle& other) const { return Key() == other.Key(); }
    /// Identifies the target for good; repeats from run to run, unlike an address.
    std::uint64_t Key() const { return std::uint64_t{_generation} << 32 | _slot; }

private:
    T* _target = nullptr;
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

}  // namespace zb
