// The spell panel of the game screen: builds one button per slotted spell when the floor starts,
// adds the spell the tutorial hands out, blocks every button while a window covers the board and
// forwards casts to the spell handler.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "game/spells/SpellItem.h"

namespace game {

class SpellHandler;
class SpellModel;

class SpellHelper : public engine::Component {
public:
    static SpellHelper* Instance() { return instance; }

    void RefreshAvailableSpellsList();
    void RefreshChosenSpellsList();
    void RefreshChosenSpellsArray();
    void SetupSpellsPanel();
    // A button for the spell with that display name, unblocked, saved into the first free slot.
    void AddSpellToPanel(const std::string& spellName);
    void ChooseSpell(const SpellModel& model);
    // Every outline hidden.
    void OnSpellSelected();
    void ApplySpell(SpellModel& spell, SpellItem& item);
    void CancelSpell(SpellModel& spell, SpellItem& item);
    void ShowSpellDescWindow(const std::string& desc, const std::string& image);
    // A window opened over the board (true) or closed again (false). Opening blocks every button
    // not yet blocked and remembers them; closing releases those, whichever window closes.
    void BlockAllSpells(bool blocked);
    void BlockAllSpells();
    void UnblockAllSpells();
    // Two cards merge: every button is blocked until the board's own rules release it (the
    // next shuffle's end, the next opened card), so no window's close may lift it.
    void BlockAllForMerge();
    // The button of the spell with that display name; the first button when none has.
    SpellItem* GetSpellObject(const std::string& spellName) const;
    // The buttons, in panel order.
    std::vector<SpellItem*> Buttons() const;

    // Set by the scene: the panel and how a button is made under it (at its place in the row).
    engine::Ref<engine::SceneObject> spellsContainer;
    std::function<SpellItem&(engine::SceneObject& panel, int index)> spellItemTemplate;

    std::vector<SpellModel*> spellDatas;
    SpellHandler* spellHandler = nullptr;
    std::vector<SpellModel*> availableSpells;
    std::vector<SpellModel*> chosenSpells;
    std::vector<engine::Ref<SpellItem>> blockedSpells;
    std::vector<SpellModel*> chosen;
    int spellsAvailable = 1;

    // Told when a spell button is tapped on the tutorial floor (the tutorial's guide listens).
    static inline std::function<void()> OnFireballSelected;

protected:
    void Awake() override { instance = this; }
    void Start() override;
    void OnDestroy() override;

private:
    SpellItem& MakeButton(SpellModel* model);

    static inline SpellHelper* instance = nullptr;
    int made = 0;
    engine::EventToken pausedToken = 0;
};

}  // namespace game
