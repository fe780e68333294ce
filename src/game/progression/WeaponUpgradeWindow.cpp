/*
 * Drives the weapon window: Show collects pointers to the manager's models and starts on the
 * weapon saved as chosen, paging moves an index through them, and choosing saves the asset name.
 * Ownership and choice are read from the prefs each time rather than cached. After the selection
 * changes, RefreshDescPanel and ShowMainPanel run as a pair, the first for name, level and
 * picture, the second for the stats or lock panel. The models stay owned by the manager.
 */
#include "game/progression/WeaponUpgradeWindow.h"

#include "engine/core/SceneObject.h"
#include "engine/services/Prefs.h"
#include "engine/services/Services.h"
#include "game/level/SoundHelper.h"
#include "game/progression/LevelTexts.h"
#include "game/progression/PrefsNames.h"
#include "game/progression/WeaponManager.h"

namespace game {

namespace {
// The key's presence alone marks a weapon as owned; its value is not read.
bool Owned(const WeaponModel& weapon) {
    return engine::Services::Prefs().HasKey(
        PrefsNames::Key(PrefsNames::WEAPON, weapon.AssignedWeapon().AssetName()));
}
std::string ChosenWeaponName() {
    return engine::Services::Prefs().GetString(std::string(PrefsNames::CURRENT_WEAPON),
                                               std::string(PrefsNames::DEFAULT_WEAPON));
}
}  // namespace

void WeaponUpgradeWindow::Show() {
    allWeapons.clear();
    WeaponManager* manager = WeaponManager::Instance();
    if (manager == nullptr || manager->weapons.empty()) {
        return;
    }
    for (WeaponModel& model : manager->weapons) {
        allWeapons.push_back(&model);
    }
    // An unknown saved name yields the first model, so the search below still finds a match.
    // Comparing addresses works because both sides point into the manager's vector.
    const WeaponModel* chosen = manager->GetWeaponByName(ChosenWeaponName());
    selectedWeaponIndex = 0;
    for (size_t i = 0; i < allWeapons.size(); ++i) {
        if (allWeapons[i] == chosen) {
            selectedWeaponIndex = static_cast<int>(i);
        }
    }
    selectedWeapon = allWeapons[static_cast<size_t>(selectedWeaponIndex)];
    RefreshDescPanel();
    ShowMainPanel();
}

void WeaponUpgradeWindow::RefreshDescPanel() {
    if (selectedWeapon == nullptr) {
        return;
    }
    if (engine::Text* t = weaponName.Get()) {
        t->SetText(selectedWeapon->WeaponName());
    }
    if (engine::Text* t = weaponLevel.Get()) {
        t->SetText(LevelCaption(selectedWeapon->WeaponUpgradeLevel() + 1));
    }
    if (engine::Image* image = weaponImg.Get()) {
        image->sprite = selectedWeapon->WeaponSprite();
    }
    RefreshSideButtons();
    balances.Refresh();
}

void WeaponUpgradeWindow::RefreshSideButtons() {
    const bool chosen = selectedWeapon != nullptr &&
                        selectedWeapon->AssignedWeapon().AssetName() == ChosenWeaponName();
    // The last argument is true only for an owned weapon that is not already the saved choice.
    RefreshPagingButtons(selectedWeaponIndex, static_cast<int>(allWeapons.size()),
                         selectedWeapon != nullptr && !chosen && Owned(*selectedWeapon));
}

void WeaponUpgradeWindow::ShowMainPanel() {
    engine::Prefs& prefs = engine::Services::Prefs();
    const std::string swordKey = PrefsNames::Key(PrefsNames::WEAPON, PrefsNames::DEFAULT_WEAPON);
    // Has to come before the Owned test below, or the default weapon would count as locked on a
    // fresh profile. The side buttons are refreshed at the end, with the key in place.
    if (!prefs.HasKey(swordKey)) {
        prefs.SetString(swordKey, std::string(PrefsNames::UNLOCKED));  // the default is owned
    }
    if (selectedWeapon == nullptr) {
        return;
    }
    ShowOwnedOrLocked(*this, *selectedWeapon, Owned(*selectedWeapon), statsPanel.Get(),
                      lockPanel.Get());
    RefreshSideButtons();
    balances.Refresh();
}

void WeaponUpgradeWindow::Page(int step) {
    // When StepPage returns false, the selected weapon stays and nothing is redrawn.
    if (!StepPage(selectedWeaponIndex, step, static_cast<int>(allWeapons.size()))) {
        return;
    }
    selectedWeapon = allWeapons[static_cast<size_t>(selectedWeaponIndex)];
    RefreshDescPanel();
    ShowMainPanel();
}

void WeaponUpgradeWindow::NextWeapon() {
    Page(1);
}

void WeaponUpgradeWindow::PreviousWeapon() {
    Page(-1);
}

void WeaponUpgradeWindow::OnChoose() {
    SoundHelper::PlayButtonSound();
    if (selectedWeapon == nullptr || !Owned(*selectedWeapon)) {
        return;
    }
    engine::Services::Prefs().SetString(std::string(PrefsNames::CURRENT_WEAPON),
                                        selectedWeapon->AssignedWeapon().AssetName());
    RefreshSideButtons();
}

}  // namespace game
