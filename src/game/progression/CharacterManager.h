// Holds the hero models for the whole run, built once at start-up from the hero definitions and
// the upgrades saved for each.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/progression/Character.h"
#include "game/progression/CharacterModel.h"

namespace game {

class CharacterManager : public engine::Component {
public:
    static CharacterManager* Instance() { return instance; }

    // Start-up: builds the models, then reports to the loading manager.
    void Init();
    // The model of the hero with that asset name, or the first model when none has it.
    CharacterModel* GetCharacterByName(const std::string& name);

    // Every hero class, in display order.
    std::vector<const Character*> allCharacters;
    // One model per entry of allCharacters, same order.
    std::vector<CharacterModel> characters;

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override;

private:
    static inline CharacterManager* instance = nullptr;
};

}  // namespace game
