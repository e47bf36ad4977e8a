/*
 * Turns coverage into signed distances. SquaredDistances runs once for the shape and once for the
 * space around it: it seeds each pixel from its own coverage, and LineSweep then spreads the seeds
 * in place, down the columns and along the rows. MakeDistanceField subtracts the two roots,
 * averages blocks of pixels and maps the depth to grey.
 */
#include "platform/text/distance_field.h"

#include "platform/core/math.h"

namespace zb {
namespace {

constexpr float Far = 1e8f;

/// Replaces each of a line's squared distances with the least that any other can offer it. Each one spans a
/// parabola, and one sweep finds the envelope below them all.
class LineSweep {
public:
    explicit LineSweep(std::size_t longest) : _parabolas(longest) {}

    void Run(float* line, std::size_t stride, std::size_t count) {
        std::size_t used = 0;
        for (std::size_t i = 0; i < count; ++i) {
            // A sample at Far has nothing to offer. If the whole line is Far, no parabola is kept
            // and the line stays as it is.
            if (line[i * stride] >= Far) continue;
            Parabola next{static_cast<float>(i), line[i * stride], -Far};
            for (; used > 0; --used) {
                next.lowestFrom = Crossing(_parabolas[used - 1], next);
                // A parabola that is overtaken at or before its own start is lowest nowhere, so it
                // is dropped. With heights 0, 4, 0 at 0, 1, 2, the second starts at 2.5 but the
                // third crosses it at -0.5.
                if (next.lowestFrom > _parabolas[used - 1].lowestFrom) break;
            }
            _parabolas[used++] = next;
        }
        for (std::size_t i = 0, lowest = 0; used > 0 && i < count; ++i) {
            const auto x = static_cast<float>(i);
            while (lowest + 1 < used && _parabolas[lowest + 1].lowestFrom < x) ++lowest;
            const Parabola& parabola = _parabolas[lowest];
            line[i * stride] = parabola.height + (x - parabola.apex) * (x - parabola.apex);
        }
    }

private:
    struct Parabola {
        float apex, height, lowestFrom;
    };

    static float Crossing(const Parabola& a, const Parabola& b) {
        // Apexes are sample indices in rising order, so the divisor is never zero.
        return (b.height - a.height + b.apex * b.apex - a.apex * a.apex) / (2 * (b.apex - a.apex));
    }

    std::vector<Parabola> _parabolas;
};

/// For every pixel, the squared distance to the shape or, if `inverted`, to the space around it.
std::vector<float> SquaredDistances(const GreyImage& coverage, bool inverted) {
    std::vector<float> distances;
    distances.reserve(coverage.pixels.size());
    for (const int pixel : coverage.pixels) {
        const int covered = inverted ? 255 - pixel : pixel;
        // Partial coverage tells how far the edge is from the pixel's centre: 51 of 255 gives 0.5
        // - 0.2 = 0.3, stored as 0.09. Half or more gives 0.
        const float gap = std::max(0.0f, 0.5f - static_cast<float>(covered) / 255);
        distances.push_back(covered == 0 ? Far : gap * gap);
    }

    const auto width = static_cast<std::size_t>(coverage.width);
    const auto height = static_cast<std::size_t>(coverage.height);
    LineSweep sweep(std::max(width, height));
    // The rows build on the finished columns: 3 down and 4 across gives 9, then 9 + 16 = 25.
    for (std::size_t x = 0; x < width; ++x) sweep.Run(&distances[x], width, height);
    for (std::size_t y = 0; y < height; ++y) sweep.Run(&distances[y * width], 1, width);
    return distances;
}

}  // namespace

GreyImage MakeDistanceField(const GreyImage& coverage, int reduction, float reach) {
    const auto outside = SquaredDistances(coverage, false);
    const auto inside = SquaredDistances(coverage, true);
    const auto meanDepth = [&](int left, int top) {
        float sum = 0;
        for (int y = top; y < top + reduction; ++y)
            for (int x = left; x < left + reduction; ++x) {
                const auto i = static_cast<std::size_t>(y) * coverage.width + x;
                sum += std::sqrt(inside[i]) - std::sqrt(outside[i]);
            }
        return sum / static_cast<float>(reduction * reduction);
    };

    GreyImage field(coverage.width / reduction, coverage.height / reduction);
    for (int y = 0; y < field.height; ++y)
        for (int x = 0; x < field.width; ++x) {
            // From coverage pixels to the field's pixels, the unit of `reach`.
            const float depth = meanDepth(x * reduction, y * reduction) / static_cast<float>(reduction);
            // With a reach of 16, a depth of 8 gives 0.5 + 0.25, which is grey 191.
            field.At(x, y) = static_cast<std::uint8_t>(RoundToInt(255 * Clamp01(0.5f + depth / (2 * reach))));
        }
    return field;
}

}  // namespace zb
