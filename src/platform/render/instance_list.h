#pragma once

namespace zb {

/// A base that keeps every existing T in a list, oldest first, without allocating. Main thread only.
template <class T>
class InstanceList {
public:
    InstanceList(const InstanceList&) = delete;
    InstanceList& operator=(const InstanceList&) = delete;

    /// `visit` must not make or free a T.
    template <class Visit>
    static void ForEachEnabled(Visit visit) {
        for (InstanceList* link = _first; link; link = link->_next)
            if (T& item = static_cast<T&>(*link); item.IsActiveAndEnabled()) visit(item);
    }

protected:
    InstanceList() : _previous(_last) {
        (_previous ? _previous->_next : _first) = this;
        _last = this;
    }
    ~InstanceList() {
        (_previous ? _previous->_next : _first) = _next;
        (_next ? _next->_previous : _last) = _previous;
    }

private:
    static inline InstanceList* _first = nullptr;
    static inline InstanceList* _last = nullptr;
    InstanceList* _previous;
    InstanceList* _next = nullptr;
};

}  // namespace zb
