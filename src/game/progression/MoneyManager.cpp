/*
 * Reads and changes the coin and rune balances directly in the preference store. Each change reads
 * the saved count, adds with saturation and writes the sum back. Runes are also written to the
 * bag's count, inside one batch.
 */
#include "game/progression/MoneyManager.h"

#include <string>

#include "engine/services/Prefs.h"
#include "engine/services/Services.h"
#include "game/progression/PrefsNames.h"
#include "game/progression/SavedNumbers.h"

namespace game {

namespace {
const std::string kCoins(PrefsNames::COINS_AMOUNT);
const std::string kRunes(PrefsNames::RUNES_AMOUNT);
// The inventory count of the item "Rune".
const std::string kRuneItem = PrefsNames::Key(PrefsNames::INVENTORY_ITEM, "Rune");
}  // namespace

void MoneyManager::OnDestroy() {
    // A manager destroyed after another has taken over must not clear the newer one's pointer.
    if (instance == this) {
        instance = nullptr;
    }
}

int MoneyManager::GetCoinsAmount() const {
    return SavedNumbers::ReadCount(engine::Services::Prefs(), kCoins);
}

void MoneyManager::ChangeCoins(int value) {
    engine::Prefs& prefs = engine::Services::Prefs();
    prefs.SetInt(kCoins, SavedNumbers::AddSaturated(SavedNumbers::ReadCount(prefs, kCoins), value));
}

int MoneyManager::GetRunesAmount() const {
    return SavedNumbers::ReadCount(engine::Services::Prefs(), kRunes);
}

void MoneyManager::ChangeRunes(int value) {
    engine::Prefs& prefs = engine::Services::Prefs();
    // The balance and the bag's count of runes change together or not at all.
    const engine::Prefs::Batch batch(prefs);
    // A damaged balance of -4 reads as 0, so adding 10 stores 10.
    const int total = SavedNumbers::AddSaturated(SavedNumbers::ReadCount(prefs, kRunes), value);
    prefs.SetInt(kRunes, total);
    // Overwrites the bag's count, so any earlier difference ends here.
    prefs.SetInt(kRuneItem, total);
}

}  // namespace game
