/*
 * Tests the point in the frame's own space; a transform without an inverse is never hit.
 */
#include "engine/ui/Graphic.h"

namespace engine {

bool Graphic::HitTest(const UiFrame& frame, Vec2 canvasPoint) const {
    if (!frame.toCanvas.Invertible()) {
        return false;
    }
    return frame.local.Contains(frame.toCanvas.Inverse().Apply(canvasPoint));
}

}  // namespace engine
