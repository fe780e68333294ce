// The end-of-floor panels and the fortune wheel.
#include "game/level/EndPanels.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/services/Prefs.h"
#include "engine/services/Services.h"
#include "game/board/RandomSource.h"
#include "game/board/TileController.h"
#include "game/board/TileModel.h"
#include "game/inventory/InventoryHelper.h"
#include "game/level/FloatingMessageController.h"
#include "game/level/GameTexts.h"
#include "game/level/Level.h"
#include "game/level/LevelManager.h"
#include "game/level/PauseWindow.h"
#include "game/level/PlayerController.h"
#include "game/level/SoundHelper.h"
#include "game/menus/SettingsWindow.h"
#include "game/progression/MoneyManager.h"
#include "game/progression/TasksAndIndexes.h"
#include "game/services/AdsHelper.h"
#include "game/services/AnalyticsEvents.h"

namespace game {

// Cards and spells are locked or freed together. Either part is skipped when its owner is missing,
// and the spell callback may be unset.
void LockGameScreen(bool isLock) {
    if (auto* board = TileController::Instance()) {
        board->LockTiles(isLock);
    }
    if (auto* inventory = InventoryHelper::Instance(); inventory && inventory->board.blockSpells) {
        inventory->board.blockSpells(isLock);
    }
}

// ---- the wheel's odds

int WheelOdds::Draw(engine::Random& random) {
    if (chances.empty()) {
        return 0;
    }
    // The first draw keeps a copy of the starting odds, since a draw without a revive changes them
    // below.
    if (savedChances.empty()) {
        savedChances = chances;
    }
    int sum = 0;
    for (int c : chances) {
        sum += c;
    }
    // Each segment takes a stretch of the sum as long as its chance. With chances 10, 20, 30 and r
    // = 25 the first is passed, r becomes 15, which is below 20, and segment 1 is drawn.
    float r = random.Range(0.0f, static_cast<float>(sum));
    int drawn = 0;
    for (size_t i = 0; i < chances.size(); ++i) {
        if (r < static_cast<float>(chances[i])) {
            drawn = static_cast<int>(i);
            break;
        }
        r -= static_cast<float>(chances[i]);
    }
    if (drawn == kReviveSegment) {
        return drawn;
    }
    // A miss makes the revive likelier: it gains 105, the others lose 20 each, and the drawn one
    // is then cut to a third in whole numbers. A drawn chance of 60 becomes 40, then 13.
    for (int i = 0; i < static_cast<int>(chances.size()); ++i) {
        chances[static_cast<size_t>(i)] += i == kReviveSegment ? 105 : -20;
    }
    chances[static_cast<size_t>(drawn)] /= 3;
    return drawn;
}

void WheelOdds::Restore() {
    // The saved copy is kept, so a later Restore returns to the same starting odds. Before the
    // first draw there is nothing to restore.
    if (!savedChances.empty()) {
        chances = savedChances;
    }
}

// ---- the wheel

void LosePanelFortuneWheel::Spin(LosePanel& panel) {
    losePanel = &panel;
    if (spinning) {
        return;
    }
    // The prize is drawn before the wheel moves; the turning only leads to it. The wheel makes 3
    // or 4 full turns: with 8 segments, 3 turns and item 2 the angle is 1080 + 90 = 1170, and
    // SpinTheWheel adds 45 more.
    const float anglePerItem = static_cast<float>(360 / std::max(segments, 1));
    const int randomTime = GameRandom().Range(3, 5);
    itemNumber = odds.Draw(GameRandom());
    // Set before the routine starts, so the panel's SetupSpinBtns right after Spin already finds
    // the wheel turning.
    spinning = true;
    ShowLanded(-1);
    StartRoutine(SpinTheWheel(
        static_cast<float>(randomTime) * kSecondsPerRound,
        static_cast<float>(randomTime) * 360 + anglePerItem * static_cast<float>(itemNumber)));
}

// The revive segment is tested first, so its place in chestsDatas is not read. A number out of
// range or an empty place gives an empty name.
std::string LosePanelFortuneWheel::PrizeName(int n) const {
    if (n == WheelOdds::kReviveSegment) {
        return texts::Label("lose_revive");
    }
    if (n >= 0 && n < static_cast<int>(chestsDatas.size()) && chestsDatas[static_cast<size_t>(n)]) {
        return chestsDatas[static_cast<size_t>(n)]->Name;
    }
    return {};
}

void LosePanelFortuneWheel::ShowLanded(int n) {
    const bool shown = n >= 0 && n < std::max(segments, 1);
    if (engine::SceneObject* glow = highlight.Get()) {
        // The wedge is drawn from the top clockwise: its first edge goes where the segment
        // starts, half a segment before the segment's middle.
        const float perItem = 360.0f / static_cast<float>(std::max(segments, 1));
        // Starts from the same 45 degrees as SpinTheWheel. For segment 2 of 8 the middle is 45 +
        // 90 = 135, and the glow is turned to -(135 - 22.5) = -112.5.
        const float middle = 45 + perItem * static_cast<float>(n);
        glow->localRotation.z = -(middle - perItem / 2);
        glow->SetActive(shown);
    }
    if (engine::Text* label = prizeLabel.Get()) {
        label->SetText(shown ? PrizeName(n) : std::string());
    }
    if (engine::SceneObject* band = prizeBand.Get()) {
        band->SetActive(shown);
    }
}

engine::Routine LosePanelFortuneWheel::SpinTheWheel(float time, float maxAngle) {
    spinning = true;
    float timer = 0;
    const float start = wheel ? wheel->localRotation.z : 0;
    // Taking off the start angle makes the wheel end at maxAngle + 45 wherever it stood. For 1170
    // that is 1215, or 135 without the whole turns, which is the middle ShowLanded finds for
    // segment 2 of 8.
    const float total = maxAngle - start + 45;
    const engine::AnimationCurve curve =
        animationCurves.empty() ? engine::AnimationCurve::EaseInOut(0, 0, 1, 1)
                                : animationCurves[static_cast<size_t>(GameRandom().Range(
                                      0, static_cast<int>(animationCurves.size())))];
    // The wheel turns while the game stands still, by the frames' real time; a frame that
    // stalled moves it one short step, so the wheel is never seen to jump.
    const engine::Clock& clock = engine::World::Current().GetClock();
    const auto step = [&clock] { return std::min(clock.RealDeltaTime(), 0.05f); };
    while (timer < time) {
        if (wheel) {
            wheel->localRotation.z = start + total * curve.Evaluate(timer / time);
        }
        co_await engine::NextFrame();
        timer += step();
    }
    // The loop ends once the time is up, without drawing the curve's end, so the exact resting
    // angle is set here.
    if (wheel) {
        // Kept within a turn, so the next spin's sums stay small.
        wheel->localRotation.z = std::fmod(start + total, 360.0f);
    }
    // Where it landed, before any window covers the wheel.
    ShowLanded(itemNumber);
    for (float shown = 0; shown < kShowPrizeSeconds; shown += step()) {
        co_await engine::NextFrame();
    }
    // Cleared before the prize is given: OnSpinFinished refreshes the buttons, and they stay shut
    // while the wheel counts as spinning.
    spinning = false;
    GetPrize(itemNumber);
}

// A revive goes through the panel; another segment opens its chest as an item window. The odds
// return to their start only on a revive, so misses add up until then. The panel is told even when
// no chest could be opened, so that its buttons are refreshed.
void LosePanelFortuneWheel::GetPrize(int prizeNum) {
    if (prizeNum == WheelOdds::kReviveSegment) {
        odds.Restore();
        if (losePanel) {
            losePanel->OnSpinFinished(true);
        }
        return;
    }
    const TileData* data = prizeNum >= 0 && prizeNum < static_cast<int>(chestsDatas.size())
                               ? chestsDatas[static_cast<size_t>(prizeNum)]
                               : nullptr;
    auto* level = LevelManager::Instance();
    const TileModel* found = data && level ? level->GetModelOfData(data) : nullptr;
    if (!found && data && level) {
        found = level->AddModelOfData(data);
    }
    const auto* model = dynamic_cast<const ChestModel*>(found);
    auto* inventory = InventoryHelper::Instance();
    if (model && inventory) {
        const std::string name = data->Name;
        std::vector<PileItem> items = model->GetItemsInside(GameRandom());
        if (!items.empty()) {
            inventory->ShowGetItemWindow(items, name, texts::Fill(texts::Label("chest_desc"), name),
                                         false, {});
        } else {
            inventory->ShowGetItemWindow(name, texts::Fill(texts::Label("chest_empty"), name),
                                         false, {});
        }
    }
    if (losePanel) {
        losePanel->OnSpinFinished(false);
    }
}

// ---- the win panel

void WinPanel::Show(bool tutorial) {
    pressed = false;
    auto* level = LevelManager::Instance();
    const Level* floor = level ? level->GetCurrentLevel() : nullptr;
    if (title) {
        title->SetText(texts::Label(tutorial ? "tutorial_passed" : "win_floor_passed"));
    }
    const int counts[4] = {floor ? floor->MonstersCount() : 0, floor ? floor->ChestsCount() : 0,
                           floor ? floor->TrapsCount() : 0, floor ? floor->PilesCount() : 0};
    for (int i = 0; i < 4; ++i) {
        if (statsTexts[i]) {
            statsTexts[i]->SetText(std::to_string(counts[i]));
        }
    }
    // Dungeons count from 0: with 3 of them, the last floor of dungeon 2 gives 2 + 1 >= 3 and
    // hides the button.
    if (btnNextLevel) {
        // The tutorial's pass panel always goes on; the last floor of the last dungeon does not.
        btnNextLevel->SetActive(tutorial || !(floor && floor->LastFloor() && level &&
                                              level->currentDungeon + 1 >= level->dungeonsAmount));
    }
    LockGameScreen(true);
    Open();
}

void WinPanel::OnBtnNextLevel() {
    SoundHelper::PlayButtonSound();
    auto* level = LevelManager::Instance();
    if (pressed || !level) {
        return;
    }
    // Looks the level manager up when it runs, as an advert may come between the press and the
    // move.
    auto go = [] {
        if (auto* l = LevelManager::Instance()) {
            l->LoadNextLevel();
        }
    };
    if (auto* ads = AdsHelper::Instance(); ads && !level->isTutorialWin) {
        if (ads->AdvertOnScreen()) {
            return;
        }
        // The press counts once; an advert that did not load leaves the button for another press.
        pressed = true;
        ads->NextLevelPressed(go);
        // Until the floor is left the button is freed again. While an advert is up, the
        // AdvertOnScreen check above turns presses away instead.
        if (level->GetState() != LevelManager::State::Left) {
            pressed = false;
        }
        return;
    }
    pressed = true;
    go();
}

void WinPanel::OnBtnHome() {
    SoundHelper::PlayButtonSound();
    if (auto* level = LevelManager::Instance()) {
        level->LeaveFloor(TasksAndIndexes::TASK_MAIN_MENU);
    }
}

void WinPanel::OnBtnReplay() {
    SoundHelper::PlayButtonSound();
    if (auto* level = LevelManager::Instance()) {
        level->LeaveFloor(TasksAndIndexes::TASK_GAME_SCENE);
    }
}

void WinPanel::OnBtnSettings() {
    SoundHelper::PlayButtonSound();
    if (settingsPanel) {
        settingsPanel->Show();
    }
}

// ---- the lose panel

void LosePanel::Show() {
    if (wheel) {
        wheel->ShowLanded(-1);
    }
    LockGameScreen(true);
    Open();
    // The price comes first, since SetupSpinBtns compares the coins with it. Showing the panel
    // does not reset the used flags, so a spin spent before a revive stays spent at the next loss.
    SetupPrice();
    SetupSpinBtns();
}

void LosePanel::SetupPrice() {
    engine::Prefs& prefs = engine::Services::Prefs();
    const int dungeon = prefs.GetInt(std::string(TasksAndIndexes::CURRENT_DUNGEON), 0);
    const int floor = prefs.GetInt(std::string(TasksAndIndexes::CURRENT_LEVEL), 0);
    // Dungeon and floor count from 0. If spinCoinPrice were 50, dungeon 1 and floor 3 would cost
    // 50 * 2 + 5 * 4 = 120 coins.
    spinPriceValue = spinCoinPrice * (dungeon + 1) + 5 * (floor + 1);
    if (btnCoinsText) {
        btnCoinsText->SetText(std::to_string(spinPriceValue));
    }
}

// Works the buttons out anew from the flags, the wheel and the coins, so it must be called after a
// change to any of them. Without a money manager the coin spin counts as too dear.
void LosePanel::SetupSpinBtns() {
    const bool turning = wheel && wheel->Spinning();
    const MoneyManager* money = MoneyManager::Instance();
    const bool affordable = money && money->GetCoinsAmount() >= spinPriceValue;
    // A spent button keeps its place, marked spent, so the panel keeps its layout.
    if (btnSpinCoins) {
        btnSpinCoins->interactable = !coinSpinUsed && affordable && !turning && !askingAdvert;
    }
    if (btnSpinAd) {
        btnSpinAd->interactable = !adSpinUsed && !turning && !askingAdvert;
    }
    if (engine::SceneObject* mark = coinsSpentMark.Get()) {
        mark->SetActive(coinSpinUsed);
    }
    if (engine::SceneObject* mark = adSpentMark.Get()) {
        mark->SetActive(adSpinUsed);
    }
}

void LosePanel::OnBtnSpinCoins() {
    SoundHelper::PlayButtonSound();
    MoneyManager* money = MoneyManager::Instance();
    // Tested again at the press, because the button's state dates from the last refresh and coins
    // are taken below.
    if (coinSpinUsed || !wheel || wheel->Spinning() || askingAdvert || !money ||
        money->GetCoinsAmount() < spinPriceValue) {
        return;
    }
    money->ChangeCoins(-spinPriceValue);
    coinSpinUsed = true;
    spinByAdvert = false;
    wheel->Spin(*this);
    SetupSpinBtns();
}

void LosePanel::OnBtnSpinAd() {
    SoundHelper::PlayButtonSound();
    AdsHelper* ads = AdsHelper::Instance();
    if (adSpinUsed || !wheel || wheel->Spinning() || askingAdvert || !ads) {
        return;
    }
    // Set before the call, because a callback that runs inside it clears the flag; set afterwards,
    // it would shut the buttons again.
    askingAdvert = true;
    const engine::Ref<LosePanel> self(*this);
    ads->ShowRewardedAd([self](bool earned) {
        LosePanel* panel = self.Get();
        if (!panel) {
            return;
        }
        panel->askingAdvert = false;
        // The advert spin is spent only when the reward was earned and the wheel can turn, so an
        // advert broken off leaves it for another try.
        if (earned && !panel->adSpinUsed && panel->wheel && !panel->wheel->Spinning()) {
            panel->adSpinUsed = true;
            panel->spinByAdvert = true;
            panel->wheel->Spin(*panel);
        }
        panel->SetupSpinBtns();
    });
    // Nothing loaded: the player has been told and the button stays.
    if (!ads->AdvertOnScreen()) {
        askingAdvert = false;
    }
    SetupSpinBtns();
}

void LosePanel::Update() {
    // Frees the buttons when the advert has gone from the screen and no callback has cleared the
    // flag.
    if (askingAdvert) {
        const AdsHelper* ads = AdsHelper::Instance();
        if (!ads || !ads->AdvertOnScreen()) {
            askingAdvert = false;
            SetupSpinBtns();
        }
    }
}

void LosePanel::OnSpinFinished(bool revive) {
    if (wheel) {
        landed.push_back(wheel->LastSegment());
    }
    SetupSpinBtns();
    // Without a revive the panel stays open, so the other spin or a way out can still be chosen.
    if (!revive) {
        return;
    }
    if (auto* hero = PlayerController::Instance()) {
        hero->isDead = false;
        hero->Heal(hero->maxHealth);
        hero->ReturnWeapon();
        hero->attackDamage = hero->maxDamage;
        hero->UpdateUI();
    }
    if (auto* level = LevelManager::Instance()) {
        level->Revive();
    }
    AnalyticsEvents::Revived(spinByAdvert);
    Hide();
    // Said over the board the panel uncovers.
    if (auto* messages = FloatingMessageController::Instance()) {
        const LanguageHelper* lang = LanguageHelper::Instance();
        messages->ShowFloatingMessage(lang ? lang->flMessages.revived : std::string("Revived!"));
    }
}

// Does not free the board at once: the lock set in Show is left to UnlockLater. The time scale
// goes back to 1 so that play runs again.
void LosePanel::Hide() {
    if (auto* inventory = InventoryHelper::Instance()) {
        inventory->SetUnlockDelay(0.2f);
    }
    Close();
    engine::World::Current().GetClock().SetTimeScale(1);
    // The tap that closed the panel must not open a card beneath it.
    if (auto* panels = GamePanels::Instance()) {
        panels->UnlockLater();
    }
}

void LosePanel::Leave(bool replay) {
    auto* level = LevelManager::Instance();
    // Leaving is refused while the wheel turns, so a spin already paid for is not cut short, and
    // once the floor has been left, so a further press does not report the loss again.
    if (!level || level->GetState() == LevelManager::State::Left || (wheel && wheel->Spinning())) {
        return;
    }
    AnalyticsEvents::FloorLost(level->currentDungeon, level->currentLevelNum);
    level->LeaveFloor(replay ? TasksAndIndexes::TASK_GAME_SCENE : TasksAndIndexes::TASK_MAIN_MENU);
}

void LosePanel::OnBtnHome() {
    SoundHelper::PlayButtonSound();
    Leave(false);
}

void LosePanel::OnBtnReplay() {
    SoundHelper::PlayButtonSound();
    Leave(true);
}

void LosePanel::OnBtnSettings() {
    SoundHelper::PlayButtonSound();
    if (settingsPanel) {
        settingsPanel->Show();
    }
}

}  // namespace game
