#include "game/scenes/MenuWindows.h"

#include "game/scenes/MenuWindowBuilders.h"

namespace game {

MenuWindows BuildMenuWindows(engine::Scene& scene) {
    MenuWindows windows;
    windows.heroes = &BuildHeroWindow(scene);
    windows.weapons = &BuildWeaponWindow(scene);
    windows.spells = &BuildSpellWindow(scene);
    windows.shop = &BuildShopWindow(scene);
    windows.diary = &BuildDiaryWindow(scene);
    return windows;
}

}  // namespace game
