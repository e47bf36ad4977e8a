#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

namespace zb {

/// What ships with the program, found by name: files of the data folder, and assets that code builds.
class Resources {
public:
    /// The text of the data file `name`, with no extension, ".txt" or ".json"; nothing if there is none.
    static std::optional<std::string> LoadText(std::string_view name);
    /// The bytes of a data file that the program can't do without. Throws FatalError.
    static std::string Require(std::string_view relativePath);

    /// `make` runs at the first Load. Main thread only, like Load.
    template <class T>
    static void Register(const std::string& name, std::function<T()> make) {
        RegisterErased(name, typeid(T),
                       [make = std::move(make)] { return std::make_shared<const T>(make()); });
    }

    /// The asset lives as long as the process. Throws FatalError if no T is registered under `name`.
    template <class T>
    static const T& Load(const std::string& name) {
        return *static_cast<const T*>(LoadErased(name, typeid(T)));
    }

private:
    using Factory = std::function<std::shared_ptr<const void>()>;

    static void RegisterErased(const std::string& name, std::type_index type, Factory make);
    static const void* LoadErased(const std::string& name, std::type_index type);
};

}  // namespace zb
