// The bag window and the openers of the shared windows, and the lock of the floor in play while
// a window keeps the game still.
#include <algorithm>
#include <utility>

#include "engine/core/World.h"
#include "engine/ui/WindowStack.h"
#include "game/inventory/DescriptionWindow.h"
#include "game/inventory/GetItemWindow.h"
#include "game/inventory/InventoryCodeWriteWindow.h"
#include "game/inventory/InventoryHelper.h"
#include "game/inventory/InventoryWindow.h"
#include "game/inventory/StoryWindow.h"
#include "game/level/SoundHelper.h"

namespace game {

// The subscription captures `this`, so its token and the stack are kept for OnDestroy() to drop
// it. With no window stack at this point nothing is subscribed, and windows then do not lock the
// board through this helper.
void InventoryHelper::Start() {
    if (engine::WindowStack* stack = engine::WindowStack::Instance()) {
        stack_ = stack;
        pausedToken_ =
            stack->onPausedChanged.Subscribe([this](bool paused) { OnGamePaused(paused); });
    }
}

void InventoryHelper::DropPauseSubscription() {
    if (engine::WindowStack* stack = stack_.Get()) {
        stack->onPausedChanged.Unsubscribe(pausedToken_);
    }
    stack_.Reset();
}

void InventoryHelper::OnGamePaused(bool paused) {
    // A window that opens while a delayed release is still waiting cancels it; otherwise the board
    // would come free underneath that window.
    if (pendingUnlock_ != 0) {
        StopRoutine(pendingUnlock_);
        pendingUnlock_ = 0;
    }
    if (paused) {
        // A delay counts only if it is set after the game has stopped and before it runs again, so
        // a closing window calls SetUnlockDelay() before the stack reports the restart.
        unlockDelay_ = 0;
        // After a cancelled release the board is still locked, and the flag keeps it from being
        // locked a second time. With no floor in play nothing is locked, and the later release
        // does nothing.
        if (board.InPlay() && !boardLocked_) {
            boardLocked_ = true;
            board.lockTiles(true);
            if (board.blockSpells) {
                board.blockSpells(true);
            }
        }
        return;
    }
    // The delay is taken and zeroed in one step, so it serves one closing only: after a window
    // that asked for 0.2 s, the next one that asks for nothing releases the board at once.
    const float delay = std::exchange(unlockDelay_, 0.0f);
    if (delay > 0) {
        pendingUnlock_ = InvokeRealtime(
            [this] {
                // The id is cleared first, so the next pause does not try to stop a routine that
                // has already run.
                pendingUnlock_ = 0;
                ReleaseBoard();
            },
            delay);
    } else {
        ReleaseBoard();
    }
}

void InventoryHelper::ReleaseBoard() {
    // Only a lock made by OnGamePaused() is undone here, so a restart after a pause outside play
    // leaves the hooks alone.
    if (!boardLocked_) {
        return;
    }
    boardLocked_ = false;
    // The board's own rule keeps taps out while a shuffle runs.
    if (board.lockTiles) {
        board.lockTiles(false);
    }
    if (board.blockSpells) {
        board.blockSpells(false);
    }
}

void InventoryHelper::OnBtnInventoryPressed() {
    InventoryWindow* window = inventory.Get();
    if (window == nullptr) {
        return;
    }
    engine::WindowStack* stack = engine::WindowStack::Instance();
    // A double press on the bag button opens it once.
    if (stack != nullptr && stack->HasPending()) {
        return;
    }
    // The flag changes before anything else because ItemsChanged() relies on it to know whether
    // the bag needs rebuilding. When opening, the cells are filled before Open(), so the window
    // comes up with current counts.
    inventoryShowed = !inventoryShowed;
    if (inventoryShowed) {
        window->pausesGame = true;
        ShowInventory();
        window->Open();
    } else {
        SoundHelper::PlayButtonSound();
        window->Close();
        OnInventoryClosed.Invoke();
    }
}

void InventoryHelper::ShowInventory() {
    // The snapshot is rebuilt even when there is no window to fill, so availableItemsList is
    // current after each call.
    RefreshInventoryItemsList();
    InventoryWindow* window = inventory.Get();
    if (window == nullptr || !window->itemsContainer) {
        return;
    }
    for (const auto& child : window->itemsContainer->Children()) {
        child->Destroy();
    }
    int cells = 0;
    for (const InventoryItemStruct& entry : availableItemsList) {
        // A stackable kind gets one cell whatever its count, and other kinds get one per unit: 7
        // of a stackable kind make 1 cell, 3 of another kind make 3.
        const int units = entry.itemData->Stackable() ? 1 : std::max(entry.count, 0);
        for (int i = 0; i < units && window->makeCell; ++i) {
            window->makeCell(*window->itemsContainer).Init(*this, *entry.itemData);
            ++cells;
        }
    }
    if (window->emptyNote) {
        // The note follows the cells really made, not the length of the list, so it also shows
        // when makeCell is not set.
        window->emptyNote->SetActive(cells == 0);
    }
}

void InventoryHelper::ShowGetItemWindow(const std::vector<PileItem>& items,
                                        const std::string& pileName, const std::string& desc,
                                        bool inGame, const CardHandle& tile) {
    // Like the other openers below, this does nothing when its window is not set, and the caller
    // is not told.
    if (GetItemWindow* window = getItemWindow.Get()) {
        window->Show(items, pileName, desc, inGame, tile);
    }
}

void InventoryHelper::ShowGetItemWindow(const std::string& pileName, const std::string& desc,
                                        bool inGame, const CardHandle& tile) {
    if (GetItemWindow* window = getItemWindow.Get()) {
        window->ShowEmpty(pileName, desc, inGame, tile);
    }
}

void InventoryHelper::ShowDescriptionWindow(const std::string& description) {
    if (DescriptionWindow* window = inventoryDesc.Get()) {
        window->Show(description);
    }
}

void InventoryHelper::ShowDescriptionWindowWithImage(const std::string& description,
                                                     const std::string& image,
                                                     const std::string& itemName) {
    if (DescriptionWindow* window = inventoryDesc.Get()) {
        window->ShowWithImage(description, image, itemName);
    }
}

void InventoryHelper::ShowDescriptionWindowWithBtnUse(const InventoryItemData& data) {
    if (DescriptionWindow* window = inventoryDesc.Get()) {
        window->ShowWithBtnUse(data);
    }
}

void InventoryHelper::ShowCodeWriteWindow(const QuestInventoryItem& item) {
    if (InventoryCodeWriteWindow* window = inventoryCodeWrite.Get()) {
        // The lock window gets this helper along with the chest, so it can work on the same
        // inventory that opened it.
        window->Show(item, *this);
    }
}

void InventoryHelper::ShowStoryWindow(const std::vector<std::string>& speech,
                                      const std::vector<PileItem>& items, QuestPhase phase,
                                      QuestName name, bool inGame, const CardHandle& tile) {
    if (StoryWindow* window = storyWindow.Get()) {
        window->Show(speech, items, phase, name, inGame, tile);
    }
}

void InventoryHelper::ShowStoryWindow(const std::vector<std::string>& speech, bool inGame,
                                      const CardHandle& tile, std::function<void()> hide) {
    // `hide` is handed over to the window. With no window set it is dropped without being run, so
    // a caller cannot count on it for steps that must happen.
    if (StoryWindow* window = storyWindow.Get()) {
        window->Show(speech, inGame, tile, std::move(hide));
    }
}

}  // namespace game
