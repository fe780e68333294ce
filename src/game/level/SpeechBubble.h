// A speech bubble over the hero or a card: shown with a line, it hides itself five seconds
// later; a new line starts the five seconds again.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/WorldText.h"
#include "engine/time/Routine.h"

namespace game {

class SpeechBubble : public engine::Component {
public:
    void Show();
    // Hides the bubble at once.
    void OnPress();
    // Shows `line` in the bubble's text and starts the five seconds.
    void Say(const std::string& line);

    engine::Ref<engine::WorldText> text;
    static constexpr float kShownFor = 5.0f;

private:
    engine::Routine HideLater();
    engine::RoutineId hiding = 0;
};

}  // namespace game
