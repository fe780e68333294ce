// Text runs: rendered once in white per string, size and weight, then coloured at draw time.
#include <algorithm>
#include <cmath>

#include "sdl/DrawListRenderer.h"

namespace sdl {

namespace {

Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

}  // namespace

const DrawListRenderer::CachedTexture* DrawListRenderer::TextTexture(const std::string& text,
                                                                     int pixelSize, bool bold,
                                                                     bool underline, int outline) {
    std::string key = text;
    key += '\x1f';
    key += std::to_string(pixelSize);
    key += bold ? 'b' : 'r';
    key += underline ? 'u' : '-';
    key += std::to_string(outline);
    if (const CachedTexture* found = texts.Find(key)) {
        return found;
    }
    TTF_Font* const font = fonts.Text(pixelSize, bold);
    // The font objects are shared, so style and outline are put back right after rendering.
    TTF_SetFontStyle(font, underline ? TTF_STYLE_UNDERLINE : TTF_STYLE_NORMAL);
    TTF_SetFontOutline(font, outline);
    const SurfacePtr surface(
        TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
    TTF_SetFontOutline(font, 0);
    TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
    CachedTexture uploaded = Upload(surface.get());
    if (!uploaded.texture) {
        return nullptr;
    }
    const std::size_t bytes = static_cast<std::size_t>(uploaded.w) * uploaded.h * 4;
    return &texts.Insert(key, std::move(uploaded), bytes);
}

void DrawListRenderer::Text(const engine::DrawText& text) {
    const float scale = box.Scale();
    const bool outlined = text.outline.a > 0;
    for (const engine::DrawTextRun& run : text.runs) {
        if (run.text.empty() || run.size <= 0 || run.color.a <= 0 ||
            std::fabs(run.scaleX) < 1e-3f) {
            continue;
        }
        const int pixels = std::max(1, static_cast<int>(std::lround(run.size * scale)));
        // Whole pixels keep glyph edges crisp.
        const engine::Vec2 origin = box.ToPixels(run.position);
        const float x = std::round(origin.x);
        const float y = std::round(origin.y);
        const engine::Vec2 pivot = box.ToPixels(run.pivot);

        const auto blit = [&](const CachedTexture& glyphs, const engine::Color& color,
                              float inset) {
            SDL_SetTextureColorMod(glyphs.texture.get(), Channel(color.r), Channel(color.g),
                                   Channel(color.b));
            SDL_SetTextureAlphaMod(glyphs.texture.get(), Channel(color.a * run.color.a));
            // Drawn one texel to one pixel: any stretch would blur the glyph edges.
            SDL_FRect target{x - inset, y - inset, static_cast<float>(glyphs.w),
                             static_cast<float>(glyphs.h)};
            // A squash about the pivot (a card's label while the card turns); negative mirrors.
            const float squash = std::fabs(run.scaleX);
            if (run.scaleX > 0) {
                target.x = pivot.x + (target.x - pivot.x) * squash;
            } else {
                target.x = pivot.x - (target.x + target.w - pivot.x) * squash;
            }
            target.w *= squash;
            const SDL_FPoint centre{pivot.x - target.x, pivot.y - target.y};
            SDL_RenderCopyExF(renderer, glyphs.texture.get(), nullptr, &target, run.rotation,
                              &centre, run.scaleX < 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        };
        if (outlined) {
            const int outline = std::max(1, pixels / 12);
            if (const CachedTexture* ring =
                    TextTexture(run.text, pixels, run.bold, run.underline, outline)) {
                blit(*ring, text.outline.WithAlpha(text.outline.a), static_cast<float>(outline));
            }
        }
        if (const CachedTexture* glyphs =
                TextTexture(run.text, pixels, run.bold, run.underline, 0)) {
            blit(*glyphs, run.color.WithAlpha(1), 0);
        }
    }
}

}  // namespace sdl
