/*
 * Keeps up to Capacity items inline in an array, with a count of those in use that adding,
 * iterating and truncating go by.
 */
#pragma once

#include <array>
#include <cstddef>

namespace zb {

/// A list that never allocates. What doesn't fit is dropped.
template <class T, std::size_t Capacity>
class ShortList {
public:
    void Add(const T& item) {
        if (_size < Capacity) _items[_size++] = item;
    }
    // It can shrink the list but not grow it: with 3 items, Truncate(5) leaves 3.
    void Truncate(std::size_t size) { _size = size < _size ? size : _size; }

    std::size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    T& operator[](std::size_t index) { return _items[index]; }
    const T& operator[](std::size_t index) const { return _items[index]; }
    T* begin() { return _items.data(); }
    T* end() { return _items.data() + _size; }
    const T* begin() const { return _items.data(); }
    const T* end() const { return _items.data() + _size; }

private:
    // All slots exist from the start, so T needs a default constructor.
    std::array<T, Capacity> _items;
    std::size_t _size = 0;
};

}  // namespace zb
