/*
 * Joins the three authored weapon lists in Awake and turns them into models in Init, using the
 * upgrade count saved under each asset name. Awake has to run before Init, which reads the joined
 * list. The models live by value in one vector, so a pointer from GetWeaponByName holds only until
 * Init runs again.
 */
#include "game/progression/WeaponManager.h"

#include "engine/services/Prefs.h"
#include "engine/services/Services.h"
#include "game/menus/LoadingManager.h"
#include "game/progression/PrefsNames.h"

namespace game {

void WeaponManager::Awake() {
    instance = this;
    allWeapons.insert(allWeapons.end(), swords.begin(), swords.end());
    allWeapons.insert(allWeapons.end(), bows.begin(), bows.end());
    allWeapons.insert(allWeapons.end(), staffs.begin(), staffs.end());
}

void WeaponManager::OnDestroy() {
    // Clears the slot only if it still points here, so a manager that took over later stays
    // registered.
    if (instance == this) {
        instance = nullptr;
    }
}

void WeaponManager::Init() {
    const engine::Prefs& prefs = engine::Services::Prefs();
    weapons.clear();
    for (const Weapon* definition : allWeapons) {
        if (definition == nullptr) {
            continue;
        }
        weapons.emplace_back(
            *definition,
            prefs.GetInt(PrefsNames::Key(PrefsNames::WEAPON_UPGRADE_LVL, definition->AssetName()),
                         0));
    }
    for (WeaponModel& model : weapons) {
        model.ApplyBoughtUpgrades();
    }
    LoadingManager::OnComponentLoaded.Invoke(LoadingManager::CODE_WEAPON);
}

WeaponModel* WeaponManager::GetWeaponByName(const std::string& name) {
    for (WeaponModel& model : weapons) {
        if (model.AssignedWeapon().AssetName() == name) {
            return &model;
        }
    }
    return weapons.empty() ? nullptr : &weapons.front();
}

}  // namespace game
