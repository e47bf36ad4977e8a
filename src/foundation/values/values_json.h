/*
 * Converts the stored value types to and from JSON through the to_json and from_json functions
 * that nlohmann finds by argument type. They are templates on the JSON class, so they aren't tied
 * to one variant of it.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "foundation/values/float_quartet.h"
#include "foundation/values/float_triplet.h"
#include "foundation/values/float_tuple.h"
#include "foundation/values/int_triplet.h"

// The value types as JSON objects, keyed by their field names. A missing key reads as 0.
namespace zb {

// The constraint keeps this overload from matching other types in the namespace that would also
// fit a bare template parameter.
template <class Json, class Triplet>
requires std::same_as<Triplet, FloatTriplet> || std::same_as<Triplet, IntTriplet>
void to_json(Json& json, const Triplet& value) { json = {{"x", value.x}, {"y", value.y}, {"z", value.z}}; }

template <class Json, class Triplet>
requires std::same_as<Triplet, FloatTriplet> || std::same_as<Triplet, IntTriplet>
void from_json(const Json& json, Triplet& value) {
    // json.value returns the type of its default, so the zero must have the field's own type:
    // float for one triplet, int for the other.
    constexpr decltype(value.x) Zero = 0;
    value = {json.value("x", Zero), json.value("y", Zero), json.value("z", Zero)};
}

template <class Json>
void to_json(Json& json, const FloatQuartet& value) {
    json = {{"x", value.x}, {"y", value.y}, {"z", value.z}, {"w", value.w}};
}

template <class Json>
void from_json(const Json& json, FloatQuartet& value) {
    // A missing w also reads as 0, not 1, so an empty object gives all zeros and not the identity
    // quaternion.
    value = {json.value("x", 0.0f), json.value("y", 0.0f), json.value("z", 0.0f), json.value("w", 0.0f)};
}

template <class Json>
void to_json(Json& json, const FloatTuple& value) {
    json = {{"x", value.x}, {"y", value.y}};
}

template <class Json>
void from_json(const Json& json, FloatTuple& value) {
    value = {json.value("x", 0.0f), json.value("y", 0.0f)};
}

}  // namespace zb
