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
    // The agility potion: +10 points of evasion, for coins (the price doubles each time) and
    // for a rewarded advert by turns.
    void OnBtnDrinkPotion();
    void DrinkAgilityPotion();
    void SetupAgilityBtn();

    TileController* tileController = nullptr;
    TurnsController* turnsController = nullptr;
    engine::Ref<Tile> tile;
    float evasionChance = 0;
    int agilityPotionPrice = 50;
    // The next potion is sold for coins (when the player has them), else for a rewarded advert.
    bool agilityForMoney = true;

protected:
    // An advert closed before its reward answers nothing: the button comes back when it goes.
    void Update() override;

private:
    // Resolves the window: the card goes as applied unless the hero has died.
    void Hide();
    void TakeEffect();
    std::string BodyText() const;

    const TrapData* trapData = nullptr;
    bool potionUsable = true;
    // A rewarded advert for a potion is on its way; its number tells a late answer apart.
    bool askingAdvert = false;
    int advertRequest = 0;
};

}  // namespace game
