// Decides which floor is played (from the saved dungeon and floor), builds that floor's deck of
// card models, hands it to the board, and ends the floor: records a win and unlocks the next
// floor, shows the lose panel, and moves on to the next floor.
#pragma once

#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/WorldText.h"
#include "engine/time/Routine.h"
#include "game/board/BoardEnums.h"
#include "game/board/TileModel.h"

namespace engine {
class HeldPrefs;
class Prefs;
}  // namespace engine

namespace game {

class Level;
class LosePanel;
class MessageWindow;
class WinPanel;
class TileController;

class LevelManager : public engine::Component {
public:
    LevelManager();
    ~LevelManager() override;
    static LevelManager* Instance() { return instance; }

    void LoadLevel(const std::vector<const Level*>& dungeonArray);
    void LoadTutorial();
    int HandleQuestsSpawns(std::vector<TileModel*>& models, int spawnedCards);
    std::vector<TileModel*>& Shuffle(std::vector<TileModel*>& list);
    const std::vector<const Level*>& GetNeededDungeonArray(int dungeon) const;
    const Level* GetCurrentLevel() const { return currentLevel; }
    TileModel* GetModelOfType(TileType type) const;
    TileModel* GetModelOfData(const TileData* data) const;
    // A fresh model of a monster, chest, trap or pile definition; null for other kinds. The
    // manager keeps it alive for the floor.
    TileModel* AddModelOfData(const TileData* data);

    void Win();
    void Lose();
    void LoadNextLevel();
    // Leaves a lost floor and plays it again from the start.
    void ReplayLevel();
    // Leaves the floor for the main menu or to play it again (`task`); once per scene.
    void LeaveFloor(std::string_view task);
    // The wheel brought the hero back: the floor goes on.
    void Revive();
    void SendLevelDataToAnalytics(int caseType, int reviveCase) const;
    // A monster of the floor fell, however it was struck down (blade, spell, quest).
    void CountKill() { ++monstersKilled; }
    int MonstersKilled() const { return monstersKilled; }

    enum class State { Loading, Playing, Won, Lost, Left };
    State GetState() const { return state; }

    // Set by the scene.
    engine::Ref<engine::WorldText> levelText;
    engine::Ref<engine::WorldText> floorCaption;  // "Floor" beside the number
    float captionBesideNumberX = 0;               // the caption's place in the bar beside a number
    MessageWindow* windows = nullptr;
    engine::Ref<WinPanel> winPanel;
    engine::Ref<LosePanel> losePanel;
    const Level* tutorial = nullptr;
    std::vector<const Level*> dungeon1Levels;
    std::vector<const Level*> dungeon2Levels;
    std::vector<const Level*> dungeon3Levels;
    int dungeonsAmount = 3;

    TileController* tileController = nullptr;
    std::vector<TileModel*> models;
    std::vector<std::unique_ptr<TileModel>> availableModels;
    const Level* currentLevel = nullptr;
    int currentDungeon = 0;
    int currentLevelNum = 0;
    int cardsAmount = 0;
    bool isTutorial = false;
    // The floor won was the tutorial (its pass panel goes on without an advert).
    bool isTutorialWin = false;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Draws a definition of the list until one passes its spawn chance and, with `previous`,
    // differs from it (when the list offers another).
    const TileData* DrawDefinition(const std::vector<const TileData*>& list,
                                   const TileData* previous) const;
    TileModel* Keep(std::unique_ptr<TileModel> model);
    // `bossFell`: the boss of the floor has just fallen (else the floor starts).
    void ShowFloorStory(bool bossFell);
    // The end panel comes when the windows of the floor's last moves (a loot window) have gone,
    // so that it never opens beneath or above one.
    engine::Routine ShowEndPanel(bool won);
    std::vector<TileModel*> BuildDeck(const Level& level, bool noRepeats, int& spawnedCards);

    // The tutorial counts only once it is passed: what it hands out (coins, items, the fireball
    // and its slot) and the floor after it are held from its start and saved in one change at
    // its win. Left or killed before, it leaves the store as it found it, so it starts again
    // from a clean state; settings changed meanwhile are kept at once.
    void HoldTutorialProgress();
    void ReleaseTutorialProgress(bool keep);
    std::unique_ptr<engine::HeldPrefs> tutorialStore;
    engine::Prefs* storeBelow = nullptr;

    State state = State::Loading;
    int monstersKilled = 0;
    // Every model made for this floor, alive as long as the scene.
    std::deque<std::unique_ptr<TileModel>> owned;
    static inline LevelManager* instance = nullptr;
};

}  // namespace game
