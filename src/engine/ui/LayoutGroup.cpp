/*
 * Turns a group's children into top-left corners and sizes, which Place writes into each child's
 * anchors, size and anchored position. Both SetLayout methods measure their content with
 * PreferredSize, share out the room left over by the alignment fractions and step through the
 * children in order. The linear groups read child sizes from sizeDelta, so these must have settled
 * before the group runs, while the grid gives each child cellSize.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The tracked list keeps a raw pointer, so the destructor must take it out again.
LayoutGroup::LayoutGroup() {
    LayoutRebuilder::Track(*this);
}

LayoutGroup::~LayoutGroup() {
    LayoutRebuilder::Untrack(*this);
}

// A child without a RectTransform gets no slot and no spacing. Only the child's own active flag
// counts, so a group under an inactive parent can still be measured.
std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
    std::vector<RectTransform*> out;
    for (const auto& child : Owner().Children()) {
        if (!child->ActiveSelf() || child->IsDestroying()) {
            continue;
        }
        if (RectTransform* rt = child->GetComponent<RectTransform>()) {
            out.push_back(rt);
        }
    }
    return out;
}

Vec2 LayoutGroup::OwnSize() const {
    const RectTransform* rt = Owner().GetComponent<RectTransform>();
    return rt ? rt->Size() : Vec2{};
}

// Both anchors sit on the parent's top-left corner, so their span is zero and sizeDelta is the
// whole size. The y sign flips because anchored positions point up: topLeft {10, 20}, size {100,
// 50} and a centred pivot give anchoredPosition {60, -45}.
void LayoutGroup::Place(RectTransform& child, Vec2 topLeft, Vec2 size) {
    child.anchorMin = {0, 1};
    child.anchorMax = {0, 1};
    child.sizeDelta = size;
    child.anchoredPosition = {topLeft.x + child.pivot.x * size.x,
                              -(topLeft.y + (1 - child.pivot.y) * size.y)};
}

Vec2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    const auto children = LaidOutChildren();
    float along = 0, across = 0;
    for (const RectTransform* c : children) {
        along += vertical_ ? c->sizeDelta.y : c->sizeDelta.x;
        across = std::max(across, vertical_ ? c->sizeDelta.x : c->sizeDelta.y);
    }
    // Gaps lie only between children: three of 40 with spacing 10 need 140. Without the check, an
    // empty group's unsigned size() - 1 would wrap to a huge number.
    if (!children.empty()) {
        along += spacing * static_cast<float>(children.size() - 1);
    }
    return vertical_
               ? Vec2{padding.left + padding.right + across, padding.top + padding.bottom + along}
               : Vec2{padding.left + padding.right + along, padding.top + padding.bottom + across};
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    const auto children = LaidOutChildren();
    const Vec2 own = OwnSize();
    const Vec2 inner = {own.x - padding.left - padding.right, own.y - padding.top - padding.bottom};
    const Vec2 preferred = PreferredSize();
    const float block = vertical_ ? preferred.y - padding.top - padding.bottom
                                  : preferred.x - padding.left - padding.right;
    // Free room before the first child. With a fraction of 0.5, inner 300 and block 140 start at
    // 80; inner 100 starts at -20, so an oversized block spills equally over both ends.
    float pos = vertical_ ? (inner.y - block) * AnchorY(childAlignment)
                          : (inner.x - block) * AnchorX(childAlignment);
    for (RectTransform* c : children) {
        Vec2 size = {std::fabs(c->sizeDelta.x), std::fabs(c->sizeDelta.y)};
        // A child stretched this way leaves no free room across, so the alignment no longer moves
        // it on that axis.
        if (childControlCross) {
            (vertical_ ? size.x : size.y) = vertical_ ? inner.x : inner.y;
        }
        Vec2 topLeft;
        if (vertical_) {
            topLeft = {padding.left + (inner.x - size.x) * AnchorX(childAlignment),
                       padding.top + pos};
            pos += size.y + spacing;
        } else {
            topLeft = {padding.left + pos,
                       padding.top + (inner.y - size.y) * AnchorY(childAlignment)};
            pos += size.x + spacing;
        }
        Place(*c, topLeft, size);
    }
}

int GridLayoutGroup::Columns(size_t cells) const {
    int columns = fixedColumnCount;
    if (columns <= 0) {
        const float inner = OwnSize().x - padding.left - padding.right;
        // n columns have n - 1 gaps, so one extra gap is added before dividing: inner 320, cells
        // 100 and spacing 10 give 330 / 110 = 3.
        columns = static_cast<int>(std::floor((inner + spacing.x) / (cellSize.x + spacing.x)));
    }
    columns = std::max(columns, 1);
    // Capping at the cell count lets a single short row be aligned by the width it really fills;
    // it applies to a fixed column count too.
    return cells > 0 ? std::min(columns, static_cast<int>(cells)) : columns;
}

Vec2 GridLayoutGroup::PreferredSize() const {
    const size_t n = LaidOutChildren().size();
    const int cols = Columns(n);
    // Division rounded up: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows.
    const int rows = n == 0 ? 0 : static_cast<int>((n + cols - 1) / cols);
    const auto span = [](int k, float cell, float gap) {
        return k > 0 ? static_cast<float>(k) * cell + static_cast<float>(k - 1) * gap : 0.0f;
    };
    return {padding.left + padding.right + span(cols, cellSize.x, spacing.x),
            padding.top + padding.bottom + span(rows, cellSize.y, spacing.y)};
}

void GridLayoutGroup::SetLayout() {
    const auto children = LaidOutChildren();
    const int cols = Columns(children.size());
    const Vec2 own = OwnSize();
    const Vec2 preferred = PreferredSize();
    // The preferred size already includes the padding, so this is purely the room left around the
    // block.
    const Vec2 free = {own.x - preferred.x, own.y - preferred.y};
    const Vec2 start = {padding.left + free.x * AnchorX(childAlignment),
                        padding.top + free.y * AnchorY(childAlignment)};
    for (size_t i = 0; i < children.size(); ++i) {
        const int col = static_cast<int>(i) % cols;
        const int row = static_cast<int>(i) / cols;
        Place(*children[i],
              {start.x + static_cast<float>(col) * (cellSize.x + spacing.x),
               start.y + static_cast<float>(row) * (cellSize.y + spacing.y)},
              cellSize);
    }
}

}  // namespace engine
