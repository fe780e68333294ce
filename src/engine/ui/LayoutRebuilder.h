// The layout pass: before a frame is drawn or a tap is routed, every active layout group and
// content-size fitter runs, innermost first, so sizes settle before their parents use them.
#pragma once

namespace engine {

class SceneObject;
class World;

class LayoutRebuilder {
public:
    static void RebuildAll(World& world);
    // One subtree, at once (after filling a list, to read its positions in the same frame).
    static void Rebuild(SceneObject& root);
};

}  // namespace engine
