/*
 * Stores rasterised pictures as files of a small header followed by raw ARGB8888 rows. The file
 * name holds the source's name and place, the size and a fingerprint of the source file, so Find
 * can rebuild it and needs no index. Store removes the picture's older copies by their shared
 * prefix, writes the new one under a temporary name, renames it and then calls Trim. A cache
 * file's write time doubles as its time of last use: Find renews it and Trim deletes in that
 * order.
 */
#include "sdl/RasterCache.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

namespace sdl {

namespace {

// Find refuses a file that does not begin with these bytes.
constexpr std::array<char, 4> kMagic{'T', 'D', 'P', 'X'};

// Written and read as raw memory, 16 bytes in the machine's own byte order. A change to this
// layout or to the pixel rows needs a new kMagic, or files kept earlier would be misread.
struct Header {
    std::array<char, 4> magic;
    std::uint32_t w;
    std::uint32_t h;
    std::uint32_t reserved;
};

// The file's identity: where it is, how big and when it was written. A changed picture gets a
// new name, so a stale copy is never read.
std::string Fingerprint(const std::filesystem::path& source) {
    // The error_code overloads do not throw. A source that cannot be examined still gets a name,
    // built from the values those calls return on failure.
    std::error_code error;
    const auto size = std::filesystem::file_size(source, error);
    const auto written = std::filesystem::last_write_time(source, error);
    const std::size_t hash = std::hash<std::string>{}(source.string()) ^
                             (std::hash<std::uintmax_t>{}(size) << 1) ^
                             (std::hash<long long>{}(written.time_since_epoch().count()) << 2);
    char text[17];
    std::snprintf(text, sizeof text, "%016zx", hash);
    return text;
}

// Every copy of one picture, whatever its size, starts with this: the name to read and the
// place, since two folders may hold pictures of one name.
std::string Prefix(const std::filesystem::path& source) {
    // For "img/cave.svg" the prefix is "cave-", 16 hex digits for the path, and "-". It leaves out
    // size and fingerprint so that Store can match copies that differ in either.
    char place[17];
    std::snprintf(place, sizeof place, "%016zx", std::hash<std::string>{}(source.string()));
    return source.stem().string() + "-" + place + "-";
}

// Trim counts files by this ending, so a ".partial" file is neither counted nor removed there.
constexpr const char* kExtension = ".px";

}  // namespace

std::filesystem::path RasterCache::Entry(const std::filesystem::path& source, int w, int h) const {
    return folder / (Prefix(source) + std::to_string(w) + "x" + std::to_string(h) + "-" +
                     Fingerprint(source) + kExtension);
}

SurfacePtr RasterCache::Find(const std::filesystem::path& source, int w, int h) const {
    // The same threshold as in Store, so no file is opened for a size that is never kept.
    if (w * h < kSmallestKept) {
        return nullptr;
    }
    const std::filesystem::path entry = Entry(source, w, h);
    std::ifstream in(entry, std::ios::binary);
    Header header{};
    if (!in || !in.read(reinterpret_cast<char*>(&header), sizeof header) ||
        header.magic != kMagic || header.w != static_cast<std::uint32_t>(w) ||
        header.h != static_cast<std::uint32_t>(h)) {
        return nullptr;
    }
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        return nullptr;
    }
    // Rows lie in the file without padding, while a surface's pitch may be wider than w * 4, so
    // they are read one at a time.
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    auto* pixels = static_cast<char*>(surface->pixels);
    for (int y = 0; y < h; ++y) {
        if (!in.read(
                pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(surface->pitch),
                static_cast<std::streamsize>(row))) {
            return nullptr;  // cut short: rasterise again
        }
    }
    std::error_code error;
    // Marks the copy as just used for Trim. A failure is ignored: the pixels are already read, and
    // the copy merely looks older than it is.
    std::filesystem::last_write_time(entry, std::filesystem::file_time_type::clock::now(), error);
    return surface;
}

void RasterCache::Store(const std::filesystem::path& source, const SDL_Surface& pixels) const {
    const int w = pixels.w, h = pixels.h;
    // The header records no pixel format and Find assumes four bytes per pixel in ARGB8888, so
    // other formats are turned away.
    if (w * h < kSmallestKept || pixels.format->format != SDL_PIXELFORMAT_ARGB8888) {
        return;
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        return;
    }
    // Older copies of the same picture, at this size or any other, go.
    const std::string prefix = Prefix(source);
    // This also removes copies made from earlier contents of the source, and a ".partial" file
    // left by an interrupted write. It runs before the new copy is written, so if that write fails
    // the picture has no copy until the next Store.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().filename().string().starts_with(prefix)) {
            std::filesystem::remove(entry.path(), error);
        }
    }
    // Written whole under another name first, so a crash never leaves half a picture behind.
    const std::filesystem::path target = Entry(source, w, h);
    const std::filesystem::path partial = target.string() + ".partial";
    {
        // The enclosing block destroys the stream, which closes the file before it is renamed.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        const Header header{kMagic, static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(h),
                            0};
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        const auto* rows = static_cast<const char*>(pixels.pixels);
        for (int y = 0; y < h && out; ++y) {
            out.write(rows + static_cast<std::size_t>(y) * static_cast<std::size_t>(pixels.pitch),
                      static_cast<std::streamsize>(static_cast<std::size_t>(w) * 4));
        }
        if (!out) {
            std::filesystem::remove(partial, error);
            return;
        }
    }
    std::filesystem::rename(partial, target, error);
    if (error) {
        std::filesystem::remove(partial, error);
    }
    Trim();
}

void RasterCache::Trim() const {
    struct Kept {
        std::filesystem::path path;
        std::uintmax_t bytes;
        std::filesystem::file_time_type used;
    };
    std::vector<Kept> kept;
    std::uintmax_t total = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::error_code e;
        if (entry.path().extension() != kExtension || !entry.is_regular_file(e)) {
            continue;
        }
        const std::uintmax_t bytes = entry.file_size(e);
        const auto used = entry.last_write_time(e);
        if (!e) {
            kept.push_back({entry.path(), bytes, used});
            total += bytes;
        }
    }
    // Oldest use first, the order in which copies are given up.
    std::sort(kept.begin(), kept.end(),
              [](const Kept& a, const Kept& b) { return a.used < b.used; });
    for (const Kept& k : kept) {
        // A 540 x 960 copy takes 540 * 960 * 4 + 16 = 2,073,616 bytes, so 24 of them fit the
        // default budget of 50,331,648 and a 25th makes the oldest go.
        if (total <= budget) {
            break;
        }
        // The total falls only when a file is really gone; if one cannot be removed, the next
        // oldest is tried.
        if (std::filesystem::remove(k.path, error)) {
            total -= k.bytes;
        }
    }
}

}  // namespace sdl
