// A picture in the UI: panels and icons (simple or nine-sliced), and bars and the wheel's
// timers drawn as a share of the picture (filled).
#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };

    std::string sprite;
    Type type = Type::Simple;
    float sliceBorder = 0;  // picture pixels, for Sliced
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Start;
    bool preserveAspect = false;
    // The scene's backdrop, which also fills the bars of a letterboxed window.
    bool fillsLetterbox = false;

    float FillAmount() const { return fillAmount_; }
    // Kept within 0..1.
    void SetFillAmount(float amount);

    void Draw(const UiFrame& frame, Color multiply, DrawList& out) const override;

private:
    float fillAmount_ = 1;
};

}  // namespace engine
