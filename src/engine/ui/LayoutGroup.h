// Places the active children of a UI element one after another (vertical, horizontal) or in a
// grid, with padding, spacing and an alignment of the whole block; the layout pass before each
// frame runs it, and a ContentSizeFitter can size the element to what it needs.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
public:
    LayoutGroup();
    ~LayoutGroup() override;
    LayoutGroup(const LayoutGroup&) = delete;
    LayoutGroup& operator=(const LayoutGroup&) = delete;

    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Positions the children now.
    virtual void SetLayout() = 0;
    // The size that holds every child with padding and spacing (layout units).
    virtual Vec2 PreferredSize() const = 0;

protected:
    std::vector<RectTransform*> LaidOutChildren() const;
    Vec2 OwnSize() const;
    // Puts `child` with its top-left corner at `topLeft` from the group's top-left corner.
    static void Place(RectTransform& child, Vec2 topLeft, Vec2 size);
};

// One after another down (vertical) or across (horizontal).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    // Size children across the group's inner width (vertical) or height (horizontal).
    bool childControlCross = false;

    void SetLayout() override;
    Vec2 PreferredSize() const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

// Cells of one size in rows, left to right then top to bottom.
class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    // 0: as many columns as fit the width; otherwise exactly this many.
    int fixedColumnCount = 0;

    void SetLayout() override;
    Vec2 PreferredSize() const override;
    int Columns(size_t cells) const;
};

}  // namespace engine
