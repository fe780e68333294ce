/*
 * Keeps one process-wide list of the live fitters and groups and runs them in dependency order.
 * RebuildAll copies the eligible ones into a work list, sorts it by depth and runs it, while
 * Rebuild walks a single subtree recursively and does not use the list. Both finish descendants
 * before their ancestors, and a fitter before the group on the same object.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

namespace {

// The flag records which type the pointer had when tracked; Run relies on it to choose a valid
// static_cast.
struct Element {
    Component* component = nullptr;
    bool fitter = false;
};

// Depth is stored so that sorting need not climb the parents at each comparison.
struct Pending {
    int depth = 0;
    const SceneObject* object = nullptr;
    Element element;
};

std::vector<Element>& Elements() {
    static std::vector<Element> elements;
    return elements;
}

int Depth(const SceneObject& object) {
    int depth = 0;
    for (const SceneObject* o = object.Parent(); o; o = o->Parent()) {
        ++depth;
    }
    return depth;
}

// Checks neither the enabled nor the active state; RebuildAll filters before queuing.
void Run(const Element& element) {
    if (element.fitter) {
        static_cast<ContentSizeFitter*>(element.component)->Apply();
    } else {
        static_cast<LayoutGroup*>(element.component)->SetLayout();
    }
}

}  // namespace

void LayoutRebuilder::Track(ContentSizeFitter& fitter) {
    Elements().push_back({&fitter, true});
}

void LayoutRebuilder::Track(LayoutGroup& group) {
    Elements().push_back({&group, false});
}

// Compares addresses only, so a component can call it from its destructor.
void LayoutRebuilder::Untrack(const Component& element) {
    std::vector<Element>& elements = Elements();
    elements.erase(std::remove_if(elements.begin(), elements.end(),
                                  [&](const Element& e) { return e.component == &element; }),
                   elements.end());
}

// An inactive object cuts off its whole subtree. Ancestors of the starting object are not checked,
// so a list can be laid out while its parent is still hidden.
void LayoutRebuilder::Rebuild(SceneObject& object) {
    if (!object.ActiveSelf()) {
        return;
    }
    for (const auto& child : object.Children()) {
        Rebuild(*child);
    }
    ContentSizeFitter* fitter = object.GetComponent<ContentSizeFitter>();
    if (fitter && fitter->Enabled()) {
        fitter->Apply();
    }
    LayoutGroup* group = object.GetComponent<LayoutGroup>();
    if (group && group->Enabled()) {
        group->SetLayout();
    }
}

void LayoutRebuilder::RebuildAll(World& world) {
    // Kept between frames so a steady frame allocates nothing. A layout step may add or remove
    // elements, which changes the tracked list, never this one.
    static std::vector<Pending> pending;
    pending.clear();
    for (const Element& e : Elements()) {
        const SceneObject& object = e.component->Owner();
        const Scene& scene = object.GetScene();
        // The scene must be the very one this world holds at that index; elements of any other
        // scene are passed over.
        if (!e.component->Enabled() || world.Scenes().GetScene(scene.Index()) != &scene ||
            !object.ActiveInHierarchy()) {
            continue;
        }
        pending.push_back({Depth(object), &object, e});
    }
    // Deeper first, so every element's descendants have settled before it; on one object the
    // fitter before the group, as the fitter reads what the group's children need.
    std::stable_sort(pending.begin(), pending.end(), [](const Pending& a, const Pending& b) {
        if (a.depth != b.depth) {
            return a.depth > b.depth;
        }
        // The address order means nothing in itself: it keeps one object's elements side by side,
        // so the fitter test below decides only within an object.
        if (a.object != b.object) {
            return a.object < b.object;
        }
        return a.element.fitter && !b.element.fitter;
    });
    for (const Pending& p : pending) {
        Run(p.element);
    }
}

}  // namespace engine
