#include "sdl/DrawListRenderer.h"

#include <algorithm>
#include <cmath>
#include <system_error>
#include <type_traits>
#include <variant>

#include "engine/services/Log.h"
#include "engine/services/Services.h"
#include "sdl/FillGeometry.h"

namespace sdl {

namespace {

// Channels are clamped before the cast, since 1.2 would give 306 and wrap round to 50 in eight
// bits. 0.5 becomes 128.
SDL_Color ToSdl(const engine::Color& color) {
    const auto channel = [](float value) {
        return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

// The pixels a canvas rectangle covers, rounded outwards.
SDL_Rect Covering(const engine::Rect& rect) {
    // The edges are rounded, not the width: x 10.6 with width 5.5 covers 10 to 17, seven pixels,
    // where rounding the width up alone would give six and lose the last column.
    const int x0 = static_cast<int>(std::floor(rect.x));
    const int y0 = static_cast<int>(std::floor(rect.y));
    const int x1 = static_cast<int>(std::ceil(rect.x + rect.w));
    const int y1 = static_cast<int>(std::ceil(rect.y + rect.h));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Surfaces in any other format report false, which costs only a blend where a copy would have
// done. Rows are found through the pitch because they may be padded, and the scan stops at the
// first pixel whose alpha, the top byte, is not full.
bool Opaque(SDL_Surface& surface) {
    if (surface.format->format != SDL_PIXELFORMAT_ARGB8888) {
        return false;
    }
    SDL_LockSurface(&surface);
    bool opaque = true;
    for (int y = 0; y < surface.h && opaque; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) +
                                            static_cast<std::ptrdiff_t>(y) * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            if ((row[x] >> 24) != 0xFF) {
                opaque = false;
                break;
            }
        }
    }
    SDL_UnlockSurface(&surface);
    return opaque;
}

}  // namespace

DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer_, std::filesystem::path dataFolder,
                                   Fonts& fonts_, std::size_t cacheBytes)
    : renderer(renderer_),
      fonts(fonts_),
      pictureFiles(std::move(dataFolder), fonts_),
      pictures(cacheBytes * 3 / 4),
      texts(cacheBytes / 4),
      cacheCap(cacheBytes) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
#ifndef __EMSCRIPTEN__
    // Started now, before anything else loads libraries: a thread started while another one is
    // in the dynamic loader waits for it.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned i = 0; i < std::min(cores - 1, kMostHelpers); ++i) {
        try {
            helpers.emplace_back([this] { Help(); });
        } catch (const std::system_error&) {
            break;  // no thread to spare: the drawing thread reads every picture
        }
    }
#endif
}

DrawListRenderer::~DrawListRenderer() {
    {
        const std::lock_guard<std::mutex> guard(decodeLock);
        stopping = true;
    }
    helpersWake.notify_all();
    for (std::thread& helper : helpers) {
        helper.join();
    }
}

// Sizes up to 16 round up to a multiple of 4. Above that the step is the power of two over a
// sixteenth and at most an eighth of the size: 100 gives step 8 and so 104. The clamp keeps the
// result between 4 and 4096.
int DrawListRenderer::Bucket(float pixels) {
    const int size = std::clamp(static_cast<int>(std::ceil(pixels)), 1, 4096);
    if (size <= 16) {
        return (size + 3) / 4 * 4;
    }
    int step = 1;
    while (step * 16 <= size) {
        step *= 2;
    }
    return (size + step - 1) / step * step;
}

