/*
 * Runs level select as two lists in one window, dungeons first and then the floors of the chosen
 * dungeon. Show starts at the dungeons, OnDungeonItem stores the choice and builds the floor list,
 * and OnFloorItem saves the dungeon and floor before telling the menu to play. floorsShowed
 * records which list is up and decides what the back button does. Whether something is open is
 * read from the prefs, where the existence of a key means unlocked. Floor items are kept and
 * reused between dungeons.
 */
#include "game/menus/LevelSelectWindow.h"

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/services/Prefs.h"
#include "engine/services/Services.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/level/SoundHelper.h"
#include "game/localization/LanguageHelper.h"
#include "game/menus/MainMenuController.h"
#include "game/progression/PrefsNames.h"
#include "game/progression/SavedFloor.h"
#include "game/progression/TasksAndIndexes.h"

namespace game {

namespace {
engine::Prefs& Store() {
    return engine::Services::Prefs();
}
// Opens a dungeon's first floor or the first dungeon: they are always open.
bool OpenOrUnlock(const std::string& key, bool alwaysOpen) {
    if (alwaysOpen && !Store().HasKey(key)) {
        Store().SetString(key, std::string(PrefsNames::UNLOCKED));
    }
    // Only the key's presence counts; the stored value is not looked at.
    return Store().HasKey(key);
}
void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) {
        o->SetActive(shown);
    }
}
}  // namespace

// Both the window reference and the number are filled in by SetupFloors. An item without a window
// plays the sound and does nothing more.
void LevelSelectFloorItem::OnPress() {
    SoundHelper::PlayButtonSound();
    if (LevelSelectWindow* window = levelSelect.Get()) {
        window->OnFloorItem(floorNumber);
    }
}

// Takes a dungeon index from 0, or a negative value for the plain title. Index 1 is shown as 2.
// Without a catalogue the current title stays.
void LevelSelectWindow::SetHeading(int dungeon) {
    engine::Text* title = heading.Get();
    const LanguageHelper* texts = LanguageHelper::Instance();
    if (title && texts) {
        std::string text = texts->labels.dungeon;
        if (dungeon >= 0) {
            text.append(" ").append(std::to_string(dungeon + 1));
        }
        title->SetText(std::move(text));
    }
}

void LevelSelectWindow::Show(MainMenuController* menu) {
    mainMenu = menu;
    SetHeading(-1);
    SetupDungeons();
    SetShown(dungeons, true);
    SetShown(floors, false);
    floorsShowed = false;
}

// Forgets the selection, so OnFloorItem ignores presses until a dungeon is picked again. With a
// menu, leaving goes through its reverse animation; otherwise the window closes itself.
void LevelSelectWindow::Hide() {
    dungeonSelected = -1;
    if (mainMenu) {
        mainMenu->PlayReverseAnim();
    } else {
        Close();
    }
}

void LevelSelectWindow::SetupDungeons() {
    for (size_t k = 0; k < dungeonLocks.size(); ++k) {
        // Index 0 is the dungeon that is always open, so the first run through here also writes
        // its key.
        const bool open = OpenOrUnlock(PrefsNames::DungeonKey(static_cast<int>(k)), k == 0);
        SetShown(dungeonLocks[k], !open);
    }
}

engine::SceneObject* LevelSelectWindow::FloorContent() const {
    engine::ScrollView* scroll = floorsScroll.Get();
    return scroll && scroll->content ? &scroll->content->Owner() : nullptr;
}

std::vector<LevelSelectFloorItem*> LevelSelectWindow::FloorItems() const {
    std::vector<LevelSelectFloorItem*> items;
    if (engine::SceneObject* content = FloorContent()) {
        for (const auto& child : content->Children()) {
            auto* item = child->GetComponent<LevelSelectFloorItem>();
            // Items left over from a longer dungeon stay in the list switched off, and are skipped
            // here.
            if (item && child->ActiveSelf()) {
                items.push_back(item);
            }
        }
    }
    return items;
}

