/*
 * Runs the code lock of a chest. Show copies the chest's code and description, lays out freshly
 * shuffled buttons and opens the window. Presses build up the input text and, beside it, a stack
 * of what each press added, so that erase can take back one press at a time. Confirming the right
 * code rolls the contents, passes them to the loot window, takes one chest from the bag and hides
 * the lock. From Hide until the next Show, closing_ keeps late presses from changing anything.
 */
#include "game/inventory/InventoryCodeWriteWindow.h"

#include <utility>

#include "engine/services/Prefs.h"
#include "engine/services/Services.h"
#include "game/board/ChanceRoll.h"
#include "game/board/EnumNames.h"
#include "game/inventory/InventoryHelper.h"
#include "game/inventory/InventoryItemData.h"
#include "game/level/SoundHelper.h"
#include "game/localization/LanguageHelper.h"

namespace game {

namespace {
// The input turns red after a wrong code, until the next symbol or erase.
constexpr engine::Color kInputInk = engine::Color::FromHex(0x2B1D12);
constexpr engine::Color kWrongInk = engine::Color::FromHex(0xB3261E);
}  // namespace

void CodeWriteSymbolButton::Init(const std::string& symbolText, InventoryCodeWriteWindow& window) {
    symbolStr = symbolText;
    codeWriteWindow_ = window;
    if (symbol) {
        symbol->SetText(symbolText);
    }
}

void CodeWriteSymbolButton::OnPress() {
    if (InventoryCodeWriteWindow* window = codeWriteWindow_.Get()) {
        window->OnBtnSymbol(symbolStr);
    }
}

void InventoryCodeWriteWindow::Show(const QuestInventoryItem& chest, InventoryHelper&) {
    // Only the address is kept, and OnConfirm reads the chest through it, so the chest must
    // outlive the open window. The code and description are copied.
    item = &chest;
    rightCode = chest.Code();
    desc = chest.Description();
    closing_ = false;
    pausesGame = true;
    ShowInput();
    InitializeSymbolBtns(chest.Symbols());
    Open();
}

void InventoryCodeWriteWindow::InitializeSymbolBtns(const std::vector<std::string>& symbols) {
    if (!symbolBtnsContainer) {
        return;
    }
    for (const auto& child : symbolBtnsContainer->Children()) {
        child->Destroy();
    }
    std::vector<std::string> entries(symbols.begin(), symbols.end());
    RandomSource& random = GameRandom();
    // Range leaves out its upper bound, so there are 1 to 3 decoys and the indexes stay inside the
    // list. With no symbols there is nothing to draw from. From "A" and "B" a decoy may be "BA" or
    // "AA"; it enters both symbols at once, so it can still be part of a right code.
    if (!symbols.empty()) {
        const int size = static_cast<int>(symbols.size());
        const int decoys = random.Range(1, 4);
        for (int i = 0; i < decoys; ++i) {
            const std::string& first = symbols[random.Range(0, size)];
            const std::string& second = symbols[random.Range(0, size)];
            entries.push_back(first + second);
        }
    }
    Shuffle(entries, random);
    if (!makeSymbolButton) {
        return;
    }
    for (const std::string& entry : entries) {
        makeSymbolButton(*symbolBtnsContainer).Init(entry, *this);
    }
}

std::vector<std::string>& InventoryCodeWriteWindow::Shuffle(std::vector<std::string>& list,
                                                            RandomSource& random) {
    const int size = static_cast<int>(list.size());
    // Swapping only moves entries, so none is lost or doubled, and a position may draw itself. An
    // empty list draws nothing.
    for (int i = 0; i < size; ++i) {
        std::swap(list[i], list[random.Range(0, size)]);
    }
    return list;
}

std::vector<PileItem> InventoryCodeWriteWindow::GetItemsInside(
    const std::vector<PileItem>& itemsInside, RandomSource& random) {
    std::vector<PileItem> kept;
    // Each entry rolls separately and the order is kept. The result may be empty, which OnConfirm
    // shows as an empty chest.
    for (const PileItem& entry : itemsInside) {
        if (PassesChanceRoll(entry.chanceMinMax, random)) {
            kept.push_back(entry);
        }
    }
    return kept;
}

// The input has no length limit; the line shows its end, which is what the player just typed.
static std::string InputTail(const std::string& input) {
    constexpr std::size_t kShown = 14;
    std::size_t points = 0;
    std::size_t at = input.size();
    while (at > 0 && points < kShown) {
        --at;
        // In UTF-8 the bytes after a character's first one look like 10xxxxxx. Counting only the
        // other bytes counts characters and makes the cut land on the start of one. With 16 plain
        // letters the loop stops at 2 and shows the last 14 behind an ellipsis; with 14 it reaches
        // 0 and shows them all.
        if ((static_cast<unsigned char>(input[at]) & 0xC0) != 0x80) {
            ++points;
        }
    }
    return at == 0 ? input : "\u2026" + input.substr(at);
}

void InventoryCodeWriteWindow::ShowInput(bool wrong) {
    if (inputText) {
        inputText->SetText(InputTail(inputTextStr));
        inputText->color = wrong ? kWrongInk : kInputInk;
    }
}

void InventoryCodeWriteWindow::OnBtnSymbol(const std::string& symbol) {
    SoundHelper::PlayButtonSound();
    if (closing_) {
        return;
    }
    // The stack and the text must grow together: after "A" and "BC" the text is "ABC", and one
    // erase cuts two bytes to leave "A".
    lastInputSymbol.push(symbol);
    inputTextStr += symbol;
    ShowInput();
}

void InventoryCodeWriteWindow::OnErase() {
    SoundHelper::PlayButtonSound();
    if (closing_ || lastInputSymbol.empty()) {
        return;
    }
    // Sizes are in bytes, as in the text, so a symbol of several bytes goes whole. The minimum
    // keeps the subtraction below from wrapping under zero.
    const std::size_t cut = std::min(lastInputSymbol.top().size(), inputTextStr.size());
    lastInputSymbol.pop();
    inputTextStr.erase(inputTextStr.size() - cut);
    ShowInput();
}

void InventoryCodeWriteWindow::OnBtnDesc() {
    SoundHelper::PlayButtonSound();
    if (InventoryHelper* bag = InventoryHelper::Instance(); bag != nullptr && !closing_) {
        bag->ShowDescriptionWindow(desc);
    }
}

void InventoryCodeWriteWindow::OnConfirm() {
    InventoryHelper* bag = InventoryHelper::Instance();
    // The closing_ test matters most here: a second press while the window closes would roll the
    // contents again and take another chest.
    if (closing_ || !IsOpen() || item == nullptr || bag == nullptr) {
        SoundHelper::PlayButtonSound();
        return;
    }
    // The joined text is compared, however it was split into presses. A wrong code leaves the text
    // and the stack alone, so the player can erase and correct it.
    if (inputTextStr != rightCode) {
        SoundHelper::PlayButtonSound();
        if (const LanguageHelper* texts = LanguageHelper::Instance()) {
            InventoryHelper::OnFloatingMessage.Invoke(texts->flMessages.box_code_fail);
        }
        ShowInput(true);
        return;
    }
    {
        // The loot and the used-up chest are one saved change.
        engine::Prefs& prefs = engine::Services::Prefs();
        const engine::Prefs::Batch batch(prefs);
        const std::vector<PileItem> found = GetItemsInside(item->ItemsInside());
        const LanguageHelper* texts = LanguageHelper::Instance();
        if (found.empty()) {
            bag->ShowGetItemWindow(item->ItemName, texts ? texts->labels.chest_empty : "", false,
                                   {});
        } else {
            bag->ShowGetItemWindow(found, item->ItemName, item->UnlockDesc(), false, {});
        }
        // The count is found by the enum name, while ItemName is what the loot window receives.
        bag->RemoveInventoryItem(std::string(EnumName(item->ItemID())), 1);
    }
    Hide();
}

void InventoryCodeWriteWindow::Hide() {
    SoundHelper::PlayButtonSound();
    if (closing_ || !IsOpen()) {
        return;
    }
    // Set before Close, so that a press or a second Hide arriving during the closing does nothing.
    closing_ = true;
    Close();
}

void InventoryCodeWriteWindow::OnHide() {
    // Text and stack are emptied together to stay in step. Show does not clear them, so the next
    // chest relies on this for an empty line.
    inputTextStr.clear();
    lastInputSymbol = {};
    ShowInput();
}

}  // namespace game
