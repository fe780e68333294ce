#include "game/level/TutorialFlowManager.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WindowStack.h"
#include "game/board/TileController.h"
#include "game/board/TileModel.h"
#include "game/board/TurnsController.h"
#include "game/inventory/InventoryHelper.h"
#include "game/level/LevelManager.h"
#include "game/level/StoryController.h"
#include "game/localization/LanguageHelper.h"

namespace game {

namespace {

// Where the finger goes for an object: a card's place in the world, or the middle of a button
// of the screen's canvas brought into the world.
engine::Vec3 PointOf(engine::SceneObject& o) {
    // The canvas route needs both a RectTransform and a main camera; lacking either, the object's
    // own world position is used.
    const auto* rect = o.GetComponent<engine::RectTransform>();
    const engine::Camera* camera = engine::Camera::Main();
    if (rect && camera) {
        return camera->CanvasToWorldPoint(rect->WorldRect().Center());
    }
    return o.WorldPosition();
}

const LanguageHelper* Lang() {
    return LanguageHelper::Instance();
}
std::string KnifeName() {
    return Lang() ? Lang()->monsters.skeleton_with_knife.name : std::string();
}
std::string SwordName() {
    return Lang() ? Lang()->monsters.skeleton_with_sword.name : std::string();
}
std::string ChestName() {
    return Lang() ? Lang()->chests.chest.name : std::string();
}

}  // namespace

void TutorialFlowManager::Awake() {
    if (!instance) {
        instance = this;
    }
}

void TutorialFlowManager::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
    if (InventoryHelper* bag = InventoryHelper::Instance(); bag && tileController) {
        // Both hooks capture this guide, so they must not stay behind in the inventory after it is
        // destroyed.
        bag->board.tutorialPlaying = nullptr;
        bag->board.onFireballCollected = nullptr;
    }
}

void TutorialFlowManager::Start() {
    // The board's events are heard on ordinary floors too; the TutorialPlaying check keeps the
    // guide out of those.
    TileController::OnTileOpened.Subscribe(*this, [this](Tile& tile) {
        if (TutorialPlaying()) {
            OnTileOpened(tile);
        }
    });
    TileController::OnShuffelingStarted.Subscribe(*this, [this](bool started) {
        // The event reports both ends of a shuffle, and false marks the finish.
        if (!started && TutorialPlaying()) {
            OnShuffleEnded();
        }
    });
    if (fingerAnimContainer) {
        fingerAnimContainer->SetActive(false);
    }
    if (introBack) {
        introBack->SetActive(false);
    }
}

bool TutorialFlowManager::TutorialPlaying() const {
    const LevelManager* level = LevelManager::Instance();
    return tileController && level && level->isTutorial;
}

void TutorialFlowManager::Init(const Level* level, TileController* board,
                               std::vector<TileModel*> deck) {
    tutorial = level;
    tileController = board;
    // The deck is only kept here; it is dealt when the second chapter closes.
    models = std::move(deck);
    isTutorialEnded = false;
    if (InventoryHelper* bag = InventoryHelper::Instance()) {
        bag->board.tutorialPlaying = [this] { return TutorialPlaying(); };
        bag->board.onFireballCollected = [this] { OnFireballCollected(); };
    }
    StartTutorialFlow();
}

void TutorialFlowManager::StartTutorialFlow() {
    step = Step::Story;
    if (StoryController* story = StoryController::Instance()) {
        // Set before ShowChapter, because a story without a title card opens its page at once and
        // copies the action at that moment.
        story->hideAction = [this] { OnStoryWindowHide(); };
    }
    ShowChapter(0);
    if (introBack) {
        introBack->SetActive(true);
    }
}