void LevelSelectWindow::SetupFloors() {
    engine::SceneObject* content = FloorContent();
    const int d = dungeonSelected;
    // With no list, no valid dungeon or no way to make items, the heading and the old list stay
    // untouched.
    if (!content || d < 0 || d >= static_cast<int>(floorsAmount.size()) || !floorTemplateItem) {
        return;
    }
    const int n = floorsAmount[static_cast<size_t>(d)];
    std::vector<LevelSelectFloorItem*> all;
    // Existing items are gathered, switched-off ones included, before new ones are made, because
    // making an item adds to the children being walked here.
    for (const auto& child : content->Children()) {
        if (auto* item = child->GetComponent<LevelSelectFloorItem>()) {
            all.push_back(item);
        }
    }
    // The list grows but never shrinks. Going from 5 floors to 8 makes three items; going back to
    // 5 switches the last three off.
    while (static_cast<int>(all.size()) < n) {
        all.push_back(&floorTemplateItem(*content));
    }
    SetHeading(d);
    const engine::SceneObject* target = nullptr;
    for (int i = 0; i < static_cast<int>(all.size()); ++i) {
        LevelSelectFloorItem& item = *all[static_cast<size_t>(i)];
        item.Owner().SetActive(i < n);
        if (i >= n) {
            continue;
        }
        // A reused item may still show another dungeon's state, so number, boss mark, colour and
        // padlock are all set again, for the off case as well as the on case.
        item.levelSelect = engine::Ref<LevelSelectWindow>(*this);
        item.Init(i);
        if (engine::Text* number = item.number.Get()) {
            number->SetText(std::to_string(i + 1));
        }
        // In a dungeon with a single floor, that floor is both the boss floor and the one that is
        // always open.
        const bool boss = i == n - 1;
        SetShown(item.bossMark, boss);
        if (engine::Image* background = item.background.Get()) {
            background->color = boss ? bossItemColor : defaultColor;
        }
        const bool open = OpenOrUnlock(PrefsNames::DungeonLevelKey(d, i), i == 0);
        SetShown(item.lock, !open);
        if (open) {
            target = &item.Owner();  // floors open in order: the last open one is the newest
        }
    }
    if (engine::ScrollView* scroll = floorsScroll.Get()) {
        // Items have just been added or switched on and off. SnapTo reads sizes and positions, so
        // the layout must be brought up to date first.
        engine::LayoutRebuilder::Rebuild(*content);
        SnapTo(*scroll, target);
    }
}

void LevelSelectWindow::SnapTo(engine::ScrollView& scroll, const engine::SceneObject* target) {
    // Movement left from an earlier scroll would otherwise carry the list away from the position
    // set below.
    scroll.StopMovement();
    const engine::RectTransform* content = scroll.content.Get();
    const engine::RectTransform* view = scroll.Viewport();
    const auto* item = target ? target->GetComponent<engine::RectTransform>() : nullptr;
    if (!item || !content || !view) {
        scroll.SetVerticalNormalizedPosition(1);
        return;
    }
    // The distance the content can travel. At zero or less everything fits, and returning early
    // also keeps the division below from using zero.
    const float range = content->Size().y - view->Size().y;
    if (range <= 0) {
        scroll.SetVerticalNormalizedPosition(1);
        return;
    }
    // Rectangles are y-down from the canvas top.
    const float fromTop = item->WorldRect().y - content->WorldRect().y;
    // The offset that puts the item's middle at the view's middle. For a view of 400, content of
    // 1000 and an item of 100 lying 500 down, it is 500 - 150 = 350.
    const float wanted = fromTop - (view->Size().y - item->Size().y) / 2;
    // The scroll position runs from 1 at the top to 0 at the bottom, hence the subtraction: 350 of
    // a range of 600 gives about 0.42. The clamp holds items near either end at the list's edge,
    // where centring would need to scroll past it.
    scroll.SetVerticalNormalizedPosition(1 - std::clamp(wanted / range, 0.0f, 1.0f));
}

void LevelSelectWindow::OnDungeonItem(int dungeon) {
    SoundHelper::PlayButtonSound();
    floorsShowed = true;
    SetShown(dungeons, false);
    SetShown(floors, true);
    // Must be set before SetupFloors, which takes the dungeon from this field.
    dungeonSelected = dungeon;
    SetupFloors();
}

void LevelSelectWindow::OnFloorItem(int floor) {
    if (dungeonSelected < 0 || !mainMenu) {
        return;
    }
    engine::Prefs& prefs = Store();
    // Play is given no floor, so the choice has to be saved before it is called.
    SavedFloor::Write(prefs, dungeonSelected, floor);
    mainMenu->Play();
}

void LevelSelectWindow::OnBtnBack() {
    SoundHelper::PlayButtonSound();
    // From the dungeon list, back leaves the window; from the floors it only switches lists.
    if (!floorsShowed) {
        Hide();
        return;
    }
    floorsShowed = false;
    if (engine::ScrollView* scroll = floorsScroll.Get()) {
        // Without a target the floor list returns to its top before it is hidden.
        SnapTo(*scroll, nullptr);
    }
    SetShown(floors, false);
    SetShown(dungeons, true);
    SetHeading(-1);
}

}  // namespace game
