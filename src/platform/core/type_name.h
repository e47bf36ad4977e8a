#pragma once

#include <string>
#include <typeindex>

namespace zb {

/// The name of a class as its source writes it, without namespaces.
std::string TypeName(std::type_index type);

}  // namespace zb
