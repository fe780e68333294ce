// Level select: the player picks an open dungeon, then an open floor of it, and the floor is
// played. Locked dungeons and floors show a padlock that takes the press; the last floor of a
// dungeon is its boss floor; the floor list opens scrolled to the highest open floor.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/WindowStack.h"

namespace engine {
class Image;
class RectTransform;
class ScrollView;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class LevelSelectWindow;
class MainMenuController;

// One floor in the list.
class LevelSelectFloorItem : public engine::Component {
public:
    engine::Ref<LevelSelectWindow> levelSelect;
    int floorNumber = 0;  // from 0
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Text> number;
    engine::Ref<engine::SceneObject> bossMark;
    engine::Ref<engine::SceneObject> lock;

    void Init(int _floorNumber) { floorNumber = _floorNumber; }
    void OnPress();
};

class LevelSelectWindow : public engine::Window {
public:
    MainMenuController* mainMenu = nullptr;
    // The dungeon list, and each dungeon's padlock by dungeon index.
    engine::Ref<engine::SceneObject> dungeons;
    std::vector<engine::Ref<engine::SceneObject>> dungeonLocks;
    // The floor list: a scroll view whose content holds the floor items.
    engine::Ref<engine::SceneObject> floors;
    engine::Ref<engine::ScrollView> floorsScroll;
    // The window's title: "Dungeon" over the dungeons, "Dungeon 2" over the second's floors.
    engine::Ref<engine::Text> heading;
    // Floors of each dungeon, by dungeon index.
    std::vector<int> floorsAmount;
    // Makes a new floor item under the list's content.
    std::function<LevelSelectFloorItem&(engine::SceneObject& content)> floorTemplateItem;
    engine::Color defaultColor = engine::Color::White();
    engine::Color bossItemColor = engine::Color::White();

    int dungeonSelected = -1;
    bool floorsShowed = false;

    void Show(MainMenuController* menu);
    void Hide();
    void SetupDungeons();
    void SetupFloors();
    void OnDungeonItem(int dungeon);
    void OnFloorItem(int floor);
    // The back button: from the floors to the dungeons, from the dungeons out.
    void OnBtnBack();
    // Scrolls so that `target` (a child of the list's content) stands in the middle of the view,
    // as far as the list allows; with no target the list goes to its top.
    static void SnapTo(engine::ScrollView& scroll, const engine::SceneObject* target);

    // The floor items shown now, in floor order.
    std::vector<LevelSelectFloorItem*> FloorItems() const;

protected:
    void OnBack() override { OnBtnBack(); }

private:
    engine::SceneObject* FloorContent() const;
    void SetHeading(int dungeon);
};

}  // namespace game
