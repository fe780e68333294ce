// The application's version text, as shown in the menu and by --version.
#pragma once

#include <string_view>

namespace game {

std::string_view VersionText();

}  // namespace game
