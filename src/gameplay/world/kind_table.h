#pragma once

#include <initializer_list>
#include <optional>
#include <unordered_map>

#include "gameplay/world/object_type.h"

namespace zb {

struct KindAndSize {
    ObjectType type;
    int sizeIndex;

    bool operator==(const KindAndSize&) const = default;
};

/// Values by kind and size index. A kind's row at index 0 serves every size that has none of its own.
template <class Value>
class KindTable {
public:
    /// The values of one kind for consecutive size indexes.
    struct Run {
        ObjectType type;
        int firstIndex;
        std::initializer_list<Value> values;
    };

    KindTable(std::initializer_list<Run> runs) {
        for (auto [type, index, values] : runs)
            for (const Value& value : values) _rows.emplace(KindAndSize{type, index++}, value);
    }

    std::optional<Value> Find(ObjectType type, int sizeIndex) const {
        auto row = _rows.find({type, sizeIndex});
        if (row == _rows.end()) row = _rows.find({type, 0});
        return row == _rows.end() ? std::nullopt : std::optional(row->second);
    }

    /// Pairs of a KindAndSize and its value, in no particular order.
    const auto& Rows() const { return _rows; }

private:
    struct Hash {
        std::size_t operator()(const KindAndSize& key) const {
            return static_cast<std::size_t>(key.type) * 31 + static_cast<std::size_t>(key.sizeIndex);
        }
    };

    std::unordered_map<KindAndSize, Value, Hash> _rows;
};

}  // namespace zb
