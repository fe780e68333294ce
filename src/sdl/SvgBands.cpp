/*
 * Draws an SVG by cutting its root tag into horizontal strips, rasterising each on its own thread
 * and copying the rows into one surface. ReadRoot decides whether the picture can be cut, Band
 * writes the text of one strip, and RasteriseWhole turns either a strip or the full picture into
 * pixels. Whenever a cut is refused or a strip comes out wrong, the full picture is drawn in one
 * piece, so banding changes the time taken and not whether a picture appears.
 */
#include "sdl/SvgBands.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace sdl {

namespace {

// The stream only points into `svg`, whose bytes must outlive the call. The loader leaves the
// stream open, so it is closed here whether or not a surface came back.
SurfacePtr RasteriseWhole(std::string_view svg, int w, int h) {
    SDL_RWops* const stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!stream) {
        return nullptr;
    }
    SurfacePtr surface(IMG_LoadSizedSVG_RW(stream, std::max(w, 0), std::max(h, 0)));
    SDL_RWclose(stream);
    return surface;
}

struct Attribute {
    std::size_t begin = 0;  // from the blank before the name
    std::size_t end = 0;    // past the closing quote
    std::string value;
};

// One attribute of the root tag `tag`, found by its exact name.
std::optional<Attribute> FindAttribute(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != std::string_view::npos;
         at = tag.find(name, at + 1)) {
        // A blank must stand before the name, or "width" would be found inside "stroke-width".
        if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) {
            continue;
        }
        std::size_t i = at + name.size();
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) {
            ++i;
        }
        if (i >= tag.size() || tag[i] != '=') {
            continue;
        }
        ++i;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) {
            ++i;
        }
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) {
            return std::nullopt;
        }
        // The value ends at the same kind of quote that opened it, so the other kind may appear
        // inside.
        const std::size_t close = tag.find(tag[i], i + 1);
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        // Starting at the blank lets Band erase the attribute together with the space before it.
        return Attribute{at - 1, close + 1, std::string(tag.substr(i + 1, close - i - 1))};
    }
    return std::nullopt;
}

// A plain length ("1080" or "1080px"); nothing for other units or percentages.
std::optional<double> PlainLength(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    const std::string_view rest(end);
    // Written as !(value > 0) so that NaN is refused along with zero and negatives. "50%" stops at
    // "%", which is neither empty nor "px", and is refused too.
    if (end == text.c_str() || !(value > 0) || (rest != "" && rest != "px")) {
        return std::nullopt;
    }
    return value;
}

// Reads four numbers parted by blanks or commas: "0,0,540,960" becomes 0, 0, 540 and 960. Commas
// turn into blanks because strtod skips only blanks before a number.
std::optional<std::vector<double>> ViewBox(const std::string& text) {
    std::string numbers = text;
    std::replace(numbers.begin(), numbers.end(), ',', ' ');
    std::vector<double> box;
    const char* at = numbers.c_str();
    for (int i = 0; i < 4; ++i) {
        char* end = nullptr;
        box.push_back(std::strtod(at, &end));
        if (end == at) {
            return std::nullopt;
        }
        at = end;
    }
    // Both sizes are divisors later on, so they must be above zero.
    if (!(box[2] > 0) || !(box[3] > 0)) {
        return std::nullopt;
    }
    return box;
}

// Nine significant digits keep the edges of neighbouring bands together far below a pixel.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

// The picture's root tag and what a band needs from it.
struct Root {
    std::size_t begin = 0;  // of "<svg"
    std::size_t end = 0;    // of the tag's ">"
    double width = 0;       // the picture's own size
    double height = 0;
    std::vector<double> view;  // x, y, width, height
};

// Gives a root only when width, height and viewBox are all present and plain and no aspect-ratio
// rule is set. Band relies on this and does not check again.
std::optional<Root> ReadRoot(std::string_view svg) {
    Root root;
    root.begin = svg.find("<svg");
    if (root.begin == std::string_view::npos) {
        return std::nullopt;
    }
    root.end = svg.find('>', root.begin);
    if (root.end == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view tag = svg.substr(root.begin, root.end - root.begin);
    const auto width = FindAttribute(tag, "width");
    const auto height = FindAttribute(tag, "height");
    const auto view = FindAttribute(tag, "viewBox");
    if (!width || !height || !view || FindAttribute(tag, "preserveAspectRatio")) {
        return std::nullopt;
    }
    const auto w = PlainLength(width->value);
    const auto h = PlainLength(height->value);
    const auto box = ViewBox(view->value);
    if (!w || !h || !box) {
        return std::nullopt;
    }
    // Only a view of the picture's own shape scales the same both ways, as a band needs.
    if (std::abs(*w / (*box)[2] - *h / (*box)[3]) > 1e-6 * (*w / (*box)[2])) {
        return std::nullopt;
    }
    root.width = *w;
    root.height = *h;
    root.view = *box;
    return root;
}

// The picture with its root cut down to rows [top, top + rows) of a `scale` rasterisation.
std::string Band(std::string_view svg, const Root& root, double scale, int top, int rows) {
    std::string tag(svg.substr(root.begin, root.end - root.begin));
    // The old attributes go first, since XML allows each name once in a tag. Each is looked up
    // afresh because an erase moves the offsets of what follows.
    for (const char* name : {"width", "height", "viewBox"}) {
        if (const auto found = FindAttribute(tag, name)) {
            tag.erase(found->begin, found->end - found->begin);
        }
    }
    // For a height of 1920, a view 960 high from 0 and scale 0.5, rows 240 to 360 give 2 units per
    // view unit, a band height of 240, a view top of 240 and a view height of 120.
    const double unitsPerView = root.height / root.view[3];
    const double bandHeight = rows / scale;
    const double viewTop = root.view[1] + top / scale / unitsPerView;
    tag += " width=\"" + Number(root.width) + "\" height=\"" + Number(bandHeight) +
           "\" viewBox=\"" + Number(root.view[0]) + " " + Number(viewTop) + " " +
           Number(root.view[2]) + " " + Number(bandHeight / unitsPerView) + "\"";
    std::string band;
    band.reserve(svg.size() + 64);
    band.append(svg.substr(0, root.begin));
    band.append(tag);
    // The rest begins with the tag's own ">", which closes the rewritten root.
    band.append(svg.substr(root.end));
    return band;
}

}  // namespace

