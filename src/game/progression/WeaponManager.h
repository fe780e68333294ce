// Holds the weapon models for the whole run, built once at start-up from the weapon definitions
// (swords, then bows, then staffs) and the upgrades saved for each.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/progression/Weapon.h"
#include "game/progression/WeaponModel.h"

namespace game {

class WeaponManager : public engine::Component {
public:
    static WeaponManager* Instance() { return instance; }

    // Start-up: builds the models, then reports to the loading manager.
    void Init();
    // The model of the weapon with that asset name, or the first model when none has it.
    WeaponModel* GetWeaponByName(const std::string& name);
    // A copy of allWeapons.
    std::vector<const Weapon*> GetAllWeapons() const { return allWeapons; }

    // Set by the scene, by kind.
    std::vector<const Weapon*> swords;
    std::vector<const Weapon*> bows;
    std::vector<const Weapon*> staffs;
    // The swords, then the bows, then the staffs; filled when the manager is created.
    std::vector<const Weapon*> allWeapons;
    // One model per entry of allWeapons, same order.
    std::vector<WeaponModel> weapons;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline WeaponManager* instance = nullptr;
};

}  // namespace game
