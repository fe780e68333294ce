// One button of the spell panel in play: shows the spell's icon and the casts left, casts or
// withdraws the spell on a tap, shows its description on a long press, and once its casts are
// spent offers a rewarded advert that refills them.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Text.h"

namespace game {

class SpellHelper;
class SpellModel;

class SpellItem : public engine::Component, public engine::PointerHandler {
public:
    void Init(SpellHelper* helper, SpellModel* model);
    void Block(bool b);
    void CheckUsed();
    void UpdateUsesCounter();
    void SelectSpell(bool selected);
    bool IsSelected() const;
    // One cast has landed: a use is spent.
    void OnSpellApplied();
    // The description with the spell's amount filled in.
    static std::string CombineDescString(const SpellModel& spell);

    SpellModel* SpellData() const { return spellData; }
    // Casts that may still be started: those left, less those already flying.
    int CastsLeft() const { return usesCount - usesCurrent - castsInFlight; }
    // Where the fireball starts from, in the world.
    engine::Vec3 WorldPosition() const;

    // Press and release.
    bool HandlesPress() const override { return true; }
    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnPointerUp(const engine::PointerEvent& e) override;

    // View, set by the scene.
    engine::Ref<engine::Image> sprite;
    engine::Ref<engine::SceneObject> outline;
    engine::Ref<engine::SceneObject> reloadImg;
    engine::Ref<engine::SceneObject> adImg;
    engine::Ref<engine::Text> counter;

    SpellHelper* spellHelper = nullptr;
    int usesCurrent = 0;
    int usesCount = 0;
    // Thrown and not landed yet; their use is counted when they land.
    int castsInFlight = 0;
    bool hold = false;
    bool isUsed = false;
    bool block = false;

    // The long press: checked every this many seconds, shown after this long.
    static constexpr float kHoldStep = 0.1f;
    static constexpr float kHoldTime = 1.0f;

private:
    engine::Routine HoldRoutine();
    void Release();
    void Refill();

    SpellModel* spellData = nullptr;
    engine::RoutineId holdRoutine = 0;
    bool pressed = false;
};

}  // namespace game
