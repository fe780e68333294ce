/*
 * Puts a message on the label at full alpha and fades it out, each new message restarting the
 * fade.
 */
#include "game/menus/MenuNotice.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

void MenuNotice::Show(const std::string& message) {
    engine::Text* label = text.Get();
    if (!label) {
        return;
    }
    engine::SceneObject& object = plate ? *plate.Get() : label->Owner();
    label->SetText(message);
    object.SetActive(true);
    object.localAlpha = 1;
    engine::Tweens& tweens = engine::World::Current().GetTweens();
    // An older fade would otherwise hide the new message early: shown 2 seconds into a 2.5-second
    // fade, it would last half a second.
    tweens.Cancel(object);
    tweens.Fade(object, 0, seconds)
        .SetEase(engine::Ease::InQuad)
        .SetIgnoreTimeScale()
        .OnComplete([ref = engine::Ref<engine::SceneObject>(object)] {
            if (ref) {
                ref->SetActive(false);
            }
        });
}

}  // namespace game
