/*
 * Climbs from the object to the top of its tree; one enabled group that forbids interaction
 * settles the answer, whatever nearer groups say.
 */
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        if (const CanvasGroup* g = o->GetComponent<CanvasGroup>();
            g && g->Enabled() && !g->interactable) {
            return false;
        }
    }
    return true;
}

}  // namespace engine