void TutorialFlowManager::ShowChapter(size_t chapter) {
    const LanguageHelper* lang = Lang();
    StoryController* story = StoryController::Instance();
    if (!lang || chapter >= lang->story.chapters.size() ||
        lang->story.chapters[chapter].chapterText.empty()) {
        // No text to tell: the story window's close is what moves the guide on.
        Invoke([this] { OnStoryWindowHide(); }, 0);
        return;
    }
    const TR_Chapter& c = lang->story.chapters[chapter];
    const std::string back =
        chapter < lang->storyBacks.size() ? lang->storyBacks[chapter] : std::string();
    // The prologue is told whole, as the diary reads it; a chapter then opens with its first
    // page, and the floors tell the rest in order.
    std::vector<std::string> lines = c.chapterText[0].text;
    for (std::size_t page = 1; chapter == 0 && page < c.chapterText.size(); ++page) {
        lines.insert(lines.end(), c.chapterText[page].text.begin(), c.chapterText[page].text.end());
    }
    if (story) {
        story->ShowStory(back, std::to_string(c.chapterNumber), c.chapterTitle, lines);
    } else if (InventoryHelper* bag = InventoryHelper::Instance()) {
        bag->ShowStoryWindow(lines, true, {}, [self = engine::Ref<TutorialFlowManager>(*this)] {
            if (self) {
                self->OnStoryWindowHide();
            }
        });
    }
}

void TutorialFlowManager::OnStoryWindowHide() {
    if (isTutorialEnded) {
        return;
    }
    StoryController* story = StoryController::Instance();
    // The count says which text has just closed: 0 and 1 are the chapters, 3 is the first tutorial
    // text. The count is raised before the next text is asked for, so the next close finds its own
    // case.
    switch (storyWindowHandleCount) {
        case 0:
            storyWindowHandleCount = 1;
            ShowChapter(1);
            if (introBack) {
                introBack->SetActive(false);
            }
            break;
        case 1:
            storyWindowHandleCount = 2;
            if (tileController) {
                tileController->SpawnTileGroup(models, 0.5f);
                tileController->StartStartShuffle();
            }
            break;
        // A second way to the first tutorial text, beside the end of the first shuffle; Costyl
        // lets only one of them through.
        case 2:
            if (story) {
                // The chapters are over, so pages shown by the story controller from now on must
                // not move the guide.
                story->hideAction = nullptr;
            }
            Invoke([this] { Costyl(); }, 0.1f);
            break;
        case 3:
            step = Step::Chests;
            ShowTapAnimation(ChestName(), ChestName());
            // With no chest on the board nothing is focused, and the cards stay as the closing
            // text left them, unblocked.
            if (!monstersObj.empty()) {
                Focus(monstersObj.front());
            }
            break;
        default:
            break;
    }
}

void TutorialFlowManager::Costyl() {
    if (storyWindowHandleCount >= 3) {
        return;  // the first text is shown once, whichever way led here first
    }
    // Raised before ShowStage, which runs its callback at once when it has no text to show;
    // OnStoryWindowHide must already find 3 there.
    storyWindowHandleCount = 3;
    ShowStage(0, [this] { OnStoryWindowHide(); });
}

void TutorialFlowManager::OnShuffleEnded() {
    if (isTutorialEnded) {
        return;
    }
    // The first finished shuffle leads to the opening text, the second to the knife skeletons, the
    // third to the knife and sword pair.
    switch (shuffleHandleCount) {
        case 0:
            shuffleHandleCount = 1;
            // Nothing is pressed before the guide has said what to press.
            tileController->BlockAllTilesExcept({});
            if (StoryController* story = StoryController::Instance()) {
                story->hideAction = nullptr;
            }
            Invoke([this] { Costyl(); }, 0.1f);
            break;
        case 1:
            shuffleHandleCount = 2;
            ShowStage(1, [this] {
                step = Step::Knives;
                // The order counts: this call fills monstersObj, KeepOpenable then trims it, and
                // Focus picks the first card that is left. Trimming earlier would be undone by the
                // refill.
                ShowTapAnimation(KnifeName(), KnifeName());
                KeepOpenable();
                if (!monstersObj.empty()) {
                    Focus(monstersObj.front());
                }
            });
            break;
        // The count is not raised here, so another shuffle before the pair is open gathers the
        // pair again. OnTileOpened raises it once both are open.
        case 2:
            step = Step::Pair;
            ShowTapAnimation(SwordName(), KnifeName());
            KeepOpenable();
            if (!monstersObj.empty()) {
                Focus(monstersObj.front());
            }
            // From now on OnTileOpened treats the list as the pair to remember, not as cards
            // simply to be opened one after another.
            currentTileOpenStage = 1;
            break;
        default:
            break;
    }
}

