// Keeps large rasterised vector pictures on disk between runs, so a start does not spend its
// first frame rasterising backdrops it drew the time before. One copy per picture, at the size it
// was last drawn (a resized window replaces it rather than adding one), and the whole folder
// within a size budget, the least recently used copies going first. Best effort: any fault in
// the cache only means the picture is rasterised again. Safe to use from several threads.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "sdl/SdlHandles.h"

namespace sdl {

class RasterCache {
public:
    // Pictures with fewer pixels than this are quick to rasterise and are not kept.
    static constexpr int kSmallestKept = 256 * 256;

    // Room for a few full-screen backdrops of a large phone.
    static constexpr std::uintmax_t kDefaultBudget = 48u << 20;

    explicit RasterCache(std::filesystem::path folder, std::uintmax_t budgetBytes = kDefaultBudget)
        : folder(std::move(folder)), budget(budgetBytes) {}

    // Pictures are told apart by their name in the data ("Sprites/UI/panel.svg") and known by
    // their content, so a copy holds wherever the game is installed, and an edited picture is
    // never served its old pixels.

    // The kept pixels of the picture `name` whose file holds `content`, at `w` x `h`. A copy
    // that is read counts as used now.
    SurfacePtr Find(const std::string& name, std::string_view content, int w, int h) const;
    // Keeps an ARGB8888 surface for the picture at its size, replacing every older copy of that
    // name (of any size or content), then trims the folder to its budget.
    void Store(const std::string& name, std::string_view content, const SDL_Surface& pixels) const;

private:
    std::filesystem::path Entry(const std::string& name, std::string_view content, int w,
                                int h) const;
    void Trim() const;

    std::filesystem::path folder;
    std::uintmax_t budget;
};

}  // namespace sdl
