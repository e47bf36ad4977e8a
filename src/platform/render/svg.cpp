/*
 * Measures an SVG document and turns it into pixels of a requested size. Only the root tag is read
 * here, as text; SDL_image does the drawing. RasteriseSvg asks SvgSize first, which turns away
 * what can't be measured, then rewrites the root for the wanted pixels, and finally multiplies the
 * colours by their alpha.
 */
#include "platform/render/svg.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <charconv>

namespace zb {

namespace {

constexpr auto Nowhere = std::string_view::npos;

/// From "<svg" up to, and without, its ">"; empty if there is none.
std::string_view RootTag(std::string_view document) {
    const std::size_t start = document.find("<svg");
    const std::size_t end = document.find('>', start);
    return end == Nowhere ? std::string_view() : document.substr(start, end - start);
}

// Reads the numbers of an attribute up to the first thing that is not a number followed by a
// space. So "0 0 24 24" gives four numbers, "24px" gives 24, and a missing attribute gives none.
std::vector<float> Numbers(std::string_view tag, std::string_view attribute) {
    std::vector<float> numbers;
    // The space in front keeps "width" from matching the end of "stroke-width".
    const std::size_t name = tag.find(fmt::format(" {}=", attribute));
    if (name == Nowhere) return numbers;
    const char* const end = tag.data() + tag.size();
    // The 3 skips that space, the equals sign and the opening quote.
    for (const char* next = tag.data() + name + attribute.size() + 3; next < end;) {
        float number = 0;
        const auto [stop, error] = std::from_chars(next, end, number);
        if (error != std::errc()) break;
        numbers.push_back(number);
        if (stop == end || *stop != ' ') break;
        next = stop + 1;
    }
    return numbers;
}

/// The same document with a root that stretches it over exactly that many pixels.
std::string Resized(std::string_view document, Vec2 size, PixelSize pixels) {
    const std::string_view tag = RootTag(document);
    std::vector<float> box = Numbers(tag, "viewBox");
    // Without a usable viewBox, the drawing's own size serves as one, so that its content is
    // scaled and not cropped.
    if (box.size() != 4) box = {0, 0, size.x, size.y};
    // The tag is a view into the document, so the pointers' difference is its offset.
    const auto tagEnd = static_cast<std::size_t>(tag.data() - document.data()) + tag.size();
    // Of an attribute that is given twice, the rasteriser takes the last.
    return fmt::format(R"({} width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none"{})",
                       document.substr(0, tagEnd), pixels.width, pixels.height, box[0], box[1], box[2],
                       box[3], document.substr(tagEnd));
}

Bitmap Premultiplied(const SDL_Surface& surface) {
    Bitmap bitmap{surface.w, surface.h};
    const auto* pixels = static_cast<const std::uint8_t*>(surface.pixels);
    bitmap.pixels.assign(pixels, pixels + std::ptrdiff_t{surface.pitch} * surface.h);
    for (std::size_t i = 0; i < bitmap.pixels.size(); i += 4) {
        std::uint8_t* pixel = &bitmap.pixels[i];
        // Full alpha would leave the colours as they are.
        if (pixel[3] == 255) continue;
        // Adding 127 rounds to nearest: 200 at alpha 130 gives 26127 / 255 = 102, where plain
        // division would give 101.
        for (int part = 0; part < 3; ++part)
            pixel[part] = static_cast<std::uint8_t>((pixel[part] * pixel[3] + 127) / 255);
    }
    return bitmap;
}

}  // namespace

std::optional<Vec2> SvgSize(std::string_view document) {
    // A document that is cut short lacks its closing tag and counts as having no size.
    if (document.rfind("</svg>") == Nowhere) return std::nullopt;
    const std::string_view tag = RootTag(document);
    const auto width = Numbers(tag, "width"), height = Numbers(tag, "height"), box = Numbers(tag, "viewBox");
    Vec2 size(0);
    // Width and height count only together; otherwise the last two numbers of the viewBox are the
    // size.
    if (!width.empty() && !height.empty())
        size = {width[0], height[0]};
    else if (box.size() == 4)
        size = {box[2], box[3]};
    return size.x > 0 && size.y > 0 ? std::optional(size) : std::nullopt;
}

std::optional<Bitmap> RasteriseSvg(std::string_view document, PixelSize pixels) {
    const std::optional<Vec2> size = SvgSize(document);
    if (!size) return std::nullopt;
    const std::string resized = Resized(document, *size, pixels);

    // SDL reads straight from this memory without copying it, so the string must live until the
    // source is closed.
    SDL_RWops* source = SDL_RWFromConstMem(resized.data(), static_cast<int>(resized.size()));
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_LoadSVG_RW(source),
                                                                           SDL_FreeSurface);
    // The loader leaves the source open, whether it succeeds or not.
    SDL_RWclose(source);
    return surface ? std::optional(Premultiplied(*surface)) : std::nullopt;
}

}  // namespace zb