// A turn opens only so many cards, and a card the guide waits for must be openable: with more
// knife skeletons on the board than a turn opens, the finger shows as many as the turn allows
// (the text asks for them), and the others wait for a later step.
void TutorialFlowManager::KeepOpenable() {
    const TurnsController* turns = tileController ? tileController->GetTurnsController() : nullptr;
    if (!turns) {
        return;
    }
    // With a limit of 2, none open and three knife skeletons listed, room is 2 and the last one is
    // dropped. At or over the limit, room is 0 and the list becomes empty.
    const int room = std::max(0, turns->maxOpenedCardsPerTurn - turns->openedTiles);
    if (static_cast<int>(monstersObj.size()) > room) {
        monstersObj.resize(static_cast<size_t>(room));
    }
}

void TutorialFlowManager::OnTileOpened(Tile& tile) {
    if (isTutorialEnded) {
        return;
    }
    const auto it = std::find_if(monstersObj.begin(), monstersObj.end(),
                                 [&](const engine::Ref<Tile>& t) { return t.Get() == &tile; });
    if (it == monstersObj.end()) {
        return;  // not a card the finger showed (only those can be pressed while it shows)
    }
    if (currentTileOpenStage == 0) {
        toUse.push_back({*it, it->Get()->GetTileModel()});
        monstersObj.erase(it);
        if (monstersObj.empty()) {
            // Every card of the step is open; the finger stays on each until it is used.
            tileController->UnblockAllTutorialBlocked();
            PointAtNextToUse();
        } else {
            Focus(monstersObj.front());
            ShowTapAnimation(monstersObj.front()->Owner(), false);
        }
        return;
    }
    if (currentTileOpenStage != 1) {
        return;
    }
    if (monstersObj.size() == 2) {
        for (const auto& t : monstersObj) {
            const std::string& name = t->GetTileModel()->TileData()->Name;
            if (name == KnifeName()) {
                spellApplyObj = t;
                spellApplyModel = t->GetTileModel();
            } else if (name == SwordName()) {
                spellGetObj = t;
                spellGetModel = t->GetTileModel();
            }
        }
    }
    monstersObj.erase(it);
    if (!monstersObj.empty()) {
        Focus(monstersObj.front());
        ShowTapAnimation(monstersObj.front()->Owner(), false);
        return;
    }
    tileController->UnblockAllTutorialBlocked();
    ++shuffleHandleCount;  // later shuffles change nothing
    currentTileOpenStage = 2;
    StopFinger();
    ShowStage(2, [this] {
        step = Step::SwordFight;
        if (spellGetObj && tileController->IsOnBoard(*spellGetObj)) {
            ShowTapAnimation(spellGetObj->Owner(), false);
            Focus(spellGetObj);
        }
    });
}

void TutorialFlowManager::OnFireballCollected() {
    // The comparison relies on the order of the Step values: FireballButton and whatever follows
    // it count as already told.
    if (isTutorialEnded || step >= Step::FireballButton) {
        return;  // the fireball's text is told once
    }
    // Moved on before the text opens, so a second fireball collected while it is being read is
    // ignored.
    step = Step::FireballButton;
    if (tileController) {
        tileController->UnblockAllTutorialBlocked();
    }
    StopFinger();
    ShowStage(3, [this] {
        if (isTutorialEnded) {
            return;
        }
        const std::string spell = Lang() ? Lang()->spells.fireball.name : std::string();
        engine::SceneObject* button = addSpellToPanel ? addSpellToPanel(spell) : nullptr;
        // With no button to point at, choosing the spell is skipped and the guide goes straight to
        // the target.
        if (!button) {
            OnFireballSelected();
            return;
        }
        ShowTapAnimation(*button, true);
        // Closing the text has just unblocked the cards, so they are blocked again here; until the
        // spell is chosen, no card can be opened in place of the button.
        tileController->BlockAllTilesExcept({});
    });
}

