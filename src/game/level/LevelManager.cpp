/*
 * Runs one floor from loading to leaving. Awake reads the saved dungeon and floor, and Start has
 * LoadLevel or LoadTutorial build a deck of card models for the board or the tutorial's guide. A
 * state value then steers the ending: Win and Lose count only while playing, Revive only after a
 * loss, and once the floor is left none of them acts again. Both endings reach a save point, after
 * which a routine waits for open windows before showing a panel, except where the tutorial has its
 * own pass panel. On the tutorial floor saved values go through a holding store, so the order in
 * which that store is installed, committed and removed matters.
 */
#include "game/level/LevelManager.h"

#include <algorithm>
#include <string>

#include "engine/core/World.h"
#include "engine/services/Analytics.h"
#include "engine/services/HeldPrefs.h"
#include "engine/services/Prefs.h"
#include "engine/services/Services.h"
#include "engine/ui/WindowStack.h"
#include "game/board/CardData.h"
#include "game/board/EnumNames.h"
#include "game/board/RandomSource.h"
#include "game/board/TileController.h"
#include "game/board/TileHandler.h"
#include "game/inventory/InventoryHelper.h"
#include "game/inventory/QuestData.h"
#include "game/level/EffectManager.h"
#include "game/level/EndPanels.h"
#include "game/level/GameTexts.h"
#include "game/level/Level.h"
#include "game/level/MessageWindow.h"
#include "game/level/StoryController.h"
#include "game/level/TutorialFlowManager.h"
#include "game/level/TutorialPassPanel.h"
#include "game/localization/LanguageHelper.h"
#include "game/menus/SceneFlow.h"
#include "game/progression/PrefsNames.h"
#include "game/progression/SavePoint.h"
#include "game/progression/SavedFloor.h"
#include "game/progression/TasksAndIndexes.h"
#include "game/scenes/GameContent.h"
#include "game/services/AnalyticsEvents.h"

