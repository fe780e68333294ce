// Draws the engine's draw list with an SDL renderer: pictures, rectangles, text runs and clip
// rectangles, letterboxed into the renderer's output. Rasterised pictures and text are cached.
#pragma once

#include <cstddef>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "sdl/Fonts.h"
#include "sdl/Letterbox.h"
#include "sdl/LruCache.h"
#include "sdl/Pictures.h"
#include "sdl/SdlHandles.h"

namespace sdl {

class DrawListRenderer {
public:
    // `renderer` and `fonts` must outlive this. Pictures are read from `dataFolder`.
    DrawListRenderer(SDL_Renderer* renderer, std::filesystem::path dataFolder, Fonts& fonts,
                     std::size_t cacheBytes = 192u << 20);

    // Draws one frame into the whole output; the caller presents it.
    void Draw(const engine::DrawList& list);

    std::size_t CachedBytes() const { return pictures.UsedBytes() + texts.UsedBytes(); }

    // The size pictures are rasterised at for `pixels` on screen: rounded up in steps of about an
    // eighth, so a scale tween re-rasterises a few times rather than every frame.
    static int Bucket(float pixels);

private:
    struct CachedTexture {
        TexturePtr texture;
        int w = 0;
        int h = 0;
    };

    // Commands.
    void Image(const engine::DrawImage& image);
    void FilledRect(const engine::DrawRect& rect);
    void Text(const engine::DrawText& text);
    void PushClip(const engine::Rect& canvasRect);
    void PopClip();

    // Parts of drawing a picture.
    void Sliced(const engine::DrawImage& image, const engine::Rect& dest);
    void Radial(const CachedTexture& picture, const engine::DrawImage& image,
                const engine::Rect& dest);
    void Placeholder(const engine::Rect& dest);
    const CachedTexture* Picture(const std::string& sprite, int w, int h);
    const CachedTexture* TextTexture(const std::string& text, int pixelSize, bool bold,
                                     bool underline, int outline);
    CachedTexture Upload(SDL_Surface* surface) const;
    void ApplyClip();

    SDL_Renderer* renderer;
    Fonts& fonts;
    Pictures pictureFiles;
    Letterbox box{1, 1, Letterbox::kMinCanvasHeight};
    std::vector<SDL_Rect> clips;
    LruCache<CachedTexture> pictures;
    LruCache<CachedTexture> texts;
    // Pictures found missing are looked for once and reported once.
    std::set<std::string> missing;
};

}  // namespace sdl
