/*
 * Keeps track of the hero on view and redraws the window around it. Show gathers pointers to the
 * manager's models and starts at the hero chosen in the preferences; paging moves the index and
 * then refreshes the description and the owned or locked panel. The selected pointer and index
 * must name the same entry, because the panels use both. The list borrows the manager's models, so
 * it is valid only while that vector stays unchanged.
 */
#include "game/progression/HeroUpgradeWindow.h"

#include "engine/core/SceneObject.h"
#include "engine/services/Prefs.h"
#include "engine/services/Services.h"
#include "game/level/SoundHelper.h"
#include "game/progression/CharacterManager.h"
#include "game/progression/LevelTexts.h"
#include "game/progression/PrefsNames.h"

namespace game {

namespace {
// Owning a hero means that its key exists; the stored value is not looked at.
bool Owned(const CharacterModel& hero) {
    return engine::Services::Prefs().HasKey(
        PrefsNames::Key(PrefsNames::CHARACTER, hero.AssignedCharacter().AssetName()));
}
// Before any choice is saved this gives the default hero's name.
std::string ChosenHeroName() {
    return engine::Services::Prefs().GetString(std::string(PrefsNames::CURRENT_CHARACTER),
                                               std::string(PrefsNames::DEFAULT_CHARACTER));
}
}  // namespace

void HeroUpgradeWindow::Show() {
    allCharacters.clear();
    CharacterManager* manager = CharacterManager::Instance();
    // The code below indexes the list and needs at least one hero.
    if (manager == nullptr || manager->characters.empty()) {
        return;
    }
    for (CharacterModel& model : manager->characters) {
        allCharacters.push_back(&model);
    }
    selectedCharacter = manager->GetCharacterByName(ChosenHeroName());
    selectedCharacterIndex = 0;
    for (size_t i = 0; i < allCharacters.size(); ++i) {
        // Addresses can be compared because both pointers lead into the manager's vector. A saved
        // name that matches no hero gives the first model, so the index stays 0.
        if (allCharacters[i] == selectedCharacter) {
            selectedCharacterIndex = static_cast<int>(i);
        }
    }
    selectedCharacter = allCharacters[static_cast<size_t>(selectedCharacterIndex)];
    RefreshDescPanel();
    ShowMainPanel();
}

void HeroUpgradeWindow::RefreshDescPanel() {
    if (selectedCharacter == nullptr) {
        return;
    }
    if (engine::Text* t = className.Get()) {
        t->SetText(selectedCharacter->CharacterName());
    }
    if (engine::Text* t = level.Get()) {
        // The stored level counts upgrades from 0 while the caption starts at 1, so a hero without
        // upgrades is shown as level 1.
        t->SetText(LevelCaption(selectedCharacter->CharacterUpgradeLevel() + 1));
    }
    if (engine::Text* t = desc.Get()) {
        t->SetText(selectedCharacter->Description());
    }
    if (engine::Image* image = heroImg.Get()) {
        image->sprite = selectedCharacter->CharacterSprite();
    }
    RefreshSideButtons();
    balances.Refresh();
}

void HeroUpgradeWindow::RefreshSideButtons() {
    const bool chosen = selectedCharacter != nullptr &&
                        selectedCharacter->AssignedCharacter().AssetName() == ChosenHeroName();
    // The last argument is true only for an owned hero that is not the current choice.
    RefreshPagingButtons(selectedCharacterIndex, static_cast<int>(allCharacters.size()),
                         selectedCharacter != nullptr && !chosen && Owned(*selectedCharacter));
}

void HeroUpgradeWindow::ShowMainPanel() {
    engine::Prefs& prefs = engine::Services::Prefs();
    const std::string baseKey =
        PrefsNames::Key(PrefsNames::CHARACTER, PrefsNames::DEFAULT_CHARACTER);
    // This has to come before Owned is asked below: on a first run the default hero has no key yet
    // and would be treated as locked.
    if (!prefs.HasKey(baseKey)) {
        prefs.SetString(baseKey, std::string(PrefsNames::UNLOCKED));  // the default hero is owned
    }
    if (selectedCharacter == nullptr) {
        return;
    }
    ShowOwnedOrLocked(*this, *selectedCharacter, Owned(*selectedCharacter), statsPanel.Get(),
                      lockPanel.Get());
    RefreshSideButtons();
    balances.Refresh();
}

void HeroUpgradeWindow::Page(int step) {
    // When no step was made, the selection and the view are left as they are.
    if (!StepPage(selectedCharacterIndex, step, static_cast<int>(allCharacters.size()))) {
        return;
    }
    selectedCharacter = allCharacters[static_cast<size_t>(selectedCharacterIndex)];
    RefreshDescPanel();
    ShowMainPanel();
}

void HeroUpgradeWindow::NextCharacter() {
    Page(1);
}

void HeroUpgradeWindow::PreviousCharacter() {
    Page(-1);
}

void HeroUpgradeWindow::OnChoose() {
    SoundHelper::PlayButtonSound();
    // Ownership is checked again at the press, so a hero that has not been bought cannot be saved
    // as the choice.
    if (selectedCharacter == nullptr || !Owned(*selectedCharacter)) {
        return;
    }
    // The hero and its slot count change together: the spells follow the chosen hero.
    engine::Prefs& prefs = engine::Services::Prefs();
    prefs.SetString(std::string(PrefsNames::CURRENT_CHARACTER),
                    selectedCharacter->AssignedCharacter().AssetName());
    prefs.SetInt(std::string(PrefsNames::SPELLS_AVAILABLE), selectedCharacter->SpellSlotCount());
    // The choice is read back from the preferences just written, so this hero no longer counts as
    // one that can be chosen.
    RefreshSideButtons();
}

}  // namespace game