namespace game {

namespace {
std::string Str(std::string_view s) {
    return std::string(s);
}
// Asks the services each time instead of keeping a reference, because the installed store changes
// when the tutorial starts and again when it ends.
engine::Prefs& Prefs() {
    return engine::Services::Prefs();
}
}  // namespace

// Both values are taken as stored, with 0 for a missing key, so a new player gets the first floor
// of the first dungeon. They are not checked yet: Start corrects the dungeon and LoadLevel clamps
// the floor.
void LevelManager::Awake() {
    instance = this;
    currentDungeon = Prefs().GetInt(Str(TasksAndIndexes::CURRENT_DUNGEON), 0);
    currentLevelNum = Prefs().GetInt(Str(TasksAndIndexes::CURRENT_LEVEL), 0);
}

// The constructor and destructor are defined here because the header only forward-declares
// HeldPrefs, and a unique_ptr needs the complete type to destroy it.
LevelManager::LevelManager() = default;
LevelManager::~LevelManager() = default;

// A tutorial still held at this point was not won, so its progress is dropped; after a win the
// store is already gone and the call does nothing. The instance is cleared only if it is still
// this one, so that a manager which has since taken its place stays registered.
void LevelManager::OnDestroy() {
    ReleaseTutorialProgress(false);
    if (instance == this) {
        instance = nullptr;
    }
}

void LevelManager::HoldTutorialProgress() {
    if (tutorialStore) {
        return;
    }
    // The store below must be remembered before the new one is installed, since afterwards the
    // services would return the holding store itself.
    storeBelow = &engine::Services::Prefs();
    // The function answers whether a key is held back: true for game progress, false for sound,
    // music and language, which go straight to the store below.
    tutorialStore = std::make_unique<engine::HeldPrefs>(*storeBelow, [](const std::string& key) {
        return key != PrefsNames::SETTINGS_SOUND && key != PrefsNames::SETTINGS_MUSIC &&
               key != PrefsNames::PREF_LNG;
    });
    engine::Services::InstallPrefs(tutorialStore.get());
}

// Does nothing when no store is held, so a second call is harmless. The order matters: commit
// first while the held values exist, then put the old store back, and destroy the holding store
// last, so that the services never point at a destroyed object.
void LevelManager::ReleaseTutorialProgress(bool keep) {
    if (!tutorialStore) {
        return;
    }
    if (keep) {
        tutorialStore->Commit();
    }
    // If something else has been installed over the holding store in the meantime, that one is
    // left in place.
    if (engine::Services::Installed().prefs == tutorialStore.get()) {
        engine::Services::InstallPrefs(storeBelow);
    }
    tutorialStore.reset();
    storeBelow = nullptr;
}

void LevelManager::Start() {
    // A damaged dungeon index plays the first dungeon, and what the floor saves says so.
    if (currentDungeon != -1 && (currentDungeon < 0 || currentDungeon >= dungeonsAmount)) {
        currentDungeon = 0;
    }
    tileController = Owner().GetScene().FindObjectOfType<TileController>();
    // Without a board nothing is built and the state stays Loading, so Win and Lose have no
    // effect.
    if (!tileController) {
        return;
    }
    // -1 is the saved dungeon value that stands for the tutorial, which is why the range check
    // above lets it through.
    if (currentDungeon == -1) {
        LoadTutorial();
    } else {
        LoadLevel(GetNeededDungeonArray(currentDungeon));
        isTutorial = false;
    }
    // Reported after loading because LoadLevel may have clamped the floor number.
    AnalyticsEvents::FloorStarted(currentDungeon, currentLevelNum);
    // The training floor has no number: its caption says what it is.
    if (levelText) {
        levelText->SetText(isTutorial ? std::string() : std::to_string(currentLevelNum + 1));
    }
    if (floorCaption) {
        floorCaption->SetText(texts::Label(isTutorial ? "tutorial_floor" : "floor"));
        // Without a number beside it the caption stands in the middle of the bar.
        floorCaption->Owner().localPosition.x = isTutorial ? 0.0f : captionBesideNumberX;
    }
    // Set last, so that a Win or Lose arriving while the floor is still being built is ignored.
    state = State::Playing;
}

// Any index other than 1 or 2 gives the first dungeon, including the tutorial's -1.
const std::vector<const Level*>& LevelManager::GetNeededDungeonArray(int dungeon) const {
    if (dungeon == 2) {
        return dungeon3Levels;
    }
    if (dungeon == 1) {
        return dungeon2Levels;
    }
    return dungeon1Levels;
}

// Takes ownership and hands back a plain pointer. The pointer stays valid as the container grows,
// because only the unique_ptr lives in it and not the model.
TileModel* LevelManager::Keep(std::unique_ptr<TileModel> model) {
    owned.push_back(std::move(model));
    return owned.back().get();
}

// Picks an entry at random and accepts it with its own spawn chance, so chances act as relative
// weights: with rolls even over 0 to 1, entries of 0.5 and 0.25 come out about two to one. The
// list must not be empty, which BuildDeck checks before each call.
const TileData* LevelManager::DrawDefinition(const std::vector<const TileData*>& list,
                                             const TileData* previous) const {
    // The data promise a candidate that passes; the bound only keeps bad data from hanging
    // the floor (the last candidate drawn is taken then).
    const TileData* data = nullptr;
    for (int attempt = 0; attempt < 100000; ++attempt) {
        data = list[static_cast<size_t>(GameRandom().Range(0, static_cast<int>(list.size())))];
        const float r = GameRandom().Value();
        if (!(r < data->SpawnChance())) {
            continue;
        }
        // A repeat is refused only when the list has more than one entry; a single candidate would
        // otherwise be rejected until the bound ran out.
        if (list.size() == 1 || !previous || data != previous) {
            return data;
        }
    }
    return data;
}

// Makes the cards kind by kind and adds each one to `spawnedCards`, leaving boss and quest cards
// to the caller. `noRepeats` concerns monsters only and compares each draw with the one before it;
// the shuffle that follows can still bring equal monsters together.
std::vector<TileModel*> LevelManager::BuildDeck(const Level& level, bool noRepeats,
                                                int& spawnedCards) {
    std::vector<TileModel*> list;
    const TileData* previous = nullptr;
    for (int i = 0; i < level.MonstersCount() && !level.MonstersDatas().empty(); ++i) {
        const TileData* data =
            DrawDefinition(level.MonstersDatas(), noRepeats ? previous : nullptr);
        const auto* m = dynamic_cast<const MonsterData*>(data);
        // An entry in the monster list that is not monster data costs its card: nothing is added
        // or counted, and `previous` keeps the last real monster.
        if (!m) {
            continue;
        }
        list.push_back(Keep(std::make_unique<MonsterModel>(m, m->Health(), m->Attack())));
        previous = data;
        ++spawnedCards;
    }
    for (int i = 0; i < level.ChestsCount() && !level.ChestsDatas().empty(); ++i) {
        list.push_back(
            Keep(std::make_unique<ChestModel>(DrawDefinition(level.ChestsDatas(), nullptr))));
        ++spawnedCards;
    }
    for (int i = 0; i < level.TrapsCount() && !level.TrapsDatas().empty(); ++i) {
        list.push_back(
            Keep(std::make_unique<TrapModel>(DrawDefinition(level.TrapsDatas(), nullptr))));
        ++spawnedCards;
    }
    for (int i = 0; i < level.PilesCount() && !level.PilesDatas().empty(); ++i) {
        list.push_back(
            Keep(std::make_unique<PileModel>(DrawDefinition(level.PilesDatas(), nullptr))));
        ++spawnedCards;
    }
    return list;
}

void LevelManager::LoadLevel(const std::vector<const Level*>& dungeonArray) {
    if (dungeonArray.empty()) {
        return;
    }
    // The clamped number is written back to the member, so captions, reports and later unlocks
    // agree with the floor actually played. With 10 floors, a stored 12 becomes 9.
    currentLevelNum = std::clamp(currentLevelNum, 0, static_cast<int>(dungeonArray.size()) - 1);
    currentLevel = dungeonArray[static_cast<size_t>(currentLevelNum)];
    ShowFloorStory(false);
    cardsAmount = currentLevel->CardsCount();
    availableModels = GameContent::Loaded() ? GameContent::Get().ModelsHolder().GetAvailableModels()
                                            : std::vector<std::unique_ptr<TileModel>>{};
    int spawnedCards = 0;
    models = BuildDeck(*currentLevel, true, spawnedCards);
    // The boss is handed to the board separately and stays out of `models`, so it is not shuffled
    // in with the others, yet it counts as a card of the deck.
    if (const auto* boss = dynamic_cast<const MonsterData*>(currentLevel->BossData())) {
        tileController->bossModel =
            Keep(std::make_unique<MonsterModel>(boss, boss->Health(), boss->Attack()));
        ++spawnedCards;
    }
    // Quest cards must join before the shuffles, or they would sit together at the end of the
    // deck. The returned total covers deck, boss and quest cards.
    const int startAmount = HandleQuestsSpawns(models, spawnedCards);
    for (int i = 0; i < 3; ++i) {
        Shuffle(models);
    }
    tileController->shuffleCount = currentLevel->ShuffleCount();
    tileController->shuffleSpeed = currentLevel->ShuffleSpeed();
    tileController->UpdateCardsInDeckAmount(startAmount);
    tileController->SpawnTileGroup(models, 0.5f);
    tileController->StartStartShuffle();
}

// The floor's page of its chapter in the story window: the chapter's opening page (0) or one of
// its later pages; -1 shows nothing. It is told over the deal (which waits for it), except on a
// floor with a boss, whose page tells of the boss's fall and is told when the boss falls.
void LevelManager::ShowFloorStory(bool bossFell) {
    LanguageHelper* lang = LanguageHelper::Instance();
    InventoryHelper* bag = InventoryHelper::Instance();
    const int page = currentLevel->ChapterTextNumber();
    // The two flags must agree: a floor without a boss tells its page only at the start (false,
    // false), and a floor with one only after the fall (true, true). `currentLevel` has to be set
    // before this is called.
    if (page < 0 || !lang || !bag || bossFell != (currentLevel->BossData() != nullptr)) {
        return;
    }
    const auto& chapters = lang->story.chapters;
    const int chapter = currentLevel->AssignedChapter();
    // Chapter and page come from the level's data while the texts come from the loaded language,
    // so both are checked against what that language really holds; a missing page is simply not
    // told.
    if (chapter < 0 || chapter >= static_cast<int>(chapters.size()) ||
        page >= static_cast<int>(chapters[static_cast<size_t>(chapter)].chapterText.size())) {
        return;
    }
    const TR_Chapter& c = chapters[static_cast<size_t>(chapter)];
    const std::vector<std::string>& lines = c.chapterText[static_cast<size_t>(page)].text;
    // A chapter's opening page comes after its title card, which holds the deal until read.
    if (StoryController* story = StoryController::Instance(); story && page == 0) {
        const auto& backs = lang->storyBacks;
        story->ShowStory(static_cast<size_t>(chapter) < backs.size()
                             ? backs[static_cast<size_t>(chapter)]
                             : std::string(),
                         std::to_string(c.chapterNumber), c.chapterTitle, lines);
        return;
    }
    // Later pages come here, and so does an opening page when the scene has no StoryController.
    bag->ShowStoryWindow(lines, true, {}, nullptr);
}

// The tutorial's deck is built like a floor's but not dealt: its guide deals it once the story
// has been told. Its boss is one of the cards.
void LevelManager::LoadTutorial() {
    currentLevel = tutorial;
    isTutorial = true;
    // Installed before the deck is built, so that the quest checks below already read through the
    // holding store, and so does everything saved from here until the win.
    HoldTutorialProgress();
    if (!tutorial) {
        return;
    }
    cardsAmount = tutorial->CardsCount();
    availableModels = GameContent::Loaded() ? GameContent::Get().ModelsHolder().GetAvailableModels()
                                            : std::vector<std::unique_ptr<TileModel>>{};
    int spawnedCards = 0;
    // Equal monsters may follow each other here, unlike on a normal floor.
    std::vector<TileModel*> list = BuildDeck(*tutorial, false, spawnedCards);
    if (const auto* boss = dynamic_cast<const MonsterData*>(tutorial->BossData())) {
        list.push_back(Keep(std::make_unique<MonsterModel>(boss, boss->Health(), boss->Attack())));
        ++spawnedCards;
    }
    const int startAmount = HandleQuestsSpawns(list, spawnedCards);
    for (int i = 0; i < 3; ++i) {
        Shuffle(list);
    }
    tileController->shuffleCount = tutorial->ShuffleCount();
    tileController->shuffleSpeed = tutorial->ShuffleSpeed();
    tileController->UpdateCardsInDeckAmount(startAmount);
    if (TutorialFlowManager* guide = TutorialFlowManager::Instance()) {
        // The deck's list moves to the guide and must not be used here afterwards; the models
        // themselves still belong to this manager.
        guide->Init(tutorial, tileController, std::move(list));
    } else {
        // A scene without the guide plays the tutorial floor as a plain floor.
        tileController->SpawnTileGroup(list, 0.5f);
        tileController->StartStartShuffle();
    }
}

// Adds the quest cards this floor calls for to `list` and returns the new total; `spawnedCards` is
// a copy, so the caller has to use the result. Progress is read from two keys per quest, prefix
// plus quest name, and only their presence counts, not their value.
int LevelManager::HandleQuestsSpawns(std::vector<TileModel*>& list, int spawnedCards) {
    if (!currentLevel) {
        return spawnedCards;
    }
    for (const QuestData* quest : currentLevel->QuestDatas()) {
        if (!quest) {
            continue;
        }
        const std::string name(EnumName(quest->QuestID()));
        const bool active = Prefs().HasKey(Str(PrefsNames::QUEST_ACTIVE) + name);
        const bool passed = Prefs().HasKey(Str(PrefsNames::QUEST_PASSED) + name);
        auto addNpc = [&] {
            if (quest->NpcData()) {
                list.push_back(Keep(std::make_unique<NPCmodel>(quest->NpcData())));
                ++spawnedCards;
            }
        };
        // A kill quest brings its NPC until it is taken, then its monster on the listed floors
        // while active, and nothing once it is passed and no longer active.
        if (const auto* kill = dynamic_cast<const QuestKillMonster*>(quest)) {
            if (!active && !passed) {
                addNpc();
            } else if (active) {
                // The spawn list counts floors from 1 while `currentLevelNum` counts from 0, so
                // index 4 is looked up as floor 5.
                const int floor = currentLevelNum + 1;
                const auto& levels = kill->SpawnLevels();
                if (std::find(levels.begin(), levels.end(), floor) != levels.end()) {
                    float r = GameRandom().Value();
                    // On the last listed floor the roll is forced to 0, so any chance above 0
                    // succeeds. With floors 3, 5 and 8, the monster may fail to show on 3 and 5
                    // but comes on 8. Calling back() is valid because the search above has just
                    // found an entry.
                    if (floor == levels.back()) {
                        r = 0;
                    }
                    const QuestMonsterData* m = kill->MonsterData();
                    if (m && r < m->SpawnChance()) {
                        list.push_back(
                            Keep(std::make_unique<QuestMonsterModel>(m, m->Health(), m->Attack())));
                        ++spawnedCards;
                    }
                }
            }
        } else if (dynamic_cast<const QuestCollectItems*>(quest) ||
                   dynamic_cast<const QuestMonsterTransform*>(quest)) {
            // For these quests the NPC keeps coming after the quest is taken, until it is passed.
            if (!passed) {
                addNpc();
            }
        }
    }
    return spawnedCards;
}

std::vector<TileModel*>& LevelManager::Shuffle(std::vector<TileModel*>& list) {
    return TileController::Shuffle(list);
}

// Gives the first available model of the type, or null if there is none. The manager still owns
// it, so the caller must not delete it.
TileModel* LevelManager::GetModelOfType(TileType type) const {
    for (const auto& m : availableModels) {
        if (m->TileData()->TileType() == type) {
            return m.get();
        }
    }
    return nullptr;
}

// Compares definitions by address, not by content, and looks through the floor's own deck before
// the available models.
TileModel* LevelManager::GetModelOfData(const TileData* data) const {
    for (TileModel* m : models) {
        if (m->TileData() == data) {
            return m;
        }
    }
    for (const auto& m : availableModels) {
        if (m->TileData() == data) {
            return m.get();
        }
    }
    return nullptr;
}

// The new model is kept alive but is not put into `models` or counted, so placing it on the board
// is up to the caller. The casts give null when a definition's type and its class disagree.
TileModel* LevelManager::AddModelOfData(const TileData* data) {
    if (!data) {
        return nullptr;
    }
    switch (data->TileType()) {
        case TileType::Monster:
            if (const auto* m = dynamic_cast<const MonsterData*>(data)) {
                return Keep(std::make_unique<MonsterModel>(m, m->Health(), m->Attack()));
            }
            return nullptr;
        case TileType::Chest:
            return Keep(std::make_unique<ChestModel>(data));
        case TileType::Trap:
            return Keep(std::make_unique<TrapModel>(data));
        case TileType::Pile:
            return Keep(std::make_unique<PileModel>(data));
        case TileType::QuestMonster:
            if (const auto* q = dynamic_cast<const QuestMonsterData*>(data)) {
                return Keep(std::make_unique<QuestMonsterModel>(q, q->Health(), q->Attack()));
            }
            return nullptr;
        default:
            return nullptr;
    }
}

void LevelManager::Win() {
    if (state != State::Playing) {
        return;
    }
    state = State::Won;
    if (isTutorial) {
        isTutorial = false;
        isTutorialWin = true;
        // The next place is written while the holding store is still installed, so the commit on
        // the next line saves it together with everything the tutorial gave. Written later, it
        // would be a separate change.
        SavedFloor::Write(Prefs(), 0, 0);
        ReleaseTutorialProgress(true);
        engine::Services::Analytics().LogTutorialComplete();
        // The tutorial ends on its own pass panel; its next floor is the first of the first
        // dungeon.
        if (auto* pass = Owner().GetScene().FindObjectOfType<TutorialPassPanel>(true)) {
            SavePoint::Reach();
            pass->Show(*this);
            return;
        }
        // Floor -1 makes LoadNextLevel's usual step of +1 arrive at floor 0 of the first dungeon.
        currentDungeon = 0;
        currentLevelNum = -1;
    } else {
        // The last floor opens the next dungeon, if there is one; any other floor opens the one
        // after it, so winning floor 4 of dungeon 0 unlocks floor 5 there. Only the unlock is
        // recorded here; the place to continue from is moved in LoadNextLevel.
        if (currentLevel && currentLevel->LastFloor()) {
            if (currentDungeon + 1 < dungeonsAmount) {
                SavedFloor::UnlockDungeon(Prefs(), currentDungeon + 1);
            }
        } else {
            Prefs().SetString(PrefsNames::DungeonLevelKey(currentDungeon, currentLevelNum + 1),
                              Str(PrefsNames::UNLOCKED));
        }
        SendLevelDataToAnalytics(1, 0);
        // The end panel waits for the page to be read.
        if (currentLevel) {
            ShowFloorStory(true);
        }
    }
    // Comes after the unlocks have been written, so that the save point includes them.
    SavePoint::Reach();
    StartRoutine(ShowEndPanel(true));
}

engine::Routine LevelManager::ShowEndPanel(bool won) {
    // Not in the middle of the move that ended the floor: its window finishes closing first.
    co_await engine::NextFrame();
    co_await engine::WaitUntil([this] {
        const engine::WindowStack* stack = engine::WindowStack::Instance();
        return !(windows && windows->IsOpen()) &&
               !(stack && (stack->AnyOpen() || stack->HasPending()));
    });
    // A window of the last move may have left the game stopped (a trap that killed the hero);
    // the panel stops it again itself, and what it gives back on closing must be normal speed.
    engine::World::Current().GetClock().SetTimeScale(1);
    LockGameScreen(true);
    // The wait above can last many frames, so the lose panel checks the state again: if the player
    // has left the floor meanwhile, it does not open.
    if (won && winPanel) {
        winPanel->Show(isTutorialWin);
    } else if (!won && losePanel && state == State::Lost) {
        losePanel->Show();
    }
}

// Only the first call counts, so further blows in the same move cannot start a second panel.
// Effects and waiting traps are cleared now because Revive may continue this same floor, and they
// should not carry over.
void LevelManager::Lose() {
    if (state != State::Playing) {
        return;
    }
    state = State::Lost;
    if (auto* fx = EffectManager::Instance()) {
        fx->ClearEffects();
    }
    if (tileController && tileController->GetTileHandler()) {
        tileController->GetTileHandler()->ClearTrapsToApply();
    }
    SavePoint::Reach();
    StartRoutine(ShowEndPanel(false));
}

// Going back to Playing is what lets Win and Lose work again. In any other state the call is
// ignored, so a floor already won or left cannot be reopened.
void LevelManager::Revive() {
    if (state == State::Lost) {
        state = State::Playing;
    }
}

// Left is final, so a second press of a button cannot start another scene change. No result is
// reported and the saved place is not touched here.
void LevelManager::LeaveFloor(std::string_view task) {
    if (state == State::Left) {
        return;
    }
    state = State::Left;
    SceneFlow::GoThroughLoading(task, TasksAndIndexes::GAME_SCENE_INDEX);
}

void LevelManager::LoadNextLevel() {
    if (state == State::Left) {
        return;
    }
    state = State::Left;
    if (tileController) {
        tileController->ClearTiles();
    }
    const std::vector<const Level*>& floors = GetNeededDungeonArray(currentDungeon);
    // A floor number of -1 means the tutorial was just won, so its own last-floor mark must not
    // skip ahead to the second dungeon.
    const bool last = currentLevelNum >= 0 && currentLevel && currentLevel->LastFloor();
    // Also catches a dungeon whose final floor lacks the last-floor mark: with 10 floors, index 9
    // gives 10 >= 10.
    const bool pastEnd = currentLevelNum + 1 >= static_cast<int>(floors.size());
    if (last || (pastEnd && currentLevelNum >= 0)) {
        // After the last dungeon the place wraps round to the first: with 3 dungeons, index 2
        // gives 0.
        SavedFloor::Write(Prefs(), currentDungeon + 1 < dungeonsAmount ? currentDungeon + 1 : 0, 0);
    } else {
        SavedFloor::Write(Prefs(), currentDungeon, currentLevelNum + 1);
    }
    SceneFlow::GoThroughLoading(TasksAndIndexes::TASK_GAME_SCENE,
                                TasksAndIndexes::GAME_SCENE_INDEX);
}

// Reports the floor as lost before leaving. The saved place is not changed, so the loading scene
// brings back the same floor.
void LevelManager::ReplayLevel() {
    if (state == State::Left) {
        return;
    }
    SendLevelDataToAnalytics(2, 0);
    state = State::Left;
    SceneFlow::GoThroughLoading(TasksAndIndexes::TASK_GAME_SCENE,
                                TasksAndIndexes::GAME_SCENE_INDEX);
}

// `caseType` selects the event: 0 started, 1 passed, 2 lost, 3 revived; other values send nothing.
// `reviveCase` matters only for 3, where it is passed on as true when it is not 0.
void LevelManager::SendLevelDataToAnalytics(int caseType, int reviveCase) const {
    switch (caseType) {
        case 0:
            AnalyticsEvents::FloorStarted(currentDungeon, currentLevelNum);
            break;
        case 1:
            AnalyticsEvents::FloorPassed(currentDungeon, currentLevelNum);
            break;
        case 2:
            AnalyticsEvents::FloorLost(currentDungeon, currentLevelNum);
            break;
        case 3:
            AnalyticsEvents::Revived(reviveCase != 0);
            break;
        default:
            break;
    }
}

}  // namespace game
