/*
 * Builds the run's hero models from their definitions and saved progress, then reports to the
 * loading manager once they are complete. The models are stored by value in one vector and handed
 * out as pointers into it, so those pointers hold only until Init runs again.
 */
#include "game/progression/CharacterManager.h"

#include "engine/services/Prefs.h"
#include "engine/services/Services.h"
#include "game/menus/LoadingManager.h"
#include "game/progression/NoRunesList.h"
#include "game/progression/PrefsNames.h"

namespace game {

void CharacterManager::OnDestroy() {
    // If a newer manager has already registered itself, the old one going away must not clear it.
    if (instance == this) {
        instance = nullptr;
    }
}

void CharacterManager::Init() {
    const engine::Prefs& prefs = engine::Services::Prefs();
    characters.clear();
    for (const Character* definition : allCharacters) {
        // Empty entries make no model, so positions in the two lists can differ after one.
        if (definition == nullptr) {
            continue;
        }
        const std::string& name = definition->AssetName();
        characters.emplace_back(
            *definition, prefs.GetInt(PrefsNames::Key(PrefsNames::CHARACTER_UPGRADE_LVL, name), 0));
    }
    // ApplyBoughtUpgrades adds to the current values, so it runs once for each freshly built
    // model.
    for (CharacterModel& model : characters) {
        const std::string& name = model.AssignedCharacter().AssetName();
        model.ApplyBoughtUpgrades(NoRunesList::Parse(
            prefs.GetString(PrefsNames::Key(PrefsNames::CHARACTER_UPGRADED_NO_RUNES, name), "")));
    }
    LoadingManager::OnComponentLoaded.Invoke(LoadingManager::CODE_CHARACTER);
}

CharacterModel* CharacterManager::GetCharacterByName(const std::string& name) {
    for (CharacterModel& model : characters) {
        if (model.AssignedCharacter().AssetName() == name) {
            return &model;
        }
    }
    // Null is returned only when there are no models at all.
    return characters.empty() ? nullptr : &characters.front();
}

}  // namespace game
