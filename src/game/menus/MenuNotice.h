// A short message floating over the menu (the rating prompt's answers): it rises a little and
// fades out on its own.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class MenuNotice : public engine::Component {
public:
    // The label shown; its object is hidden between messages.
    engine::Ref<engine::Text> text;
    // What shows and fades: the label's plate (the label's own object when unset).
    engine::Ref<engine::SceneObject> plate;
    float seconds = 2.5f;

    void Show(const std::string& message);
};

}  // namespace game
