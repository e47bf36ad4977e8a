#pragma once

#include <typeindex>
#include <unordered_map>

#include "platform/scene/component.h"

namespace zb {

/// Where services find each other, by their concrete class. Main thread only.
class ServiceLocator {
public:
    /// Throws if the type is taken; the first service stays.
    static void Register(std::type_index type, Component& service);
    template <class T>
    static void Register(T& service) {
        Register(typeid(T), service);
    }

    /// Frees the type if this service holds it; anything else is left as it is.
    static void Unregister(std::type_index type, Component& service);

    /// Throws if nothing is registered under exactly this class.
    template <class T>
    static T& Get() {
        return static_cast<T&>(Get(typeid(T)));
    }
    /// Null instead, for tools that work in any scene.
    template <class T>
    static T* Find() {
        return static_cast<T*>(Find(typeid(T)));
    }

private:
    static Component& Get(std::type_index type);
    static Component* Find(std::type_index type);

    /// From a service's concrete class to the service, from its registration to its unregistration.
    static inline std::unordered_map<std::type_index, Handle<Component>> _services;
};

/// A component of which there is one at a time, registered for as long as it exists.
/// An override of either handler calls this one first.
class ServiceBehaviour : public Component {
protected:
    void OnCreate() override { ServiceLocator::Register(typeid(*this), *this); }
    void OnDestroy() override { ServiceLocator::Unregister(typeid(*this), *this); }
};

}  // namespace zb
