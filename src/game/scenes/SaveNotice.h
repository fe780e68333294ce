// Tells the player about trouble with their saved progress, over whatever scene is showing: a
// damaged save kept aside at start-up, or progress that cannot be written and lives only until
// the game ends.
#pragma once

#include "engine/core/Component.h"
#include "engine/services/Prefs.h"

namespace engine {
class Scene;
}

namespace game {

// Shows one notice for a few seconds of real time; it stays across scene changes.
void ShowSaveNotice(engine::Scene& scene, const engine::StoreNotice& notice);

// Lives in the persistent scene and shows the store's notices that come up during play (the first
// write that fails), each once.
class SaveNoticeWatcher : public engine::Component {
protected:
    void Update() override;
};

}  // namespace game
