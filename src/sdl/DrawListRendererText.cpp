// Text runs: rendered once in white per string, size and weight, then coloured at draw time.
#include <algorithm>
#include <cmath>

#include "sdl/DrawListRenderer.h"

namespace sdl {

namespace {

Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

SDL_Color ToColour(const engine::Color& color) {
    return {Channel(color.r), Channel(color.g), Channel(color.b), 255};
}

}  // namespace

const DrawListRenderer::CachedTexture* DrawListRenderer::TextTexture(const std::string& text,
                                                                     int pixelSize, bool bold,
                                                                     bool underline, int outline,
                                                                     SDL_Color colour) {
    std::string key = text;
    key += '\x1f';
    key += std::to_string(pixelSize);
    key += bold ? 'b' : 'r';
    key += underline ? 'u' : '-';
    key += std::to_string(outline);
    key += '#';
    key += std::to_string(colour.r << 16 | colour.g << 8 | colour.b);
    if (const CachedTexture* found = texts.Find(key)) {
        return found;
    }
    TTF_Font* const font = fonts.Text(pixelSize, bold);
    // The font objects are shared, so style and outline are put back right after rendering.
    TTF_SetFontStyle(font, underline ? TTF_STYLE_UNDERLINE : TTF_STYLE_NORMAL);
    TTF_SetFontOutline(font, outline);
    colour.a = 255;
    const SurfacePtr surface(TTF_RenderUTF8_Blended(font, text.c_str(), colour));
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

        // Glyphs are rendered in their colour rather than tinted at draw time: the software
        // renderer's plain alpha blit is several times faster than its modulating one.
        const auto blit = [&](const CachedTexture& glyphs, float alpha, float inset) {
            if (collecting) {
                return;  // made ready ahead of drawing
            }
            SDL_SetTextureAlphaMod(glyphs.texture.get(), Channel(alpha));
            // Drawn one texel to one pixel: any stretch would blur the glyph edges.
            SDL_FRect target{x - inset, y - inset, static_cast<float>(glyphs.w),
                             static_cast<float>(glyphs.h)};
            if (run.rotation == 0 && run.scaleX == 1) {
                SDL_RenderCopyF(renderer, glyphs.texture.get(), nullptr, &target);
                return;
            }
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
            if (const CachedTexture* ring = TextTexture(run.text, pixels, run.bold, run.underline,
                                                        outline, ToColour(text.outline))) {
                blit(*ring, text.outline.a * run.color.a, static_cast<float>(outline));
            }
        }
        if (const CachedTexture* glyphs =
                TextTexture(run.text, pixels, run.bold, run.underline, 0, ToColour(run.color))) {
            blit(*glyphs, run.color.a, 0);
        }
    }
}

}  // namespace sdl
