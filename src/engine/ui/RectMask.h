// Clips the children of its element to the element's rectangle, in drawing and in taps: the
// viewport of a scroll view.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class RectMask : public Component {};

}  // namespace engine