void TutorialFlowManager::OnFireballSelected() {
    if (isTutorialEnded || step < Step::FireballButton) {
        return;
    }
    step = Step::FireballTarget;
    // If the target is already gone, nothing is pointed at here; Update then sees this step
    // without its target and ends the guide.
    if (spellApplyObj && StillOnBoard(spellApplyObj, spellApplyModel)) {
        ShowTapAnimation(spellApplyObj->Owner(), false);
        Focus(spellApplyObj);
    }
}

void TutorialFlowManager::OnFireballThrown() {
    if (isTutorialEnded) {
        return;
    }
    if (tileController) {
        tileController->UnblockAllTutorialBlocked();
    }
    isTutorialEnded = true;
    step = Step::Ended;
    StopFinger();
    // The last text waits for the fire's burst and the blow to be seen.
    StartRoutine([](TutorialFlowManager* self) -> engine::Routine {
        co_await engine::Wait(kLandingSeconds);
        self->ShowStage(4, {});
    }(this));
}

void TutorialFlowManager::PointAtNextToUse() {
    std::erase_if(toUse, [this](const std::pair<engine::Ref<Tile>, const TileModel*>& card) {
        return !StillOnBoard(card.first, card.second);
    });
    if (toUse.empty()) {
        if (pointingToUse) {
            pointingToUse = false;
            StopFinger();
        }
        return;
    }
    if (!pointingToUse || pointed.Get() != &toUse.front().first->Owner()) {
        ShowTapAnimation(toUse.front().first->Owner(), false);
        pointingToUse = true;
    }
}

void TutorialFlowManager::Update() {
    if (!toUse.empty() && monstersObj.empty() && currentTileOpenStage == 0) {
        PointAtNextToUse();
    }
    if (step == Step::SwordFight && spellGetModel && !StillOnBoard(spellGetObj, spellGetModel)) {
        // The sword skeleton fell with no loot to take (a save that already owns the fireball):
        // its loot window's close never comes, so the guide goes on by itself.
        const engine::WindowStack* stack = engine::WindowStack::Instance();
        if (!stack || !(stack->AnyOpen() || stack->HasPending())) {
            OnFireballCollected();
            return;
        }
    }
    if (step == Step::FireballTarget && !StillOnBoard(spellApplyObj, spellApplyModel)) {
        // The target left the board another way (struck down by the blade): there is nothing
        // left to throw at, and the guide must not keep every card blocked.
        OnFireballThrown();
        return;
    }
    engine::SceneObject* target = pointed.Get();
    if (fingerAnimContainer && target) {
        // The finger follows its card through shuffles.
        engine::Vec3 at = PointOf(*target);
        if (pointed == spellButton) {
            at.y -= kSpellButtonDrop;
        }
        fingerAnimContainer->localPosition = at;
    }
}

bool TutorialFlowManager::StillOnBoard(const engine::Ref<Tile>& tile,
                                       const TileModel* model) const {
    // Being on the board is not enough: a tile that now holds a different model counts as gone,
    // since it is no longer the card the guide chose.
    return tile && tileController && tileController->IsOnBoard(*tile) &&
           tile->GetTileModel() == model;
}

engine::SceneObject* TutorialFlowManager::PointedAt() const {
    // Null while the finger is hidden, even if an object is still remembered.
    return fingerAnimContainer && fingerAnimContainer->ActiveSelf() ? pointed.Get() : nullptr;
}