void DrawListRenderer::Draw(const engine::DrawList& list) {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    box = Letterbox(w, h, {list.canvasWidth, list.canvasHeight});
    FitBudgets(w, h);
    ++frame;
    pictures.NextFrame(kKeepUnusedFrames);
    texts.NextFrame(kKeepUnusedFrames);
    drawing = nullptr;

    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    const SDL_Rect canvas = Covering(box.CanvasArea());
    // Only the bars need the clear when the canvas does not fill the output; the scene's
    // backdrop, dimmed, then covers them.
    if (canvas.x > 0 || canvas.y > 0 || canvas.w < w || canvas.h < h) {
        SDL_RenderClear(renderer);
        BarsBackdrop(list, w, h);
    }
    const SDL_Color clear = ToSdl(list.clearColor);
    SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, 255);
    // Opaque fills are copies; a blended fill would cost as much as a full-screen picture.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer, &canvas);

    // Nothing spills into the bars beside the canvas.
    clips.assign(1, canvas);
    ApplyClip();
    drawing = &list;
    readAhead = false;
    for (drawingAt = 0; drawingAt < list.commands.size(); ++drawingAt) {
        const engine::DrawCommand& command = list.commands[drawingAt];
        std::visit(
            [this](const auto& c) {
                using T = std::decay_t<decltype(c)>;
                if constexpr (std::is_same_v<T, engine::PushClip>) {
                    PushClip(c.rect);
                } else if constexpr (std::is_same_v<T, engine::PopClip>) {
                    PopClip();
                } else if (clips.back().w > 0 && clips.back().h > 0) {
                    if constexpr (std::is_same_v<T, engine::DrawImage>) {
                        Image(c);
                    } else if constexpr (std::is_same_v<T, engine::DrawRect>) {
                        FilledRect(c);
                    } else if constexpr (std::is_same_v<T, engine::DrawText>) {
                        Text(c);
                    }
                }
            },
            command);
    }
    drawing = nullptr;
    SDL_RenderSetClipRect(renderer, nullptr);
    FinishDecoding();
}

void DrawListRenderer::ReadAhead() {
    readAhead = true;
    collecting = true;
    // The rest of the frame's walk, clips and all, so exactly what is drawn is made ready.
    const std::vector<SDL_Rect> drawnClips = clips;
    const auto walk = [this, &drawnClips](auto&& visit) {
        clips = drawnClips;
        for (std::size_t at = drawingAt; at < drawing->commands.size(); ++at) {
            const engine::DrawCommand& command = drawing->commands[at];
            if (const auto* push = std::get_if<engine::PushClip>(&command)) {
                SDL_Rect inner = Covering(box.ToPixels(push->rect));
                SDL_Rect both{0, 0, 0, 0};
                if (!SDL_IntersectRect(&inner, &clips.back(), &both)) {
                    both = {0, 0, 0, 0};
                }
                clips.push_back(both);
            } else if (std::holds_alternative<engine::PopClip>(command)) {
                if (clips.size() > 1) {
                    clips.pop_back();
                }
            } else if (clips.back().w > 0 && clips.back().h > 0) {
                visit(command);
            }
        }
        clips = drawnClips;
    };
    walk([this](const engine::DrawCommand& command) {
        if (const auto* image = std::get_if<engine::DrawImage>(&command)) {
            Image(*image);
        }
    });
    if (decodes.size() < 2) {
        decodes.clear();  // one picture is read where it is drawn, as always
        collecting = false;
        return;
    }
    {
        const std::lock_guard<std::mutex> guard(decodeLock);
        nextDecode = 0;
        handedOut = decodes.size();
    }
    helpersWake.notify_all();
    // Meanwhile the drawing thread renders the frame's new labels (the fonts are its alone);
    // then it draws, reading in drawing order what no helper has taken yet.
    walk([this](const engine::DrawCommand& command) {
        if (const auto* text = std::get_if<engine::DrawText>(&command)) {
            Text(*text);
        }
    });
    collecting = false;
}

