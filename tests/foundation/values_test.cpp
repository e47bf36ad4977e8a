/*
 * Pins down the equality, the hash codes and the JSON form of the small vector types.
 */
#include <gtest/gtest.h>

#include <limits>

#include "foundation/values/values_json.h"

namespace zb {
namespace {

TEST(FloatTriplet, ForgivesAMillionthAndNoMore) {
    EXPECT_EQ((FloatTriplet{1, 2, 3}), (FloatTriplet{1.0000005f, 2, 3}));
    EXPECT_NE((FloatTriplet{1, 2, 3}), (FloatTriplet{1, 2, 3.00003f}));
    EXPECT_EQ((FloatTriplet{0, 0, 0}), (FloatTriplet{-0.0f, 0, 0}));
}

TEST(FloatTriplet, HashesWithHalvesToEvenAndWraps) {
    using Limits = std::numeric_limits<std::int32_t>;
    // A component is hashed as a count of 0.0001 steps: 0.00035 is 3.5 steps and gives 4, 0.00045
    // is 4.5 and gives 4 too. The largest count added to 506447 overflows 32 bits, so the sum is
    // made in 64 bits and the cast wraps it.
    const std::pair<float, std::int32_t> quantised[] = {
        {0.00005f, 0},          {-0.00005f, 0},           {0.00025f, 3}, {0.00035f, 4}, {0.00045f, 4},
        {1e20f, Limits::max()}, {INFINITY, Limits::min()}};
    for (const auto& [value, steps] : quantised)
        EXPECT_EQ((FloatTriplet{0, 0, value}.GetHashCode()), static_cast<std::int32_t>(506447LL + steps))
            << value;
    EXPECT_EQ((IntTriplet{1, 2, 3}.GetHashCode()), 506447 + 961 + 62 + 3);
}

TEST(StoredValues, AreJsonObjectsWhoseMissingKeysAreZero) {
    using Json = nlohmann::ordered_json;
    EXPECT_EQ(Json(FloatQuartet{1, 2, 3, 0.5f}).dump(), R"({"x":1.0,"y":2.0,"z":3.0,"w":0.5})");
    // The absent y reads as 0, and the keys may come in another order.
    EXPECT_EQ(Json::parse(R"({"z":0.5,"x":2})").get<FloatTriplet>().ToString(), "(2, 0, 0.5)");
}

}  // namespace
}  // namespace zb
