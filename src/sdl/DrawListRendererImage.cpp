// Pictures: plain, tinted, rotated, mirrored, partly filled and nine-sliced.
#include <algorithm>
#include <cmath>

#include "sdl/DrawListRenderer.h"
#include "sdl/FillGeometry.h"

namespace sdl {

namespace {

Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

SDL_Rect SourceRect(const engine::Rect& uv, int w, int h) {
    const int x0 = static_cast<int>(std::lround(uv.x * w));
    const int y0 = static_cast<int>(std::lround(uv.y * h));
    const int x1 = static_cast<int>(std::lround((uv.x + uv.w) * w));
    const int y1 = static_cast<int>(std::lround((uv.y + uv.h) * h));
    return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

engine::Rect Snapped(const engine::Rect& rect) {
    const float x0 = std::round(rect.x);
    const float y0 = std::round(rect.y);
    return {x0, y0, std::round(rect.x + rect.w) - x0, std::round(rect.y + rect.h) - y0};
}

}  // namespace

void DrawListRenderer::Image(const engine::DrawImage& image) {
    engine::Rect dest = box.ToPixels(image.rect);
    if (dest.w <= 0 || dest.h <= 0 || image.tint.a <= 0) {
        return;
    }
    if (image.preserveAspect) {
        if (const auto natural = pictureFiles.NaturalSize(image.sprite);
            natural && natural->w > 0 && natural->h > 0) {
            const float fit = std::min(dest.w / static_cast<float>(natural->w),
                                       dest.h / static_cast<float>(natural->h));
            const engine::Vec2 centre = dest.Center();
            const float w = static_cast<float>(natural->w) * fit;
            const float h = static_cast<float>(natural->h) * fit;
            dest = {centre.x - w / 2, centre.y - h / 2, w, h};
        }
    }
    if (image.fill != engine::FillMethod::None && image.fillAmount <= 0) {
        return;
    }
    if (image.sliceBorder > 0 && image.fill == engine::FillMethod::None) {
        Sliced(image, dest);
        return;
    }
    // Upright pictures land on whole pixels, so a settled one is a plain copy of its raster.
    const bool upright = std::fmod(image.rotation, 360.0f) == 0;
    if (upright) {
        dest = Snapped(dest);
        if (dest.w <= 0 || dest.h <= 0) {
            return;
        }
    }
    const RasterChoice raster = RasterSize(image.sprite, dest);
    const CachedTexture* const picture = raster.moving
                                             ? MovingPicture(image.sprite, raster.w, raster.h)
                                             : Picture(image.sprite, raster.w, raster.h);
    if (!picture) {
        Placeholder(dest);
        return;
    }
    SDL_Texture* const texture = picture->texture.get();
    if (image.fill == engine::FillMethod::Radial360) {
        Radial(*picture, image, dest);
        return;
    }
    SDL_SetTextureColorMod(texture, Channel(image.tint.r), Channel(image.tint.g),
                           Channel(image.tint.b));
    SDL_SetTextureAlphaMod(texture, Channel(image.tint.a));
    const SDL_RendererFlip flip = image.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;

    const PicturePiece piece =
        image.fill == engine::FillMethod::None
            ? PicturePiece{dest, {0, 0, 1, 1}}
            : LinearFill(dest, image.fill, image.fillOrigin, image.fillAmount, image.flipX);
    const SDL_Rect source = SourceRect(piece.source, picture->w, picture->h);
    if (source.w <= 0 || source.h <= 0 || piece.dest.w <= 0 || piece.dest.h <= 0) {
        return;
    }
    const engine::Rect shown = upright ? Snapped(piece.dest) : piece.dest;
    const SDL_FRect target{shown.x, shown.y, shown.w, shown.h};
    if (upright && !image.flipX) {
        SDL_SetTextureBlendMode(texture, picture->opaque && image.tint.a >= 1
                                             ? SDL_BLENDMODE_NONE
                                             : SDL_BLENDMODE_BLEND);
        SDL_RenderCopyF(renderer, texture, &source, &target);
        return;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // A filled strip still turns about the centre of the whole picture.
    const engine::Vec2 centre = dest.Center();
    const SDL_FPoint pivot{centre.x - shown.x, centre.y - shown.y};
    SDL_RenderCopyExF(renderer, texture, &source, &target, image.rotation, &pivot, flip);
}

void DrawListRenderer::Radial(const CachedTexture& picture, const engine::DrawImage& image,
                              const engine::Rect& dest) {
    const std::vector<TexturedPoint> points =
        RadialFillTriangles(dest, image.fillOrigin, image.fillAmount, image.flipX, image.rotation);
    if (points.empty()) {
        return;
    }
    SDL_SetTextureColorMod(picture.texture.get(), 255, 255, 255);
    SDL_SetTextureAlphaMod(picture.texture.get(), 255);
    SDL_SetTextureBlendMode(picture.texture.get(), SDL_BLENDMODE_BLEND);
    const SDL_Color tint{Channel(image.tint.r), Channel(image.tint.g), Channel(image.tint.b),
                         Channel(image.tint.a)};
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(points.size());
    for (const TexturedPoint& p : points) {
        vertices.push_back({{p.position.x, p.position.y}, tint, {p.uv.x, p.uv.y}});
    }
    SDL_RenderGeometry(renderer, picture.texture.get(), vertices.data(),
                       static_cast<int>(vertices.size()), nullptr, 0);
}

void DrawListRenderer::Sliced(const engine::DrawImage& image, const engine::Rect& dest) {
    // The border is given for the picture at its own size, so the corners keep their look at
    // every panel size: rasterise at the picture's size on this screen and stretch the middle.
    const auto natural = pictureFiles.NaturalSize(image.sprite);
    if (!natural || natural->w <= 0 || natural->h <= 0) {
        if (!missing.contains(image.sprite)) {
            Picture(image.sprite, Bucket(dest.w), Bucket(dest.h));
        }
        Placeholder(dest);
        return;
    }
    // Not bucketed: the panel's size here changes only with the window, and an exact size puts
    // the border on whole texels, so the stretched middle does not pick up the frame's colour.
    const float scale = box.Scale();
    const auto texels = [scale](int size) {
        return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
    };
    const CachedTexture* const picture =
        Picture(image.sprite, texels(natural->w), texels(natural->h));
    if (!picture) {
        Placeholder(dest);
        return;
    }
    SDL_Texture* const texture = picture->texture.get();
    SDL_SetTextureColorMod(texture, Channel(image.tint.r), Channel(image.tint.g),
                           Channel(image.tint.b));
    SDL_SetTextureAlphaMod(texture, Channel(image.tint.a));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const float sourceBorder =
        image.sliceBorder * static_cast<float>(picture->w) / static_cast<float>(natural->w);
    for (const PicturePiece& piece :
         NineSlice(dest, image.sliceBorder * scale, static_cast<float>(picture->w),
                   static_cast<float>(picture->h), sourceBorder)) {
        const SDL_Rect source = SourceRect(piece.source, picture->w, picture->h);
        // Each piece's edges go to whole pixels, taken from the shared edge positions, so two
        // neighbouring pieces meet exactly: rounded on their own, a panel at a fractional place
        // shows a one-pixel seam between its border and its middle.
        const float left = std::round(piece.dest.x);
        const float top = std::round(piece.dest.y);
        const SDL_FRect target{left, top, std::round(piece.dest.x + piece.dest.w) - left,
                               std::round(piece.dest.y + piece.dest.h) - top};
        if (target.w <= 0 || target.h <= 0) {
            continue;
        }
        SDL_RenderCopyF(renderer, texture, &source, &target);
    }
}

}  // namespace sdl
