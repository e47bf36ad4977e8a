#include "foundation/registry/service_locator.h"

#include <fmt/core.h>

#include <stdexcept>

#include "platform/core/type_name.h"

namespace zb {

void ServiceLocator::Register(std::type_index type, Component& service) {
    if (Find(type))
        throw std::logic_error(fmt::format("Service of type {0} is already registered.", TypeName(type)));
    _services[type] = service;
}

// A refused duplicate is destroyed like any other service; it must not take the live one out with it.
void ServiceLocator::Unregister(std::type_index type, Component& service) {
    const auto found = _services.find(type);
    if (found != _services.end() && found->second == Handle<Component>(service)) _services.erase(found);
}

Component& ServiceLocator::Get(std::type_index type) {
    if (Component* service = Find(type)) return *service;
    throw std::logic_error(fmt::format("Service of type {0} is not registered.", TypeName(type)));
}

Component* ServiceLocator::Find(std::type_index type) {
    const auto found = _services.find(type);
    return found == _services.end() ? nullptr : found->second.Get();
}

}  // namespace zb
