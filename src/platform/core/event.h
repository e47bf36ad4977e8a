#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/handle.h"

namespace zb {

using Action = std::function<void()>;

enum class ListenerId : unsigned { None };

/// A list of listeners, called in the order in which they were added. Main thread only.
///
/// A listener may add and remove listeners, or destroy the event, while it is being called: one that was
/// added waits for the next Invoke, one that was removed is not called any more.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// For a listener that refers to nothing shorter-lived than the event.
    ListenerId Add(Listener listener) { return Insert(std::nullopt, std::move(listener)); }
    /// The listener goes away by itself when `owner` does.
    ListenerId Add(const Tracked& owner, Listener listener) { return Insert(&owner, std::move(listener)); }
    /// `event.Add(*this, &Popup::OnCloseClicked)`
    template <class Owner, class Base, class... Parameters>
    ListenerId Add(Owner& owner, void (Base::*method)(Parameters...)) {
        return Add(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    void Remove(ListenerId id) {
        RemoveIf([id](const Entry& entry) { return entry.id == id; });
    }
    /// Removes every listener that was added with `owner`.
    void Remove(const Tracked& owner) {
        RemoveIf([&](const Entry& entry) { return entry.owner && entry.owner->Get() == &owner; });
    }
    void Clear() {
        RemoveIf([](const Entry&) { return true; });
    }

    /// A listener's exception skips the remaining ones and reaches the caller.
    void Invoke(Args... args) const {
        const auto entries = _entries;
        for (const auto& entry : entries)
            if (entry->IsLive()) entry->listener(args...);
    }

private:
    using OwnerHandle = std::optional<Handle<const Tracked>>;

    struct Entry {
        ListenerId id;
        OwnerHandle owner;
        Listener listener;

        bool IsLive() const { return id != ListenerId::None && (!owner || *owner); }
    };

    ListenerId Insert(OwnerHandle owner, Listener listener) {
        if (!listener) return ListenerId::None;
        RemoveIf([](const Entry& entry) { return !entry.IsLive(); });
        const ListenerId id{++_lastId};
        _entries.push_back(std::make_shared<Entry>(Entry{id, owner, std::move(listener)}));
        return id;
    }

    template <class Predicate>
    void RemoveIf(Predicate matches) {
        std::erase_if(_entries, [&](const auto& entry) {
            if (matches(*entry)) entry->id = ListenerId::None;
            return entry->id == ListenerId::None;
        });
    }

    std::vector<std::shared_ptr<Entry>> _entries;
    unsigned _lastId = 0;
};

}  // namespace zb
