/*
 * Draws the reward cycle slot by slot and passes a claim on to the reward system. Show keeps the
 * system pointer, asks it for each slot's caption and picture, then opens the window; OnBtnClaim
 * gives the pointer up, so another claim needs another Show.
 */
#include "game/menus/DailyRewardWindow.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/SoundHelper.h"
#include "game/menus/DailyRewardSystem.h"

namespace game {

namespace {
// Null for an index outside the children, so a slot lacking one of its parts just skips that part.
engine::SceneObject* ChildAt(engine::SceneObject& parent, int index) {
    const auto& children = parent.Children();
    return index >= 0 && index < static_cast<int>(children.size())
               ? children[static_cast<size_t>(index)].get()
               : nullptr;
}
void SetShown(engine::SceneObject& slot, int child, bool shown) {
    if (engine::SceneObject* o = ChildAt(slot, child)) {
        o->SetActive(shown);
    }
}
}  // namespace

void DailyRewardWindow::Show(DailyRewardSystem* rewardSystem, int curItem) {
    system = rewardSystem;
    engine::SceneObject* container = itemsContainer.Get();
    if (!container || !system) {
        return;
    }
    int i = 0;
    for (const auto& slot : container->Children()) {
        // With `curItem` 2, slots 0 and 1 are covered, slot 2 is outlined and the later ones stay
        // plain.
        const bool claimed = i < curItem;
        const bool today = i == curItem;
        SetShown(*slot, blockChildNumber, claimed);
        SetShown(*slot, outlineChildNumber, today);
        if (auto* background = slot->GetComponent<engine::Image>()) {
            background->color = today ? outlineColor : defaultColor;
        }
        if (engine::SceneObject* name = ChildAt(*slot, nameChildNumber)) {
            if (auto* text = name->GetComponent<engine::Text>()) {
                text->SetText(system->GetItemName(i));
            }
        }
        if (engine::SceneObject* picture = ChildAt(*slot, imageChildNumber)) {
            if (auto* image = picture->GetComponent<engine::Image>()) {
                image->sprite = system->GetItemImage(i);
            }
        }
        ++i;
    }
    Open();
}

void DailyRewardWindow::OnBtnClaim() {
    SoundHelper::PlayButtonSound();
    if (!IsOpen() || !system) {
        return;  // a second tap before the window went
    }
    DailyRewardSystem* claiming = system;
    // Cleared before closing, so a repeated tap returns early; the claim runs last, once this
    // window has been told to close and before any loot window opens.
    system = nullptr;
    Close();
    claiming->OnRewardClaimed();
}

}  // namespace game