void DrawListRenderer::Help() {
    std::unique_lock<std::mutex> guard(decodeLock);
    for (;;) {
        // Parked until a frame has pictures to read: a still screen wakes no helper.
        helpersWake.wait(guard, [this] { return stopping || nextDecode < handedOut; });
        if (stopping) {
            guard.unlock();
            SDL_TLSCleanup();  // what SDL kept for this thread (an error text), as it did not start
                               // it
            return;
        }
        Decode& decode = *decodes[nextDecode++];
        int waiting = Decode::Waiting;
        if (!decode.state.compare_exchange_strong(waiting, Decode::Taken)) {
            continue;  // the drawing thread came to it first
        }
        ++helping;
        guard.unlock();
        RunDecode(decode);
        guard.lock();
        --helping;
        if (helping == 0) {
            decodeDone.notify_all();
        }
    }
}

void DrawListRenderer::RunDecode(Decode& decode) {
    decode.surface = pictureFiles.Load(decode.sprite, decode.w, decode.h);
    decode.opaque = decode.surface && Opaque(*decode.surface);
    {
        const std::lock_guard<std::mutex> guard(decodeLock);
        decode.state = Decode::Done;
    }
    decodeDone.notify_all();
}

bool DrawListRenderer::TakeDecoded(const std::string& key, SurfacePtr& surface, bool& opaque) {
    const auto found = std::find_if(decodes.begin(), decodes.end(),
                                    [&key](const auto& decode) { return decode->key == key; });
    if (found == decodes.end()) {
        return false;
    }
    Decode& decode = **found;
    int waiting = Decode::Waiting;
    if (decode.state.compare_exchange_strong(waiting, Decode::Taken)) {
        RunDecode(decode);
    } else {
        std::unique_lock<std::mutex> guard(decodeLock);
        decodeDone.wait(guard, [&decode] { return decode.state == Decode::Done; });
    }
    surface = std::move(decode.surface);
    opaque = decode.opaque;
    return true;
}

void DrawListRenderer::FinishDecoding() {
    if (decodes.empty()) {
        return;
    }
    std::unique_lock<std::mutex> guard(decodeLock);
    // Nothing more is handed out; what a helper is reading is waited for.
    handedOut = 0;
    nextDecode = 0;
    decodeDone.wait(guard, [this] { return helping == 0; });
    decodes.clear();
}

void DrawListRenderer::FitBudgets(int w, int h) {
    screenBytes =
        static_cast<std::size_t>(std::max(w, 1)) * static_cast<std::size_t>(std::max(h, 1)) * 4;
    pictures.SetCapacity(std::min(cacheCap * 3 / 4, screenBytes * kPictureScreens));
    texts.SetCapacity(std::min(cacheCap / 4, screenBytes * kTextScreens));
}

