/*
 * Runs the window of a trap card, from the choice it offers to the effect on the hero and the
 * removal of the card. Show keeps a reference to the card, rolls one evasion chance and offers
 * three buttons: try to avoid, take the damage, or raise the chance with a potion first. Both ways
 * out end in Hide, which lets go of the card, so an effect has to be applied before it. Potions
 * are paid for with coins or a watched advert, and advertRequest ties an advert's answer to the
 * trap that asked for it.
 */
#include "game/board/TrapWindowController.h"

#include "game/services/AdsHelper.h"

#include <cmath>

#include "engine/ui/NumberFormat.h"
#include "game/board/CardData.h"
#include "game/board/RandomSource.h"
#include "game/board/TileController.h"
#include "game/board/TileHandler.h"
#include "game/board/TileModel.h"
#include "game/board/TurnsController.h"
#include "game/level/EffectManager.h"
#include "game/level/GameTexts.h"
#include "game/level/MessageWindow.h"
#include "game/level/PlayerController.h"
#include "game/localization/LanguageHelper.h"
#include "game/progression/MoneyManager.h"
#include "game/services/AdsHelper.h"

namespace game {

// Only the first affect value is put into the description; a trap without any shows its text
// unfilled.
std::string TrapWindowController::CombineDescString(const TrapData& trap) {
    if (trap.AffectDatas().empty()) {
        return trap.Description();
    }
    return texts::Fill(trap.Description(), std::to_string(trap.AffectDatas().front().affectValue));
}

std::string TrapWindowController::ChanceText(float chance) {
    return engine::FormatPattern(chance, ".##") + "%";
}

void TrapWindowController::Show(Tile& card) {
    // Set before the checks below, because the early Hide can only remove a card that is already
    // referenced.
    tile = card;
    const auto* model = dynamic_cast<const TrapModel*>(card.GetTileModel());
    const auto* data = dynamic_cast<const TrapData*>(card.GetTileModel()->TileData());
    MessageWindow* window = MessageWindow::Instance();
    if (!model || !data || !window) {
        Hide();
        return;
    }
    card.held = true;
    trapData = data;
    ++advertRequest;  // an advert asked for at an earlier trap pays nothing here
    askingAdvert = false;
    // Rolled once per showing, so the percentage in the text is the one OnBtnTryToAvoid tests. The
    // potion's price and agilityForMoney are not reset here and carry over from trap to trap.
    evasionChance = model->GetEvasionChance(GameRandom());
    potionUsable = true;
    MessageWindow::Request r;
    r.title = data->Name;
    r.body = BodyText();
    // Both ways out resolve the trap; the window's own lock is released before they run.
    r.buttons.push_back({texts::Button("btn_try_to_avoid"), [this] { OnBtnTryToAvoid(); }});
    r.buttons.push_back({texts::Button("btn_take_damage"), [this] { OnBtnTakeDamage(); }});
    r.buttons.push_back(
        {texts::Button("btn_drink_agility_potion"), [this] { OnBtnDrinkPotion(); }, false});
    window->Show(std::move(r));
    // Has to follow Show, since it rewrites the third button of the request just put up.
    SetupAgilityBtn();
}

std::string TrapWindowController::BodyText() const {
    std::string text = trapData ? CombineDescString(*trapData) : std::string();
    text += "\n\n";
    text += texts::Label("trap_evasion_chance");
    text += ": ";
    text += ChanceText(evasionChance);
    return text;
}

// Tests the same coin condition as OnBtnDrinkPotion, so the caption tells how the next press will
// be paid.
void TrapWindowController::SetupAgilityBtn() {
    MessageWindow* window = MessageWindow::Instance();
    if (!window) {
        return;
    }
    MoneyManager* money = MoneyManager::Instance();
    const bool forCoins = agilityForMoney && money && money->GetCoinsAmount() >= agilityPotionPrice;
    std::string caption = texts::Button("btn_drink_agility_potion");
    if (forCoins) {
        caption += " (";
        caption += std::to_string(agilityPotionPrice);
        caption += ")";
    } else {
        caption += " \u25B6";  // paid by watching an advert
    }
    // Index 2 is the potion's place in the order Show adds the buttons; reordering them there
    // means changing it here.
    window->SetChoice(2, caption, potionUsable && !askingAdvert);
}

void TrapWindowController::OnBtnDrinkPotion() {
    MoneyManager* money = MoneyManager::Instance();
    if (!potionUsable || askingAdvert) {
        return;
    }
    if (!agilityForMoney || !money || money->GetCoinsAmount() < agilityPotionPrice) {
        AdsHelper* ads = AdsHelper::Instance();
        if (!ads) {
            return;
        }
        // The potion comes only when the advert says it was watched, and only to the trap
        // whose window asked for it.
        askingAdvert = true;
        // The callback compares this number with the current one, so a later request or another
        // trap makes an old answer void.
        const int asked = ++advertRequest;
        const engine::Ref<TrapWindowController> self(*this);
        ads->ShowRewardedAd([self, asked](bool shown) {
            TrapWindowController* trap = self.Get();
            if (!trap || trap->advertRequest != asked) {
                return;
            }
            trap->askingAdvert = false;
            const MessageWindow* window = MessageWindow::Instance();
            if (shown && trap->tile && window && window->IsOpen()) {
                trap->agilityForMoney = true;
                trap->DrinkAgilityPotion();
            }
            // Runs without a reward too, as the button was disabled while the advert was pending.
            trap->SetupAgilityBtn();
        });
        if (!ads->AdvertOnScreen()) {
            askingAdvert = false;  // nothing loaded: the player has been told
        }
        SetupAgilityBtn();
        return;
    }
    // Coins buy one potion, then the flag demands an advert before coins count again. The price
    // doubles with each purchase: 50 would become 100, then 200.
    money->ChangeCoins(-agilityPotionPrice);
    agilityForMoney = false;
    agilityPotionPrice *= 2;
    DrinkAgilityPotion();
    SetupAgilityBtn();
}

// Frees the button when the advert has left the screen without its callback clearing the flag. The
// request number stays, so a late answer can still pay out.
void TrapWindowController::Update() {
    if (askingAdvert) {
        const AdsHelper* ads = AdsHelper::Instance();
        if (!ads || !ads->AdvertOnScreen()) {
            askingAdvert = false;
            SetupAgilityBtn();
        }
    }
}

void TrapWindowController::DrinkAgilityPotion() {
    // From 85 the chance goes to 95 and another potion is allowed; from 95 it would be 105, is cut
    // to 100 and the button goes dead.
    evasionChance += 10;
    // At 100 % another potion would buy nothing.
    if (evasionChance >= 100) {
        evasionChance = 100;
        potionUsable = false;
    }
    if (MessageWindow* window = MessageWindow::Instance()) {
        window->SetBody(BodyText());
    }
}

void TrapWindowController::OnBtnTryToAvoid() {
    const float r = GameRandom().Value();
    EffectManager* fx = EffectManager::Instance();
    LanguageHelper* lang = LanguageHelper::Instance();
    // With a chance of 35, a roll of 0.30 evades and 0.40 does not.
    if (r <= evasionChance / 100.0f) {
        if (fx && lang) {
            fx->ShowMessage(lang->flMessages.trap_evade_success);
        }
        Hide();
        return;
    }
    OnBtnTakeDamage();
    if (fx && lang) {
        fx->ShowMessage(lang->flMessages.trap_evade_failed);
    }
}

void TrapWindowController::OnBtnTakeDamage() {
    // The effect needs the card reference that Hide clears, and Hide needs to know whether the
    // effect killed the hero.
    TakeEffect();
    Hide();
}

void TrapWindowController::TakeEffect() {
    Tile* card = tile.Get();
    PlayerController* player = PlayerController::Instance();
    if (!card || !player) {
        return;
    }
    const auto* data = dynamic_cast<const TrapData*>(card->GetTileModel()->TileData());
    if (!data) {
        return;
    }
    // Used by the explosive and pressure traps below; without affect data they deal 0.
    const float first =
        data->AffectDatas().empty() ? 0.0f : static_cast<float>(data->AffectDatas()[0].affectValue);
    switch (data->TrapName()) {
        case TrapName::Slime:
        case TrapName::LiftingLoop:
        case TrapName::Snare:
            if (turnsController) {
                turnsController->AddTurnProperty(*card, TileType::Trap);
            }
            break;
        case TrapName::SlimePuddle:
            if (tileController && tileController->GetTileHandler()) {
                // Nothing happens to the hero now: the puddle is queued in the tile handler for a
                // later card.
                tileController->GetTileHandler()->AddTrapToApply(TrapName::SlimePuddle);
            }
            break;
        case TrapName::Precipice:
            // Half the current health in whole numbers: 15.8 is cut to 15 and costs 7, while a
            // hero at 1 loses nothing.
            player->ApplyDamage(static_cast<float>(static_cast<int>(player->health) / 2));
            break;
        case TrapName::Abyss:
            player->ApplyDamage(player->health);
            break;
        case TrapName::PressureTrap:
        case TrapName::HandfulOfGunpowder:
        case TrapName::GunpowderBarrel:
        case TrapName::TNT:
            player->ApplyDamage(first);
            break;
    }
}

void TrapWindowController::Hide() {
    Tile* card = tile.Get();
    // Cleared before the card is dealt with, so a second Hide does nothing and a late advert finds
    // no trap to pay.
    tile = engine::Ref<Tile>();
    if (!card || !tileController) {
        return;
    }
    PlayerController* player = PlayerController::Instance();
    if (player && player->isDead) {
        // The lose panel follows; the card waits, open, in case of a revive.
        card->held = false;
        tileController->openedTiles.emplace_back(*card);
        return;
    }
    tileController->RemoveTile(*card, true);
}

}  // namespace game
