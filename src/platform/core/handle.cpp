/*
 * Gives each tracked object a slot and that slot's current generation, and raises the generation
 * when the object retires, so a handle that copied the pair learns from one comparison whether its
 * target is gone.
 */
#include "platform/core/handle.h"

#include <stdexcept>
#include <vector>

namespace zb {
namespace {

constexpr std::uint32_t ReservedSlotGeneration = 1;

struct SlotTable {
    std::vector<std::uint32_t> generations{ReservedSlotGeneration};
    std::vector<std::uint32_t> unused;
};

/// Never destroyed: handles in static storage may be read while the process exits.
SlotTable& Slots() {
    static auto* const table = new SlotTable;
    return *table;
}

}  // namespace

// Valid before any Tracked exists: an empty handle compares its generation 0 with this 1 and reads
// as gone.
constinit const std::uint32_t* detail::slotGenerations = &ReservedSlotGeneration;

void detail::ThrowTargetIsGone() { throw std::logic_error("A handle was used after its target had gone."); }

Tracked::Tracked() {
    auto& [generations, unused] = Slots();
    if (unused.empty()) {
        unused.push_back(static_cast<std::uint32_t>(generations.size()));
        generations.push_back(1);
        // Growth may move the vector's storage, so the pointer that handles read through must be
        // set again.
        detail::slotGenerations = generations.data();
    }
    _slot = unused.back();
    _generation = generations[_slot];
    unused.pop_back();
}

Tracked::~Tracked() { Retire(); }

void Tracked::Retire() {
    auto& [generations, unused] = Slots();
    // After an explicit Retire() the destructor comes here again; freeing the slot twice would
    // give it to two objects.
    if (generations[_slot] != _generation) return;
    ++generations[_slot];
    unused.push_back(_slot);
}

}  // namespace zb
