#pragma once

#include <cstdint>
#include <vector>

namespace zb {

/// One byte a pixel, top row first.
struct GreyImage {
    GreyImage(int columns, int rows)
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns * rows)) {}

    std::uint8_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }

    int width;
    int height;
    std::vector<std::uint8_t> pixels;
};

/// Turns a shape's coverage into its distance field, `reduction` times smaller each way. The edge is at
/// mid grey; black is `reach` of the field's pixels outside it, and white as far inside.
GreyImage MakeDistanceField(const GreyImage& coverage, int reduction, float reach);

}  // namespace zb
