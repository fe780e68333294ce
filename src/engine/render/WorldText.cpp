/*
 * Lays a world label out in canvas pixels and hands the result to the text block, for drawing and
 * link lookup alike. Both go through Place, so links match the drawn text as long as Draw receives
 * the same main camera matrix that FindLinkAt uses. Placement is worked out again on each call.
 */
#include "engine/render/WorldText.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldTransform.h"

namespace engine {

WorldText::Placed WorldText::Place(const Affine2& worldToCanvas) const {
    const Affine2 toWorld = WorldMatrix(Owner());
    // The floor keeps 1 / ppu finite when the object is scaled to nothing.
    const float ppu = std::max((worldToCanvas * toWorld).ScaleY(), 1e-6f);
    Placed p;
    p.settings.fontSize = fontSize * ppu;
    if (minFontSize > 0 && minFontSize < fontSize) {
        p.settings.bestFit = true;
        p.settings.minSize = minFontSize * ppu;
        p.settings.maxSize = fontSize * ppu;
    }
    p.settings.color = color;
    p.settings.alignment = alignment;
    p.settings.wrap = wrap;
    p.settings.lineSpacing = lineSpacing;
    p.box = {0, 0, size.x * ppu, size.y * ppu};
    // Box space (pixels, y down from its top-left) to object space (world units, y up).
    const Affine2 toObject = Affine2::Translate({-pivot.x * size.x, (1 - pivot.y) * size.y}) *
                             Affine2::Scale({1 / ppu, -1 / ppu});
    // With size 2x0.5, a centred pivot and ppu 100, box corner (0, 0) maps to object point (-1,
    // 0.25) and (200, 50) to (1, -0.25).
    p.toCanvas = worldToCanvas * toWorld * toObject;
    return p;
}

void WorldText::Draw(const Affine2& worldToCanvas, DrawList& out) const {
    const Placed p = Place(worldToCanvas);
    Color multiply = Color::White();
    multiply.a = Owner().WorldAlpha();
    block_.Emit(p.settings, p.box, p.toCanvas, multiply, outline, out);
}

std::string WorldText::FindLinkAt(Vec2 canvasPoint) const {
    const Placed p = Place(Camera::MainWorldToCanvas());
    return block_.LinkAt(p.settings, p.box, p.toCanvas, canvasPoint);
}

}  // namespace engine
