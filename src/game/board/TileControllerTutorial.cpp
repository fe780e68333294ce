// What the tutorial's guide asks of the board: finding the cards it points at and blocking the
// others, so that only the card the finger shows can be pressed.
#include <algorithm>

#include "game/board/TileController.h"
#include "game/board/TileModel.h"

namespace game {

std::vector<engine::Ref<Tile>> TileController::GetTileObjectsOfName(std::string_view name1,
                                                                    std::string_view name2) const {
    std::vector<engine::Ref<Tile>> found;
    // Board order is the order of the positions, not the order the cards were dealt in: the
    // shuffles move cards between positions.
    for (const engine::Vec2 p : tilesPositions) {
        for (const auto& t : spawnedTiles) {
            if (!t || !t->GetTileModel() || t->connectedGridPos.x != p.x ||
                t->connectedGridPos.y != p.y) {
                continue;
            }
            const std::string& name = t->GetTileModel()->TileData()->Name;
            if (name == name1 || name == name2) {
                found.push_back(t);
            }
        }
    }
    return found;
}

void TileController::BlockAllTilesExcept(const std::vector<engine::Ref<Tile>>& keep) {
    for (const auto& t : spawnedTiles) {
        if (t) {
            t->tutorialBlock = std::none_of(keep.begin(), keep.end(),
                                            [&](const engine::Ref<Tile>& k) { return k == t; });
        }
    }
}

void TileController::UnblockAllTutorialBlocked() {
    for (const auto& t : spawnedTiles) {
        if (t) {
            t->tutorialBlock = false;
        }
    }
}

}  // namespace game
