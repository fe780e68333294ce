// The layout pass: before a frame is drawn or a tap is routed, every active layout group and
// content-size fitter runs, innermost first, so sizes settle before their parents use them.
#pragma once

namespace engine {

class Component;
class ContentSizeFitter;
class LayoutGroup;
class SceneObject;
class World;

class LayoutRebuilder {
public:
    // Every fitter and group of the drawn scenes. Only the layout elements that exist are
    // visited, never the whole tree: a board of cards has none under its cards.
    static void RebuildAll(World& world);
    // One subtree, at once (after filling a list, to read its positions in the same frame).
    static void Rebuild(SceneObject& root);

    // Fitters and groups announce themselves while they exist.
    static void Track(ContentSizeFitter& fitter);
    static void Track(LayoutGroup& group);
    static void Untrack(const Component& element);
};

}  // namespace engine
