#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Placement.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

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
    for (Scene* scene : DrawnScenes(world)) {
        for (const auto& root : scene->Roots()) {
            Rebuild(*root);
        }
    }
}

}  // namespace engine
