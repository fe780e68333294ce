// Ties the shared windows of the run to the floor in play: while the game scene lives, the
// loot, description, code-lock and story windows lock this board, take its cards away and turn
// its NPCs into their monsters; when the scene goes they are left with no board.
#pragma once

#include "engine/core/Component.h"

namespace game {

class BoardWindowsLink : public engine::Component {
protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool linked_ = false;
};

}  // namespace game
