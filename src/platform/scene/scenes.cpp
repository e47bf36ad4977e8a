/*
 * Maps scene names to builders and changes scenes in two steps: Load only notes the request, and
 * SwitchIfRequested later destroys the roots that aren't kept and runs the builder. The roots
 * themselves belong to Lifecycle.
 */
#include "platform/scene/scenes.h"

#include <map>

#include "platform/core/errors.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/object_template.h"

namespace zb {
namespace {

std::map<std::string, std::function<void()>> builders;
std::string current, requested;

/// Goes on until none is left, since a destruction handler may make new objects.
template <class Predicate>
void DestroyRoots(Predicate isDoomed) {
    while (std::ranges::any_of(Scenes::Roots(), isDoomed)) {
        // Destroy defers the removal, so the list can be walked here.
        for (const auto& root : Scenes::Roots())
            if (isDoomed(root)) root->Destroy();
        Lifecycle::DestroyDoomed();
    }
}

void DestroyCurrentScene() {
    DestroyRoots([](const auto& root) { return !root->IsKept(); });
}

}  // namespace

void Scenes::Register(const std::string& name, std::function<void()> build) {
    builders[name] = std::move(build);
}

void Scenes::Load(const std::string& name) {
    if (!builders.contains(name)) throw std::invalid_argument("There is no scene named \"" + name + "\".");
    requested = name;
}

const std::string& Scenes::CurrentName() { return current; }

std::span<const std::unique_ptr<SceneObject>> Scenes::Roots() { return Lifecycle::Roots(); }

SceneObject* Scenes::FindObject(std::string_view name) {
    for (const auto& root : Roots()) {
        if (root->Name() == name) return root.get();
        if (SceneObject* found = root->FindChild(name)) return found;
    }
    return nullptr;
}

void Scenes::SwitchIfRequested() {
    if (requested.empty()) return;
    // Taken out before anything runs, so a Load from a destruction handler or the builder stays
    // noted for the next call.
    const std::string next = std::exchange(requested, {});
    DestroyCurrentScene();
    current = next;
    Guarded([] {
        const BuildScope scope;
        builders.at(current)();
    });
}

void Scenes::DestroyEverything() {
    DestroyCurrentScene();
    DestroyRoots([](const auto&) { return true; });
    current.clear();
    // Cleared after the destruction, because a handler may have called Load during it.
    requested.clear();
}

}  // namespace zb
