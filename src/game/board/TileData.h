// Definition of a card that can lie on the board: the fields every kind shares. The kinds derive
// from it (CardData.h); a card's model (TileModel.h) points at its definition.
#pragma once

#include <cstdint>
#include <string>

#include "game/board/BoardEnums.h"
#include "game/content/DataAsset.h"

namespace game {

struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
    bool operator==(const Color32&) const = default;
};

class TileData : public DataAsset {
public:
    const std::string& ObjectSprite() const { return objectSprite; }
    game::TileType TileType() const { return tileType; }
    const TileData* MergedObject() const { return mergeData; }
    // The deal chance as a fraction: 100 percent gives 1.
    float SpawnChance() const { return static_cast<float>(spawnChance) / 100.0f; }
    const std::string& ForegroundImg() const { return foreground; }
    Color32 OutlineColor() const { return outlineColor; }

    std::string objectSprite;
    game::TileType tileType = game::TileType::Monster;
    const TileData* mergeData = nullptr;
    std::string Name;  // display name, replaced by the catalogue
    int spawnChance = 100;
    std::string foreground;
    Color32 outlineColor;
};

}  // namespace game