void DrawListRenderer::BarsBackdrop(const engine::DrawList& list, int w, int h) {
    const engine::DrawImage* backdrop = nullptr;
    for (const engine::DrawCommand& command : list.commands) {
        if (const auto* image = std::get_if<engine::DrawImage>(&command);
            image && image->fillsLetterbox) {
            backdrop = image;
        }
    }
    if (!backdrop || backdrop->rect.w <= 0 || backdrop->rect.h <= 0) {
        return;
    }
    // The backdrop's own proportions, grown to cover the whole output, in canvas units.
    const float cover = std::max(static_cast<float>(w) / (backdrop->rect.w * box.Scale()),
                                 static_cast<float>(h) / (backdrop->rect.h * box.Scale()));
    const engine::Vec2 size{backdrop->rect.w * cover, backdrop->rect.h * cover};
    const engine::Vec2 centre =
        box.ToCanvas({static_cast<float>(w) / 2, static_cast<float>(h) / 2});
    engine::DrawImage wide = *backdrop;
    wide.rect = {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    wide.rotation = 0;
    wide.tint = {wide.tint.r * 0.55f, wide.tint.g * 0.55f, wide.tint.b * 0.55f, 1};
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    Image(wide);
}

void DrawListRenderer::PushClip(const engine::Rect& canvasRect) {
    SDL_Rect inner = Covering(box.ToPixels(canvasRect));
    SDL_Rect both{0, 0, 0, 0};
    // A nested clip can only shrink the one around it. An empty overlap is pushed as well, so that
    // its own pop takes it off again.
    if (!SDL_IntersectRect(&inner, &clips.back(), &both)) {
        both = {0, 0, 0, 0};
    }
    clips.push_back(both);
    ApplyClip();
}

void DrawListRenderer::PopClip() {
    // The canvas clip at the bottom is never popped, whatever the list does.
    if (clips.size() > 1) {
        clips.pop_back();
        ApplyClip();
    }
}

void DrawListRenderer::ApplyClip() {
    // An empty rectangle would switch clipping off in SDL; draws are skipped instead while the
    // clip is empty, and the rectangle is only handed over when it has area.
    if (clips.back().w > 0 && clips.back().h > 0) {
        SDL_RenderSetClipRect(renderer, &clips.back());
    }
}

void DrawListRenderer::FilledRect(const engine::DrawRect& rect) {
    const engine::Rect dest = box.ToPixels(rect.rect);
    if (dest.w <= 0 || dest.h <= 0) {
        return;
    }
    const SDL_Color color = ToSdl(rect.color);
    const float radius = rect.cornerRadius * box.Scale();
    // A fully covering colour is copied rather than blended. The mode also holds for the
    // untextured triangles below.
    SDL_SetRenderDrawBlendMode(renderer, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (radius < 0.5f) {
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
        const SDL_FRect r{dest.x, dest.y, dest.w, dest.h};
        SDL_RenderFillRectF(renderer, &r);
        return;
    }
    // Segments grow with the radius: 20 pixels give 10, anything under 8 gives 3, and 48 or more
    // gives 24.
    const int segments = std::clamp(static_cast<int>(radius / 2), 3, 24);
    const std::vector<engine::Vec2> points = RoundedRectTriangles(dest, radius, segments);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(points.size());
    for (const engine::Vec2& p : points) {
        vertices.push_back({{p.x, p.y}, color, {0, 0}});
    }
    // There is no index list, so every three vertices in a row form one triangle.
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                       nullptr, 0);
}

DrawListRenderer::CachedTexture DrawListRenderer::Upload(SDL_Surface* surface) const {
    return Upload(surface, surface && Opaque(*surface));
}

DrawListRenderer::CachedTexture DrawListRenderer::Upload(SDL_Surface* surface, bool opaque) const {
    CachedTexture cached;
    if (!surface) {
        return cached;
    }
    cached.texture.reset(SDL_CreateTextureFromSurface(renderer, surface));
    if (cached.texture) {
        cached.w = surface->w;
        cached.h = surface->h;
        SDL_SetTextureBlendMode(cached.texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(cached.texture.get(), SDL_ScaleModeLinear);
        cached.opaque = opaque;
    }
    return cached;
}

const DrawListRenderer::CachedTexture* DrawListRenderer::Picture(const std::string& sprite, int w,
                                                                 int h) {
    if (missing.contains(sprite)) {
        return nullptr;
    }
    const std::string key = sprite + '@' + std::to_string(w) + 'x' + std::to_string(h);
    if (const CachedTexture* found = pictures.Find(key)) {
        return found;
    }
    if (!collecting && !readAhead && drawing) {
        ReadAhead();  // the frame's first picture to read: look at what else it will need
    }
    if (collecting) {
        const bool noted = std::any_of(decodes.begin(), decodes.end(),
                                       [&key](const auto& decode) { return decode->key == key; });
        if (!noted && !sprite.starts_with(Pictures::kEmojiPrefix)) {
            auto decode = std::make_unique<Decode>();
            decode->key = key;
            decode->sprite = sprite;
            decode->w = w;
            decode->h = h;
            decodes.push_back(std::move(decode));
        }
        return nullptr;
    }
    SurfacePtr surface;
    bool opaque = false;
    if (!TakeDecoded(key, surface, opaque)) {
        surface = pictureFiles.Load(sprite, w, h);
        opaque = surface && Opaque(*surface);
    }
    CachedTexture uploaded = Upload(surface.get(), opaque);
    if (!uploaded.texture) {
        missing.insert(sprite);
        engine::Services::Log().Warning("Picture not found or unreadable: " + sprite);
        return nullptr;
    }
    const std::size_t bytes = static_cast<std::size_t>(uploaded.w) * uploaded.h * 4;
    return &pictures.Insert(key, std::move(uploaded), bytes);
}

const DrawListRenderer::CachedTexture* DrawListRenderer::MovingPicture(const std::string& sprite,
                                                                       int w, int h) {
    // Drawn up to a quarter smaller, a raster still looks right while it moves.
    const auto serves = [](int have, int want) { return have >= want && have <= want * 5 / 4 + 4; };
    std::vector<std::pair<int, int>>& made = moving[sprite];
    for (const auto& [mw, mh] : made) {
        if (serves(mw, w) && serves(mh, h)) {
            const std::string key = sprite + '@' + std::to_string(mw) + 'x' + std::to_string(mh);
            if (const CachedTexture* found = pictures.Find(key)) {
                return found;
            }
        }
    }
    const CachedTexture* const picture = Picture(sprite, w, h);
    if (!picture) {
        return nullptr;
    }
    std::erase(made, std::pair{w, h});
    made.insert(made.begin(), {w, h});
    // Together they hold at most a screen's pixels, the newest always kept.
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < made.size(); ++i) {
        bytes +=
            static_cast<std::size_t>(made[i].first) * static_cast<std::size_t>(made[i].second) * 4;
        if (i > 0 && bytes > screenBytes) {
            for (std::size_t old = i; old < made.size(); ++old) {
                pictures.EraseUnlessUsed(sprite + '@' + std::to_string(made[old].first) + 'x' +
                                         std::to_string(made[old].second));
            }
            made.resize(i);
            break;
        }
    }
    return picture;
}

DrawListRenderer::RasterChoice DrawListRenderer::RasterSize(const std::string& sprite,
                                                            const engine::Rect& dest) {
    // Frames in a row at one size before a picture counts as settled again after a tween.
    constexpr std::uint64_t kSettleFrames = 10;
    // A new size this soon after the picture last took a new size is a tween going on.
    constexpr std::uint64_t kTweenGapFrames = 4;
    constexpr std::size_t kMaxRuns = 4096;
    const int exactW = std::max(1, static_cast<int>(std::lround(dest.w)));
    const int exactH = std::max(1, static_cast<int>(std::lround(dest.h)));
    if (sizes.size() > kMaxRuns) {
        // What the last frame drew stays; runs that ended go.
        std::erase_if(sizes, [this](const auto& entry) { return entry.second.last + 1 < frame; });
        if (resizes.size() > kMaxRuns) {
            resizes.clear();
        }
    }
    const std::string key = sprite + '@' + std::to_string(exactW) + 'x' + std::to_string(exactH);
    SizeRun& run = sizes[key];
    if (run.last == 0 || run.last + 1 < frame) {
        // A new run at this size. Whether the picture was taking new sizes just before tells a
        // tween from a picture newly shown; new sizes in this same frame are copies shown at once.
        Resizes& resized = resizes[sprite];
        const std::uint64_t before = resized.last == frame ? resized.before : resized.last;
        run.tween = before != 0 && frame - before <= kTweenGapFrames;
        run.first = frame;
        if (resized.last != frame) {
            resized.before = resized.last;
            resized.last = frame;
        }
    }
    run.last = frame;
    if (run.tween && frame - run.first < kSettleFrames) {
        return {Bucket(dest.w), Bucket(dest.h), true};
    }
    return {exactW, exactH, false};
}

void DrawListRenderer::Placeholder(const engine::Rect& dest) {
    if (collecting) {
        return;
    }
    // Loud on purpose: a missing picture must be seen, not silently skipped.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 255, 0, 255, 255);
    const SDL_FRect r{dest.x, dest.y, dest.w, dest.h};
    SDL_RenderFillRectF(renderer, &r);
}

}  // namespace sdl
