/*
 * Holds the run's single set of definitions: Load fills it, Get throws std::logic_error while it
 * is empty, and references from Get end with Unload or another Load.
 */
#include "game/scenes/GameContent.h"

#include <memory>
#include <stdexcept>

#include "game/content/DefinitionsLoader.h"

namespace game {

namespace {
std::unique_ptr<Definitions> content;
}

void GameContent::Load(const engine::Assets& assets) {
    // The new set is read before the old one is replaced, so a load that throws leaves the earlier
    // definitions in place.
    content = std::make_unique<Definitions>(LoadDefinitions(assets));
}

bool GameContent::Loaded() {
    return content != nullptr;
}

Definitions& GameContent::Get() {
    if (!content) {
        throw std::logic_error("the game's definitions have not been read");
    }
    return *content;
}

void GameContent::Unload() {
    content.reset();
}

}  // namespace game
