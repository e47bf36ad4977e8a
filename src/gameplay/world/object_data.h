#pragma once

#include <vector>

#include "foundation/values/float_triplet.h"
#include "gameplay/world/object_type.h"
#include "platform/scene/object_template.h"

namespace zb {

struct ObjectDataItem {
    ObjectType type;
    FloatTriplet size;
    ObjectTemplate objectTemplate;
};

/// The catalogue of everything that a stage is built from: the built-in resource "ObjectData".
struct ObjectData {
    static constexpr const char* ResourceName = "ObjectData";

    std::vector<ObjectDataItem> items;
    ObjectTemplate tableTemplate;
    ObjectTemplate blockerTemplate;

    /// Null if the catalogue has no such kind and size.
    const ObjectTemplate* Get(ObjectType type, const FloatTriplet& size) const {
        for (const ObjectDataItem& item : items)
            if (item.type == type && item.size == size) return &item.objectTemplate;
        return nullptr;
    }
};

}  // namespace zb
