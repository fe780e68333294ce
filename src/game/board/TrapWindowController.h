// The trap window: shows the trap's text and an evasion chance drawn for it, and lets the hero
// try to avoid the trap or take its effect. The game is paused while it is open; closing it
// removes the trap card as applied, unless the hero died.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class Tile;
class TileController;
class TurnsController;
class TrapData;
class TrapModel;

class TrapWindowController : public engine::Component {
public:
    void Show(Tile& tile);
    static std::string CombineDescString(const TrapData& trap);
    // The chance as shown: at most two decimals, then "%".
    static std::string ChanceText(float chance);
    void OnBtnTryToAvoid();
    void OnBtnTakeDamage();

    TileController* tileController = nullptr;
    TurnsController* turnsController = nullptr;
    engine::Ref<Tile> tile;
    float evasionChance = 0;

private:
    // Resolves the window: the card goes as applied unless the hero has died.
    void Hide();
    void TakeEffect();
};

}  // namespace game