void TutorialFlowManager::ShowTapAnimation(const std::string& name1, const std::string& name2) {
    // The list is replaced on every call, so whatever was left from the step before is dropped.
    // With no match the list is empty and the finger stays as it was.
    monstersObj = tileController ? tileController->GetTileObjectsOfName(name1, name2)
                                 : std::vector<engine::Ref<Tile>>{};
    if (!monstersObj.empty()) {
        ShowTapAnimation(monstersObj.front()->Owner(), false);
    }
}

void TutorialFlowManager::ShowTapAnimation(engine::SceneObject& tapObject, bool isSpellChoose) {
    pointingToUse = false;
    pointed = engine::Ref<engine::SceneObject>(tapObject);
    spellButton = isSpellChoose ? pointed : engine::Ref<engine::SceneObject>();
    if (!fingerAnimContainer) {
        return;
    }
    engine::Vec3 at = PointOf(tapObject);
    if (isSpellChoose) {
        at.y -= kSpellButtonDrop;
    }
    fingerAnimContainer->localPosition = at;
    fingerAnimContainer->SetActive(true);
    if (auto* anim = fingerAnimContainer->GetComponent<engine::Animator>()) {
        anim->Play("tap");
    }
}

bool TutorialFlowManager::PulseFinger() {
    if (!fingerAnimContainer || !fingerAnimContainer->ActiveInHierarchy()) {
        return false;
    }
    engine::Ref<engine::SceneObject> finger = fingerAnimContainer;
    engine::World::Current()
        .GetTweens()
        .Scale(*finger, {1.4f, 1.4f, 1}, 0.1f)
        .SetEase(engine::Ease::OutCubic)
        .OnComplete([finger] {
            if (finger) {
                engine::World::Current()
                    .GetTweens()
                    .Scale(*finger, engine::Vec3::One(), 0.25f)
                    .SetEase(engine::Ease::OutBack);
            }
        });
    return true;
}

void TutorialFlowManager::StopFinger() {
    pointingToUse = false;
    pointed.Reset();
    spellButton.Reset();
    if (!fingerAnimContainer) {
        return;
    }
    if (auto* anim = fingerAnimContainer->GetComponent<engine::Animator>()) {
        anim->Stop();
    }
    fingerAnimContainer->SetActive(false);
}

void TutorialFlowManager::Focus(const engine::Ref<Tile>& tile) {
    if (tileController) {
        // One call leaves exactly this card pressable, so moving the focus needs no separate
        // unblocking of the card before.
        tileController->BlockAllTilesExcept({tile});
    }
}

void TutorialFlowManager::ShowStage(size_t index, std::function<void()> hide) {
    const LanguageHelper* lang = Lang();
    InventoryHelper* bag = InventoryHelper::Instance();
    // With no text or no inventory to show it, the next step runs at once, inside this call.
    // Callers therefore have to set their counters and step before calling, not after.
    if (!lang || index >= lang->tutorial.stages.size() || !bag) {
        if (hide) {
            hide();
        }
        return;
    }
    // While the text is up, and the moment the window takes to come up, no card is pressed;
    // what is pressable afterwards is the text's own step to say.
    if (tileController) {
        tileController->BlockAllTilesExcept({});
    }
    // The window outlives the scene: a text closed as the scene goes finds no guide to move.
    bag->ShowStoryWindow(lang->tutorial.stages[index].text, true, {},
                         [self = engine::Ref<TutorialFlowManager>(*this), hide = std::move(hide)] {
                             if (!self) {
                                 return;
                             }
                             TileController* tileController = self->tileController;
                             if (tileController) {
                                 // The block is lifted before the next step runs, because that
                                 // step may focus a card or block the board again; in the other
                                 // order its block would be wiped out.
                                 tileController->UnblockAllTutorialBlocked();
                             }
                             if (hide) {
                                 hide();
                             }
                         });
}

}  // namespace game
