// The loot window: shows what a chest, pile, monster, quest, box or daily reward yields and
// hands it out the moment it opens (coins to the balance, items to the bag, spells to the
// collection). Opened over the floor it keeps the game still, and its card leaves the board as
// applied when it closes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "engine/ui/WindowStack.h"
#include "game/board/PileItem.h"
#include "game/inventory/BoardHooks.h"

namespace game {

class GetItemWindow : public engine::Window {
public:
    // Fills the sentence (`desc` with {0} = `pileName`), hands out `items` and opens.
    void Show(const std::vector<PileItem>& items, const std::string& pileName,
              const std::string& desc, bool inGame, const CardHandle& tile);
    // The same with nothing found.
    void ShowEmpty(const std::string& pileName, const std::string& desc, bool inGame,
                   const CardHandle& tile);
    // Makes one cell per entry that shows something and adds what it says.
    void SetupItems(const std::vector<PileItem>& items);
    // The OK button.
    void OnBtnOk() { Hide(); }
    void Hide();

    // Set by the builder.
    engine::Ref<engine::Text> descText;
    engine::Ref<engine::SceneObject> itemsContainer;
    // Makes one cell under the container: a picture and its line.
    std::function<void(engine::SceneObject& container, const std::string& sprite,
                       const std::string& line)>
        makeCell;

    CardHandle tile;
    bool inGame = false;

protected:
    void OnHide() override;
    void OnBack() override { Hide(); }

private:
    void Remember(bool inGame, const CardHandle& tile);
    void ClearCells();

    bool closing_ = false;
};

}  // namespace game
