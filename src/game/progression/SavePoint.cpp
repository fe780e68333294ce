/*
 * Flushes the preference store when a save point is reached.
 */
#include "game/progression/SavePoint.h"

#include "engine/services/Prefs.h"
#include "engine/services/Services.h"

namespace game {

void SavePoint::Reach() {
    engine::Services::Prefs().Flush();
}

}  // namespace game
