// The player's inventory: one saved count per item kind, added to, removed from and counted by
// item name. Runes added here go to the rune balance, which mirrors itself into the count. It
// also opens the shared windows of the run: the bag, the loot and description windows, the code
// lock and the story window, and keeps the floor in play still while one of them is up.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/inventory/BoardHooks.h"
#include "game/inventory/InventoryItemData.h"
#include "game/inventory/QuestEnums.h"

namespace engine {
class WindowStack;
}

namespace game {

class DescriptionWindow;
class GetItemWindow;
class InventoryCodeWriteWindow;
class InventoryWindow;
class StoryWindow;

// One owned item kind and its count, as the inventory window lists it.
struct InventoryItemStruct {
    InventoryItemStruct(const InventoryItemData* itemData, int count)
        : itemData(itemData), count(count) {}

    const InventoryItemData* itemData;
    int count;
};

class InventoryHelper : public engine::Component {
public:
    // The first inventory created stays the one everybody reaches.
    static InventoryHelper* Instance() { return instance; }

    // Counts. `itemName` is an InventoryItemName name; a name no kind has acts on the first kind.
    void AddNewInventoryItem(const std::string& itemName, int itemCount);
    // Floors the count at 0; a count already at 0 is left alone.
    void RemoveInventoryItem(const std::string& itemName, int itemCount);
    int GetItemCountByName(const std::string& name) const;
    // Drinks one potion of that kind on the floor in play (the description window's button and
    // the bot both come here): false when the bag has none, it is no potion, or no floor heals.
    bool DrinkPotion(const InventoryItemData& item);

    // Definitions. The kind with that name, or the first kind when none has it.
    const InventoryItemData* GetNeededDataByName(const std::string& name) const;
    const std::vector<const InventoryItemData*>& GetAllInventoryItems() const {
        return inventoryItems;
    }

    // Rebuilds availableItemsList: every kind with a saved count above 0, in display order.
    void RefreshInventoryItemsList();

    // Opens the bag, or closes it when it is open (the bag button of the menu and the floor).
    void OnBtnInventoryPressed();
    // Rebuilds the bag's cells from the saved counts.
    void ShowInventory();

    // The shared windows; each opener fills its window and puts it on the window stack. `tile`
    // is the card the window belongs to (empty outside play); the board gets it back through
    // `board.removeTile` when the window closes during play.
    void ShowGetItemWindow(const std::vector<PileItem>& items, const std::string& pileName,
                           const std::string& desc, bool inGame, const CardHandle& tile);
    void ShowGetItemWindow(const std::string& pileName, const std::string& desc, bool inGame,
                           const CardHandle& tile);
    void ShowDescriptionWindow(const std::string& description);
    void ShowDescriptionWindowWithImage(const std::string& description, const std::string& image,
                                        const std::string& itemName);
    void ShowDescriptionWindowWithBtnUse(const InventoryItemData& data);
    void ShowCodeWriteWindow(const QuestInventoryItem& item);
    // The quest form: closing performs `phase` of quest `name`; `items` is a finished quest's
    // reward, handed out in the loot window after the conversation.
    void ShowStoryWindow(const std::vector<std::string>& speech, const std::vector<PileItem>& items,
                         QuestPhase phase, QuestName name, bool inGame, const CardHandle& tile);
    // The plain form: story pages, tutorial lines and repeat lines; `hide` runs on closing.
    void ShowStoryWindow(const std::vector<std::string>& speech, bool inGame,
                         const CardHandle& tile, std::function<void()> hide);

    // Shows a short notice over the game (a wrong code); the floor's floating messages
    // subscribe. The argument is the finished text.
    static inline engine::Event<const std::string&> OnFloatingMessage;

    // Every item kind, in display order.
    std::vector<const InventoryItemData*> inventoryItems;
    std::vector<InventoryItemStruct> availableItemsList;
    // The inventory window is open.
    bool inventoryShowed = false;
    // Raised when a count changes while the window is open, so the window rebuilds itself.
    engine::Event<> OnShownItemsChanged;
    // Raised when the bag closes from its button, so the menu can show the balances again.
    engine::Event<> OnInventoryClosed;

    // The windows, set by the persistent scene's builder.
    engine::Ref<InventoryWindow> inventory;
    engine::Ref<GetItemWindow> getItemWindow;
    engine::Ref<DescriptionWindow> inventoryDesc;
    engine::Ref<InventoryCodeWriteWindow> inventoryCodeWrite;
    engine::Ref<StoryWindow> storyWindow;

    // The floor in play, set by the game scene when it starts and cleared when it goes.
    BoardHooks board;
    // How long after the game runs again the board is released, for the window closing now
    // (the description window waits 0.2 s so the tap that closed it cannot open a card).
    void SetUnlockDelay(float seconds) { unlockDelay_ = seconds; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The window stack stopped or restarted the game: lock or release the board and spells.
    void OnGamePaused(bool paused);
    void ReleaseBoard();
    void DropPauseSubscription();

    // The stack may go first when the run ends, so the subscription is dropped only while it lives.
    engine::Ref<engine::WindowStack> stack_;
    engine::EventToken pausedToken_ = 0;
    engine::RoutineId pendingUnlock_ = 0;
    bool boardLocked_ = false;
    float unlockDelay_ = 0;

    static std::string CountKey(const InventoryItemData& item);
    void ItemsChanged();

    static inline InventoryHelper* instance = nullptr;
};

}  // namespace game
