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
    // The agility potion: +10 points of evasion, for coins (the price doubles each time).
    void OnBtnDrinkPotion();
    void DrinkAgilityPotion();
    void SetupAgilityBtn();

    TileController* tileController = nullptr;
    TurnsController* turnsController = nullptr;
    engine::Ref<Tile> tile;
    float evasionChance = 0;
    int agilityPotionPrice = 50;
    // The next potion is sold for coins; the other way to pay, a rewarded advert, waits for the
    // advertising service, so until then the button rests after a coin purchase.
    bool agilityForMoney = true;

private:
    // Resolves the window: the card goes as applied unless the hero has died.
    void Hide();
    void TakeEffect();
    std::string BodyText() const;

    const TrapData* trapData = nullptr;
    bool potionUsable = true;
};

}  // namespace game
