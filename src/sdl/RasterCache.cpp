/*
 * Stores ARGB8888 pixels as one file per picture: a small header, then the rows without padding.
 * The file name carries the picture's name, size and content hash, so Find needs no index: it
 * builds the name it expects and treats a missing or mismatched file as a miss. Store clears the
 * picture's older files, writes the new one and calls Trim, all under one lock. The files'
 * modification times serve as the record of last use, written by Find and read by Trim.
 */
#include "sdl/RasterCache.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

namespace sdl {

namespace {

constexpr std::array<char, 4> kMagic{'T', 'D', 'P', 'X'};

// Written and read as raw memory, 16 bytes in the machine's own byte order, so changing a field
// changes the file format. Find does not look at `reserved`, which Store writes as 0.
struct Header {
    std::array<char, 4> magic;
    std::uint32_t w;
    std::uint32_t h;
    std::uint32_t reserved;
};

// 64-bit FNV-1a: stable across runs and builds, unlike std::hash.
std::uint64_t Hash(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const char c : bytes) {
        // The cast keeps bytes above 127 from being sign-extended where char is signed, which
        // would give different hashes on different platforms. The multiplication is meant to wrap.
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    }
    return hash;
}

std::string Hex(std::uint64_t value) {
    // Sixteen digits and the terminating zero; padding keeps the hash the same length in every
    // file name.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// Every copy of one picture, whatever its size or content, starts with this.
std::string Prefix(const std::string& name) {
    // "Sprites/UI/panel.svg" gives "panel-", 16 hex digits and "-". The hash covers the full name,
    // so two files called panel.svg in different folders keep separate copies.
    return std::filesystem::path(name).stem().string() + "-" + Hex(Hash(name)) + "-";
}

// Trim counts only files with this extension, so a leftover ".partial" is passed over there; the
// next Store of the same picture removes it by its prefix.
constexpr const char* kExtension = ".px";

// Pictures are read on several threads at once; storing (with the replacing and trimming that
// walk the folder) goes one at a time.
std::mutex storing;

}  // namespace

std::filesystem::path RasterCache::Entry(const std::string& name, std::string_view content, int w,
                                         int h) const {
    return folder / (Prefix(name) + std::to_string(w) + "x" + std::to_string(h) + "-" +
                     Hex(Hash(content)) + kExtension);
}

// Takes no lock. Store writes under another name and renames at the end, so a file still being
// written is not found under this one.
SurfacePtr RasterCache::Find(const std::string& name, std::string_view content, int w,
                             int h) const {
    if (w * h < kSmallestKept) {
        return nullptr;
    }
    const std::filesystem::path entry = Entry(name, content, w, h);
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(entry.c_str(), "rb"),
                                                             &std::fclose);
    Header header{};
    // The size is compared as well as the magic, because it decides how many bytes are read below.
    if (!in || std::fread(&header, sizeof header, 1, in.get()) != 1 || header.magic != kMagic ||
        header.w != static_cast<std::uint32_t>(w) || header.h != static_cast<std::uint32_t>(h)) {
        return nullptr;
    }
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        return nullptr;
    }
    // Straight into the pixels, rows and all when they lie end to end (as they do at 4 bytes a
    // pixel): one read, not one a row.
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    const std::size_t pitch = static_cast<std::size_t>(surface->pitch);
    auto* pixels = static_cast<char*>(surface->pixels);
    std::setvbuf(in.get(), nullptr, _IONBF, 0);
    if (pitch == row) {
        if (std::fread(pixels, row * static_cast<std::size_t>(h), 1, in.get()) != 1) {
            return nullptr;  // cut short: rasterise again
        }
    } else {
        for (int y = 0; y < h; ++y) {
            if (std::fread(pixels + static_cast<std::size_t>(y) * pitch, row, 1, in.get()) != 1) {
                return nullptr;
            }
        }
    }
    std::error_code error;
    // Moves the copy to the back of Trim's queue. A failure is ignored, as the pixels are already
    // read.
    std::filesystem::last_write_time(entry, std::filesystem::file_time_type::clock::now(), error);
    return surface;
}

void RasterCache::Store(const std::string& name, std::string_view content,
                        const SDL_Surface& pixels) const {
    const int w = pixels.w, h = pixels.h;
    // The same limit as in Find, so nothing is stored that would not be looked up. Find assumes
    // 4-byte ARGB pixels, hence the format test.
    if (w * h < kSmallestKept || pixels.format->format != SDL_PIXELFORMAT_ARGB8888) {
        return;
    }
    const std::lock_guard<std::mutex> guard(storing);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        return;
    }
    // Older copies of the same picture, at this size or any other, go.
    const std::string prefix = Prefix(name);
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().filename().string().starts_with(prefix)) {
            std::filesystem::remove(entry.path(), error);
        }
    }
    // Written whole under another name first, so a crash never leaves half a picture behind.
    const std::filesystem::path target = Entry(name, content, w, h);
    const std::filesystem::path partial = target.string() + ".partial";
    {
        // The stream closes at the end of this block, before the rename needs the file.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        const Header header{kMagic, static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(h),
                            0};
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        const auto* rows = static_cast<const char*>(pixels.pixels);
        const std::size_t row = static_cast<std::size_t>(w) * 4;
        const std::size_t pitch = static_cast<std::size_t>(pixels.pitch);
        if (pitch == row) {
            out.write(rows, static_cast<std::streamsize>(row * static_cast<std::size_t>(h)));
        }
        // Runs only when rows carry padding, which is left out because Find expects rows of
        // exactly w * 4 bytes.
        for (int y = 0; pitch != row && y < h && out; ++y) {
            out.write(rows + static_cast<std::size_t>(y) * pitch,
                      static_cast<std::streamsize>(row));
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
    // Runs with `storing` still held; Trim must not lock it again, since std::mutex is not
    // recursive.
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
    // Oldest use first, so the copy just written is normally the last to go.
    std::sort(kept.begin(), kept.end(),
              [](const Kept& a, const Kept& b) { return a.used < b.used; });
    // A 540x960 copy takes 2073616 bytes, so the default budget of 50331648 holds 24; a 25th makes
    // the total 51840400 and one removal brings it back under.
    for (const Kept& k : kept) {
        if (total <= budget) {
            break;
        }
        // The total drops only when a file was really removed; otherwise the loop moves on to the
        // next oldest.
        if (std::filesystem::remove(k.path, error)) {
            total -= k.bytes;
        }
    }
}

}  // namespace sdl
