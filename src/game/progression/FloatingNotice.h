// A short message floating over the menu and its windows (a chapter still locked, no advert to
// watch, the rating prompt's answers, a quest begun): it shows at once, rises a little and fades,
// counted in real time so it also runs while the game stands still under a window. The object it
// sits on is what shows and fades; it is hidden between messages.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace game {

class FloatingNotice : public engine::Component {
public:
    engine::Ref<engine::Text> text;
    float showSeconds = 2.0f;
    float fadeSeconds = 0.4f;

    // A new message replaces the one showing and starts its time afresh.
    void Show(const std::string& message);
    bool IsShowing() const { return Owner().ActiveSelf(); }

    // The one notice of the scene up, over all its windows: the windows (the shop, the diary)
    // show their messages through it. Its scene sets it when it starts and clears it when it
    // goes; with none set a message goes nowhere.
    static FloatingNotice* Shared() { return shared_.Get(); }
    static void SetShared(FloatingNotice* notice);
    static void ShowShared(const std::string& message);

private:
    static inline engine::Ref<FloatingNotice> shared_;
    engine::RoutineId routine_ = 0;
    engine::Vec3 base_{};
    bool hasBase_ = false;
};

}  // namespace game
