#include "engine/ui/SafeArea.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void SafeArea::Apply() {
    RectTransform* rt = Owner().GetComponent<RectTransform>();
    if (!rt) {
        return;
    }
    const Rect safe = Screen::SafeArea();
    const float w = Screen::Width(), h = Screen::Height();
    // Anchors count y from the bottom; the safe rectangle from the top.
    rt->anchorMin = {safe.x / w, (h - safe.y - safe.h) / h};
    rt->anchorMax = {(safe.x + safe.w) / w, (h - safe.y) / h};
}

}  // namespace engine