std::optional<SvgSize> SvgDeclaredSize(std::string_view svg) {
    const std::size_t begin = svg.find("<svg");
    const std::size_t end = begin == std::string_view::npos ? begin : svg.find('>', begin);
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view tag = svg.substr(begin, end - begin);
    const auto width = FindAttribute(tag, "width");
    const auto height = FindAttribute(tag, "height");
    if (!width || !height) {
        return std::nullopt;
    }
    const auto w = PlainLength(width->value);
    const auto h = PlainLength(height->value);
    // The upper limit keeps the casts to int below within range.
    if (!w || !h || *w > 1e6 || *h > 1e6) {
        return std::nullopt;
    }
    return SvgSize{static_cast<int>(std::ceil(static_cast<float>(*w))),
                   static_cast<int>(std::ceil(static_cast<float>(*h)))};
}

SurfacePtr RasteriseSvgInBands(std::string_view svg, int w, int h, int bands) {
    const std::optional<Root> root = bands > 1 && w > 0 && h > 0 ? ReadRoot(svg) : std::nullopt;
    if (!root) {
        return RasteriseWhole(svg, w, h);
    }
    // The image library's own fit: the picture scaled to fit inside the box, rounded up.
    const float fit = std::min(static_cast<float>(w) / static_cast<float>(root->width),
                               static_cast<float>(h) / static_cast<float>(root->height));
    const int outW = static_cast<int>(std::ceil(static_cast<float>(root->width) * fit));
    const int outH = static_cast<int>(std::ceil(static_cast<float>(root->height) * fit));
    // Each band gets at least 16 rows: a height of 40 allows two bands, and anything under 32 is
    // drawn whole.
    bands = std::min(bands, outH / 16);
    if (bands < 2) {
        return RasteriseWhole(svg, w, h);
    }
    std::vector<SurfacePtr> parts(static_cast<std::size_t>(bands));
    std::vector<int> tops(static_cast<std::size_t>(bands) + 1);
    for (int i = 0; i <= bands; ++i) {
        // Dividing after the multiplication leaves no gap or overlap between bands: 100 rows in
        // three bands start at 0, 33 and 66, and the last entry is 100.
        tops[static_cast<std::size_t>(i)] = outH * i / bands;
    }
    // Each call writes only its own element of `parts`, which is sized beforehand, so the threads
    // need no lock.
    auto draw = [&](int i) {
        const int top = tops[static_cast<std::size_t>(i)];
        const int rows = tops[static_cast<std::size_t>(i) + 1] - top;
        const std::string band = Band(svg, *root, fit, top, rows);
        parts[static_cast<std::size_t>(i)] = RasteriseWhole(band, outW, rows);
    };
    std::vector<std::thread> helpers;
    for (int i = 1; i < bands; ++i) {
        helpers.emplace_back(draw, i);
    }
    // The calling thread draws the first band itself, so one helper fewer than there are bands is
    // started.
    draw(0);
    // Every helper must be done before `parts` is read, and before the locals that `draw` refers
    // to go away.
    for (std::thread& helper : helpers) {
        helper.join();
    }
    SurfacePtr whole;
    for (int i = 0; i < bands; ++i) {
        const SDL_Surface* const part = parts[static_cast<std::size_t>(i)].get();
        const int rows = tops[static_cast<std::size_t>(i) + 1] - tops[static_cast<std::size_t>(i)];
        // A band the library sized otherwise (rounding) means the cut did not hold: draw whole.
        if (!part || part->w != outW || part->h < rows || part->h > rows + 1) {
            return RasteriseWhole(svg, w, h);
        }
        if (!whole) {
            // Taking the first band's pixel format lets the rows be copied as bytes, four to a
            // pixel, without conversion.
            whole.reset(SDL_CreateRGBSurfaceWithFormat(0, outW, outH, 32, part->format->format));
            if (!whole) {
                return RasteriseWhole(svg, w, h);
            }
        }
        const auto* from = static_cast<const std::uint8_t*>(part->pixels);
        auto* to = static_cast<std::uint8_t*>(whole->pixels) +
                   static_cast<std::ptrdiff_t>(tops[static_cast<std::size_t>(i)]) * whole->pitch;
        // Only the band's own rows are copied, so the one extra row a part may have is dropped.
        // Each surface steps by its own pitch, which can be wider than the pixels of a row.
        for (int y = 0; y < rows; ++y) {
            std::copy_n(from + static_cast<std::ptrdiff_t>(y) * part->pitch,
                        static_cast<std::size_t>(outW) * 4,
                        to + static_cast<std::ptrdiff_t>(y) * whole->pitch);
        }
    }
    return whole;
}

}  // namespace sdl
