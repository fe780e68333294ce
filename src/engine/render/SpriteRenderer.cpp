#include "engine/render/SpriteRenderer.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Placement.h"
#include "engine/render/WorldTransform.h"

namespace engine {

Rect SpriteRenderer::LocalRect() const {
    return {-pivot.x * size.x, -(1 - pivot.y) * size.y, size.x, size.y};
}

bool SpriteRenderer::BuildDraw(const Affine2& worldToCanvas, DrawImage& out) const {
    const float alpha = color.a * Owner().WorldAlpha();
    if (sprite.empty() || size.x == 0 || size.y == 0 || alpha <= 0) {
        return false;
    }
    // Object space is y up; the local rectangle is written y down, hence the flip.
    const Affine2 toCanvas = worldToCanvas * WorldMatrix(Owner()) * Affine2::Scale({1, -1});
    const Placement p = Place(toCanvas, LocalRect());
    if (p.rect.w <= 0.01f || p.rect.h <= 0.01f) {
        return false;  // edge-on or shrunk away
    }
    std::string name = std::move(out.sprite);  // keeps the storage it brings
    out = DrawImage{};
    out.sprite = std::move(name);
    out.sprite = sprite;
    out.rect = p.rect;
    out.rotation = p.rotation;
    out.tint = color.WithAlpha(alpha);
    out.flipX = flipX != p.mirrored;
    out.fillsLetterbox = fillsLetterbox;
    return true;
}

}  // namespace engine
