/*
 * Shows a message on the owner object, holds it, then fades and hides it with a routine. The
 * routine's id is kept so that a new message can stop the previous run before resetting the
 * object.
 */
#include "game/progression/FloatingNotice.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/time/Routine.h"

namespace game {

namespace {
engine::Routine Float(engine::SceneObject& object, engine::Vec3 start, float show, float fade) {
    co_await engine::WaitRealtime(show);
    // The share is capped at 1, so the last step is fully clear. With a fade of 0.4 seconds, 0.1
    // seconds in gives a share of 0.25: alpha 0.75 and 10 units up. A fade of 0 skips the loop and
    // its division.
    for (float t = 0; t < fade;) {
        co_await engine::NextFrame();
        t += engine::World::Current().GetClock().RealDeltaTime();
        const float share = t < fade ? t / fade : 1;
        object.localAlpha = 1 - share;
        object.localPosition = {start.x, start.y + 40 * share, start.z};
    }
    object.localPosition = start;
    object.SetActive(false);
}
}  // namespace

void FloatingNotice::SetShared(FloatingNotice* notice) {
    shared_ =
        notice != nullptr ? engine::Ref<FloatingNotice>(*notice) : engine::Ref<FloatingNotice>();
}

void FloatingNotice::ShowShared(const std::string& message) {
    if (FloatingNotice* notice = Shared()) {
        notice->Show(message);
    }
}

void FloatingNotice::Show(const std::string& message) {
    if (engine::Text* label = text.Get()) {
        label->SetText(message);
    }
    StopRoutine(routine_);
    // The resting place is read only once; reading it during a fade would take the raised
    // position, and repeated messages would creep upwards.
    if (!hasBase_) {
        base_ = Owner().localPosition;
        hasBase_ = true;
    }
    Owner().SetActive(true);
    Owner().localPosition = base_;
    Owner().localAlpha = 1;
    routine_ = StartRoutine(Float(Owner(), base_, showSeconds, fadeSeconds));
}

}  // namespace game
