#include "game/scenes/MenuWindows.h"

namespace game {

MenuWindows BuildMenuWindows(engine::Scene& /*scene*/) { return {}; }

}  // namespace game
