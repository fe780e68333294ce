/*
 * Spends saved coins in two passes and returns a text record of each purchase. The first pass
 * repeatedly compares the next hero step with the next weapon step and buys the cheaper affordable
 * one, rereading coins, runes and levels each time round. The second walks the chosen spells and
 * upgrades each as far as scrolls and coins above a reserve allow. The reserve is worked out from
 * the levels the first pass leaves behind, so the passes can't be swapped. Missing managers end
 * the work early with whatever has been bought so far.
 */
#include "game/level/BotShopping.h"

#include <cstddef>

#include "engine/services/Prefs.h"
#include "engine/services/Services.h"
#include "game/inventory/InventoryHelper.h"
#include "game/progression/Character.h"
#include "game/progression/CharacterManager.h"
#include "game/progression/CharacterModel.h"
#include "game/progression/MoneyManager.h"
#include "game/progression/PrefsNames.h"
#include "game/progression/Upgrades.h"
#include "game/progression/Weapon.h"
#include "game/progression/WeaponManager.h"
#include "game/progression/WeaponModel.h"
#include "game/spells/SpellData.h"
#include "game/spells/SpellManager.h"
#include "game/spells/SpellModel.h"
#include "game/spells/SpellsUpgradeWindow.h"

namespace game {

namespace {

// The price of upgrade `level`, or -1 when the table has no such step.
int PriceAt(const std::vector<int>& prices, int level) {
    // The current level is the index of the next step: at level 0 the price read is prices[0],
    // which pays for reaching level 1.
    return level >= 0 && static_cast<std::size_t>(level) < prices.size()
               ? prices[static_cast<std::size_t>(level)]
               : -1;
}

}  // namespace

std::string BotPurchases::JsonField() const {
    // The leading comma means the field must follow another one in the same object. No purchases
    // still give a valid empty array.
    std::string s = ",\"bought\":[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        s += (i ? ",\"" : "\"") + items[i] + "\"";
    }
    return s + "]";
}

BotPurchases BuyUpgradesBetweenFloors(bool lastFloorLost) {
    BotPurchases bought;
    MoneyManager* money = MoneyManager::Instance();
    CharacterManager* characters = CharacterManager::Instance();
    WeaponManager* weapons = WeaponManager::Instance();
    if (!money || !characters || !weapons) {
        return bought;
    }
    engine::Prefs& prefs = engine::Services::Prefs();
    CharacterModel* hero = characters->GetCharacterByName(prefs.GetString(
        std::string(PrefsNames::CURRENT_CHARACTER), std::string(PrefsNames::DEFAULT_CHARACTER)));
    WeaponModel* weapon = weapons->GetWeaponByName(prefs.GetString(
        std::string(PrefsNames::CURRENT_WEAPON), std::string(PrefsNames::DEFAULT_WEAPON)));
    // The loop ends when neither upgrade is affordable, so it relies on each purchase lowering the
    // coins or raising a level.
    while (true) {
        const int coins = money->GetCoinsAmount();
        int heroPrice = -1;
        bool withRunes = false;
        if (hero) {
            const HeroUpgradeData& data = hero->UpgradeData();
            const int level = hero->CharacterUpgradeLevel();
            if (level < data.CharacterMaxUpgradeLevel()) {
                heroPrice = PriceAt(data.CoinsUpgradePrice(), level);
                const int runes = PriceAt(data.RunesUpgradePrice(), level);
                // A runes table with no entry for this level gives -1, which counts as runes not
                // available.
                withRunes = runes >= 0 && money->GetRunesAmount() >= runes;
                if (!withRunes && !lastFloorLost) {
                    heroPrice = -1;  // worth waiting for the runes
                }
            }
        }
        int weaponPrice = -1;
        if (weapon &&
            weapon->WeaponUpgradeLevel() < weapon->UpgradeData().WeaponMaxUpgradeLevel()) {
            weaponPrice =
                PriceAt(weapon->UpgradeData().CoinsUpgradePrice(), weapon->WeaponUpgradeLevel());
        }
        const bool heroAffordable = heroPrice >= 0 && heroPrice <= coins;
        const bool weaponAffordable = weaponPrice >= 0 && weaponPrice <= coins;
        // Equal prices go to the weapon. With 100 coins, a hero step at 80 and a weapon step at
        // 60, the weapon is bought first; the 40 left then decide the next round.
        if (weaponAffordable && (!heroAffordable || weaponPrice <= heroPrice)) {
            BuyWeaponUpgrade(*weapon, weapon->WeaponUpgradeLevel());
            // The level is read again after the purchase, so the entry names the level reached.
            bought.items.push_back("weapon " + weapon->AssignedWeapon().AssetName() + " " +
                                   std::to_string(weapon->WeaponUpgradeLevel()));
        } else if (heroAffordable) {
            BuyHeroUpgrade(*hero, hero->CharacterUpgradeLevel(), withRunes);
            bought.items.push_back("hero " + hero->AssignedCharacter().AssetName() + " " +
                                   std::to_string(hero->CharacterUpgradeLevel()) +
                                   (withRunes ? "" : " no runes"));
        } else {
            break;
        }
    }
    // Spells the hero carries, with what is left: never the coins the next hero or weapon
    // upgrade needs.
    SpellManager* spells = SpellManager::Instance();
    InventoryHelper* bag = InventoryHelper::Instance();
    if (!spells || !bag) {
        return bought;
    }
    // Holds back the smaller of the two next prices: hero 300 and weapon 200 give 200. With 250
    // coins a spell step at 50 is then bought, while one at 60 would leave 190 and is refused. A
    // hero or weapon at its top level adds nothing.
    int reserve = 0;
    if (hero && hero->CharacterUpgradeLevel() < hero->UpgradeData().CharacterMaxUpgradeLevel()) {
        reserve = PriceAt(hero->UpgradeData().CoinsUpgradePrice(), hero->CharacterUpgradeLevel());
    }
    if (weapon && weapon->WeaponUpgradeLevel() < weapon->UpgradeData().WeaponMaxUpgradeLevel()) {
        const int next =
            PriceAt(weapon->UpgradeData().CoinsUpgradePrice(), weapon->WeaponUpgradeLevel());
        reserve = reserve > 0 && reserve < next ? reserve : next;
    }
    for (SpellModel* spell : spells->GetChosenSpellsList()) {
        // Stays on one spell until a step is refused, so spells early in the list get first call
        // on the spare coins. The break leaves this inner loop alone, and the next spell is still
        // tried. A null entry is skipped.
        while (spell) {
            const SpellUpgradeData& data = spell->SpellUpgradeData();
            const int level = spell->SpellUpgradeLevel();
            const char* scroll = SpellWindowUpgradePanel::NeededScroll(spell->SpellRarity());
            const int coins = PriceAt(data.CoinsUpgradeData(), level);
            const int scrolls = PriceAt(data.ScrollsUpgradeData(), level);
            if (level >= data.SpellMaxUpgradeLevels() || coins < 0 || scrolls < 0 ||
                money->GetCoinsAmount() - coins < reserve ||
                bag->GetItemCountByName(scroll) < scrolls) {
                break;
            }
            BuySpellUpgrade(*spell, level, scroll);
            bought.items.push_back("spell " + spell->AssignedSpell().AssetName() + " " +
                                   std::to_string(spell->SpellUpgradeLevel()));
        }
    }
    return bought;
}

}  // namespace game
