/*
 * Stays registered with LayoutRebuilder for its whole lifetime; Apply writes the preferred size of
 * the layout group or text on the same object into sizeDelta, on the axes set to fit.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

ContentSizeFitter::ContentSizeFitter() {
    LayoutRebuilder::Track(*this);
}

ContentSizeFitter::~ContentSizeFitter() {
    LayoutRebuilder::Untrack(*this);
}

void ContentSizeFitter::Apply() {
    RectTransform* rt = Owner().GetComponent<RectTransform>();
    if (!rt) {
        return;
    }
    Vec2 preferred;
    const Vec2 current = rt->Size();
    // A layout group takes precedence over a text on the same object.
    if (const LayoutGroup* group = Owner().GetComponent<LayoutGroup>()) {
        preferred = group->PreferredSize();
    } else if (const Text* text = Owner().GetComponent<Text>()) {
        const TextLayoutResult& layout = text->CurrentLayout();
        preferred = {layout.width, text->PreferredHeight(current.x)};
    } else {
        return;
    }
    // Keep the anchors: the size beyond their span is what changes.
    const Vec2 span = {current.x - rt->sizeDelta.x, current.y - rt->sizeDelta.y};
    // A width of 300 with a sizeDelta of 100 has a span of 200, so a preferred width of 250 sets
    // sizeDelta to 50.
    if (horizontalFit == FitMode::PreferredSize) {
        rt->sizeDelta.x = preferred.x - span.x;
    }
    if (verticalFit == FitMode::PreferredSize) {
        rt->sizeDelta.y = preferred.y - span.y;
    }
}

}  // namespace engine
