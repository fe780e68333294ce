// The code lock of a small chest from the bag: symbol buttons (the chest's own symbols and a few
// two-symbol decoys, shuffled at each opening), the input line, erase, confirm and the chest's
// description. The right code opens the chest into the loot window and uses up the chest.
#pragma once

#include <functional>
#include <stack>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "engine/ui/WindowStack.h"
#include "game/board/PileItem.h"
#include "game/board/RandomSource.h"

namespace game {

class InventoryCodeWriteWindow;
class InventoryHelper;
class QuestInventoryItem;

// One symbol button; it enters its whole symbol, which may be longer than one character.
class CodeWriteSymbolButton : public engine::Component {
public:
    void Init(const std::string& symbolStr, InventoryCodeWriteWindow& codeWriteWindow);
    void OnPress();

    engine::Ref<engine::Text> symbol;
    std::string symbolStr;

private:
    engine::Ref<InventoryCodeWriteWindow> codeWriteWindow_;
};

class InventoryCodeWriteWindow : public engine::Window {
public:
    void Show(const QuestInventoryItem& item, InventoryHelper& inventoryHelper);
    void InitializeSymbolBtns(const std::vector<std::string>& symbols);

    // The buttons.
    void OnBtnSymbol(const std::string& symbol);
    void OnErase();
    void OnConfirm();
    void OnBtnDesc();
    void Hide();

    // The chest's contents roll: each entry kept by its own chance.
    static std::vector<PileItem> GetItemsInside(const std::vector<PileItem>& itemsInside,
                                                RandomSource& random = GameRandom());
    // Swaps every position with one drawn from the whole list.
    static std::vector<std::string>& Shuffle(std::vector<std::string>& list,
                                             RandomSource& random = GameRandom());

    // Set by the builder.
    engine::Ref<engine::Text> inputText;
    engine::Ref<engine::SceneObject> symbolBtnsContainer;
    // Makes one symbol button under the container.
    std::function<CodeWriteSymbolButton&(engine::SceneObject& container)> makeSymbolButton;

    const QuestInventoryItem* item = nullptr;
    std::string rightCode;
    std::string desc;
    std::string inputTextStr;
    std::stack<std::string> lastInputSymbol;

protected:
    void OnHide() override;

private:
    void ShowInput(bool wrong = false);

    bool closing_ = false;
};

}  // namespace game
