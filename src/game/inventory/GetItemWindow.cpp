/*
 * Hands out the contents of a pile and lists them as rows of picture and text. Show gives
 * everything in SetupItems before the window opens, so closing it has nothing left to pay out.
 * Remember then stores the card and whether a floor is in play, and opens the window. OnHide
 * empties the rows and, during play, has the board remove the card. ShowEmpty takes the same path
 * without the giving.
 */
#include "game/inventory/GetItemWindow.h"

#include "engine/services/Prefs.h"
#include "engine/services/Services.h"
#include "game/board/EnumNames.h"
#include "game/board/RandomSource.h"
#include "game/inventory/InventoryHelper.h"
#include "game/inventory/InventoryItemData.h"
#include "game/level/SoundHelper.h"
#include "game/localization/LanguageHelper.h"
#include "game/localization/TextPattern.h"
#include "game/progression/MoneyManager.h"
#include "game/progression/PrefsNames.h"
#include "game/spells/SpellData.h"

namespace game {

namespace {

// "Gold coins, x5": the name, then the amount as the catalogue writes it.
std::string AmountLine(const std::string& name, int count) {
    const LanguageHelper* texts = LanguageHelper::Instance();
    // The built-in pattern steps in when there is no LanguageHelper or its entry is empty, so a
    // row does not lose its amount.
    const std::string pattern = texts != nullptr && !texts->labels.item_amount.empty()
                                    ? texts->labels.item_amount
                                    : ", x{0}";
    return name + FormatPattern(pattern, std::to_string(count));
}

// Each call draws anew, so an entry must be drawn once and the number reused; a second call could
// show a different amount from the one given. countMinMax needs both its elements, the lower bound
// first.
int DrawCount(const PileItem& entry) {
    return GameRandom().Range(entry.countMinMax[0], entry.countMinMax[1]);
}

}  // namespace

// Each call gives the items again, so it must be made once for each pile opened.
void GetItemWindow::Show(const std::vector<PileItem>& items, const std::string& pileName,
                         const std::string& desc, bool inGame, const CardHandle& tile) {
    if (descText) {
        descText->SetText(FormatPattern(desc, pileName));
    }
    SetupItems(items);
    Remember(inGame, tile);
}

void GetItemWindow::ShowEmpty(const std::string& pileName, const std::string& desc, bool inGame,
                              const CardHandle& tile) {
    ClearCells();
    if (descText) {
        descText->SetText(FormatPattern(desc, pileName));
    }
    Remember(inGame, tile);
}

void GetItemWindow::ClearCells() {
    if (!itemsContainer) {
        return;
    }
    for (const auto& child : itemsContainer->Children()) {
        child->Destroy();
    }
}

void GetItemWindow::SetupItems(const std::vector<PileItem>& items) {
    ClearCells();
    engine::Prefs& prefs = engine::Services::Prefs();
    // Everything found is one saved change: a kill mid-way never hands out half of it.
    const engine::Prefs::Batch batch(prefs);
    for (const PileItem& entry : items) {
        std::string sprite;
        std::string line;
        switch (entry.type) {
            case PileItemType::Coin:
            case PileItemType::InventoryItem: {
                // A coin entry also carries an inventory item, which supplies its picture and
                // name; only the destination differs, money or bag. If the asset is of another
                // class, the continue moves on to the next entry, with nothing given and no row.
                const auto* item = dynamic_cast<const InventoryItemData*>(entry.itemData);
                if (item == nullptr) {
                    continue;
                }
                const int count = DrawCount(entry);
                sprite = item->ObjectSprite();
                line = AmountLine(item->ItemName, count);
                if (entry.type == PileItemType::Coin) {
                    if (MoneyManager* money = MoneyManager::Instance()) {
                        money->ChangeCoins(count);
                    }
                } else if (InventoryHelper* bag = InventoryHelper::Instance()) {
                    // The bag is addressed by the enum name of the item, the same text
                    // DescriptionWindow uses to ask for its count.
                    bag->AddNewInventoryItem(std::string(EnumName(item->ItemID())), count);
                }
                break;
            }
            case PileItemType::SpellItem: {
                const auto* spell = dynamic_cast<const SpellData*>(entry.itemData);
                if (spell == nullptr) {
                    continue;
                }
                sprite = spell->ObjectSprite();
                line = AmountLine(spell->SpellName(), DrawCount(entry));
                // The saved key is built from the asset name, while the row shows SpellName, so
                // renaming the asset would change the key.
                prefs.SetString(PrefsNames::Key(PrefsNames::SPELL_ITEM, spell->AssetName()), "");
                break;
            }
            default:
                continue;
        }
        // The row comes last and is optional: without a cell factory or a container the items are
        // still given, only not listed.
        if (makeCell && itemsContainer) {
            makeCell(*itemsContainer, sprite, line);
        }
    }
}

void GetItemWindow::Remember(bool inGameNow, const CardHandle& card) {
    tile = card;
    inGame = inGameNow;
    closing_ = false;
    InventoryHelper* bag = InventoryHelper::Instance();
    const bool underBag = bag != nullptr && bag->inventoryShowed;
    // Over the bag the game is already still and stays so when this closes.
    pausesGame = inGame && !underBag;
    // The card that lies under the window stops taking presses before the window opens.
    if (inGame && bag != nullptr && bag->board.setTilePressable && tile) {
        bag->board.setTilePressable(tile, false);
    }
    Open();
}

void GetItemWindow::Hide() {
    SoundHelper::PlayButtonSound();
    if (closing_ || !IsOpen()) {
        return;
    }
    // Marks the window as closing, so a further press plays the sound but does not call Close
    // again. Remember clears the mark for the next use.
    closing_ = true;
    Close();
}

void GetItemWindow::OnHide() {
    // The rows go with the window, so a closed window holds the same objects whatever it showed.
    ClearCells();
    InventoryHelper* bag = InventoryHelper::Instance();
    // The handle is copied and the member cleared before the board is called, so this window no
    // longer holds the card while the hooks run.
    const CardHandle card = tile;
    tile.Reset();
    if (bag == nullptr) {
        return;
    }
    BoardHooks& board = bag->board;
    // The card goes only in play, with the bag closed and the hero alive. HeroAlive() also answers
    // true when its hook is empty, so removeTile needs its own test. The true passed on marks the
    // card as applied.
    if (inGame && !bag->inventoryShowed && board.HeroAlive() && card && board.removeTile) {
        board.removeTile(card, true);
    }
    // Tested apart from the card, so on the tutorial floor the hook also runs when no card was
    // removed.
    if (board.InPlay() && board.Tutorial() && board.onFireballCollected) {
        board.onFireballCollected();
    }
}

}  // namespace game
