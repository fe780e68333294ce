/*
 * Hands the version macro out as text through one function.
 */
#include "game/Version.h"

namespace game {

std::string_view VersionText() { return TORCHDEEP_VERSION; }

}  // namespace game
