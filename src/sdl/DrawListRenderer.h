// Draws the engine's draw list with an SDL renderer: pictures, rectangles, text runs and clip
// rectangles, letterboxed into the renderer's output. Rasterised pictures and text are cached.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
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
    // `renderer` and `fonts` must outlive this. Pictures are read from `dataFolder`. Pictures and
    // texts are kept within `cacheBytes`, and within what a few screens of the output hold.
    DrawListRenderer(SDL_Renderer* renderer, std::filesystem::path dataFolder, Fonts& fonts,
                     std::size_t cacheBytes = kDefaultCacheBytes);
    ~DrawListRenderer();
    DrawListRenderer(const DrawListRenderer&) = delete;
    DrawListRenderer& operator=(const DrawListRenderer&) = delete;

    // What a small phone spares a game for its pictures and texts; a screen that needs more keeps
    // what it shows.
    static constexpr std::size_t kDefaultCacheBytes = 64u << 20;
    // Within that, the pictures of this many whole screens of the output and the texts of this
    // many: coming back to the last few screens finds their pictures, and a small window does
    // not hold what a large one would.
    static constexpr std::size_t kPictureScreens = 6;
    static constexpr std::size_t kTextScreens = 2;
    // Presented frames a picture or text is kept after it was last drawn (ten seconds of animation
    // at 60 a second; a still screen presents none): coming back to a screen soon after finds it,
    // a screen long left behind gives its memory back.
    static constexpr unsigned long kKeepUnusedFrames = 600;

    // Draws one frame into the whole output; the caller presents it.
    void Draw(const engine::DrawList& list);

    // Keeps large rasterised pictures in `folder` between runs.
    void UseRasterCache(std::filesystem::path folder) {
        pictureFiles.UseRasterCache(std::move(folder));
    }

    std::size_t CachedBytes() const { return pictures.UsedBytes() + texts.UsedBytes(); }
    std::size_t CachedPictures() const { return pictures.Size(); }
    std::size_t CachedTexts() const { return texts.Size(); }
    std::size_t CacheBudget() const { return pictures.Capacity() + texts.Capacity(); }
    // The bytes of pictures and texts let go so far (the memory is free for others to reuse).
    std::size_t ReleasedBytes() const { return pictures.ReleasedBytes() + texts.ReleasedBytes(); }

    // The size pictures are rasterised at for `pixels` on screen: rounded up in steps of about an
    // eighth, so a scale tween re-rasterises a few times rather than every frame.
    static int Bucket(float pixels);

private:
    struct CachedTexture {
        TexturePtr texture;
        int w = 0;
        int h = 0;
        // Every pixel fully covered: drawn upright and untransparent it is copied, not blended.
        bool opaque = false;
    };
    // A run of frames in a row that drew one picture at one size: a tween passes through sizes
    // a frame or two each, a settled picture stays at its size, and several copies of one
    // picture at different places each keep their own.
    struct SizeRun {
        std::uint64_t first = 0;  // the frame the run began
        std::uint64_t last = 0;   // the last frame that drew it
        bool tween = false;       // it began as the picture was changing size
    };
    // When a picture last began a run at a new size, and the time before.
    struct Resizes {
        std::uint64_t last = 0;
        std::uint64_t before = 0;
    };

    // A picture the frame needs and the cache does not hold, read ahead of drawing.
    struct Decode {
        std::string key;
        std::string sprite;
        int w = 0;
        int h = 0;
        SurfacePtr surface;
        bool opaque = false;
        enum State { Waiting, Taken, Done };
        std::atomic<int> state{Waiting};
    };

    // At the frame's first picture the cache lacks: walks the rest of the frame without drawing
    // and reads the pictures it lacks on a few threads (a new screen's pictures are read at once,
    // not one after another) while the drawing thread renders the frame's new labels; the frame
    // then uploads each picture as it comes to it. A frame that lacks nothing walks nothing.
    // Emoji go through the fonts, which only the drawing thread uses.
    void ReadAhead();
    void RunDecode(Decode& decode);
    // A helper's life: parked until a frame hands out pictures to read, until the end.
    void Help();
    // Helpers beside the drawing thread; more gain little while the drawing thread uploads.
    static constexpr unsigned kMostHelpers = 3;
    // The pixels read ahead for `key`, read now if no thread has started on it, waited for if
    // one has; false when the frame did not ask for it ahead.
    bool TakeDecoded(const std::string& key, SurfacePtr& surface, bool& opaque);
    void FinishDecoding();

    // Commands.
    void Image(const engine::DrawImage& image);
    // Covers the bars beside a letterboxed canvas with the frame's backdrop picture.
    void BarsBackdrop(const engine::DrawList& list, int w, int h);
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
    // A raster for a picture a tween is scaling: one made for it earlier in the tween that is as
    // large as `w` x `h` and not much larger, or a new one. What one picture's tween made holds
    // at most a screen's pixels: the oldest rasters go first, never one the frame uses.
    const CachedTexture* MovingPicture(const std::string& sprite, int w, int h);
    struct RasterChoice {
        int w = 0;
        int h = 0;
        bool moving = false;
    };
    // The raster size for a picture shown at `dest`: exactly its pixels once it has settled, so
    // it is copied without scaling; a bucketed size while a tween keeps changing it.
    RasterChoice RasterSize(const std::string& sprite, const engine::Rect& dest);
    // Sets the budgets for an output of `w` x `h` pixels.
    void FitBudgets(int w, int h);
    const CachedTexture* TextTexture(const std::string& text, int pixelSize, bool bold,
                                     bool underline, int outline, SDL_Color colour);
    CachedTexture Upload(SDL_Surface* surface) const;
    CachedTexture Upload(SDL_Surface* surface, bool opaque) const;
    void ApplyClip();

    SDL_Renderer* renderer;
    Fonts& fonts;
    Pictures pictureFiles;
    Letterbox box{1, 1, {}};
    std::vector<SDL_Rect> clips;
    LruCache<CachedTexture> pictures;
    LruCache<CachedTexture> texts;
    // Pictures found missing are looked for once and reported once.
    std::set<std::string> missing;
    std::unordered_map<std::string, SizeRun> sizes;
    // The sizes of the rasters made for each picture while it moved, newest first.
    std::unordered_map<std::string, std::vector<std::pair<int, int>>> moving;
    std::unordered_map<std::string, Resizes> resizes;
    std::size_t cacheCap;
    std::size_t screenBytes = 0;
    std::uint64_t frame = 0;
    // The frame being drawn and the command it is at; null outside Draw's walk.
    const engine::DrawList* drawing = nullptr;
    std::size_t drawingAt = 0;
    bool readAhead = false;  // this frame has looked ahead
    // The walks of ReadAhead: pictures are noted, labels rendered, nothing is drawn.
    bool collecting = false;
    // The frame's pictures to read; those below `handedOut` from `nextDecode` on are the
    // helpers' to take, under `decodeLock` (the list is only changed while none is handed out).
    std::vector<std::unique_ptr<Decode>> decodes;
    std::size_t nextDecode = 0;
    std::size_t handedOut = 0;
    int helping = 0;  // helpers reading a picture now
    bool stopping = false;
    std::mutex decodeLock;
    std::condition_variable decodeDone;
    std::condition_variable helpersWake;
    std::vector<std::thread> helpers;  // last: started once everything they use is made
};

}  // namespace sdl
