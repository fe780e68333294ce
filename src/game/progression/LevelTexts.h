// How an upgrade level reads in the player's language: "Level 3" as a caption and "level 3"
// inside a sentence.
#pragma once

#include <string>

namespace game {

std::string LevelCaption(int shownLevel);
std::string LevelInText(int shownLevel);

}  // namespace game
