// The main menu's own windows played by taps: level select, settings, the exit and information
// windows, and the rule that one animated window opens only after the last has gone.
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/level/SoundHelper.h"
#include "game/menus/Links.h"
#include "game/menus/MainMenuController.h"
#include "game/menus/SettingsWindow.h"
#include "game/progression/PrefsNames.h"
#include "game/progression/TasksAndIndexes.h"
#include "game/scenes/MenuSceneParts.h"

namespace menutest {
namespace {

using game::PrefsNames;
using game::TasksAndIndexes;

// Plays the main menu's own windows with taps and the back key, then checks what is on screen,
// what was written to the saved prefs, and what the audio and device services were told. A test
// that needs a particular save writes it to services.prefs before StartGame, and a second
// StartGame proves that a choice outlives the run. Objects are found by name and path, so renaming
// one in the menu scene breaks these tests. TapAt lets window animations finish before it returns,
// and the test about overlapping windows uses engine::Tap where it needs to act in the middle of
// one.
class MenuWindowsTest : public MenuFixture {
protected:
    // Runs before the test body, and so before its StartGame: neither the daily reward nor the
    // rating prompt stands over the menu when the first tap comes.
    void SetUp() override { Quiet(); }

    // Takes a zero-based floor, as the save keys do, while the object names count from one:
    // Floor(2) is the object "Floor3" and the key "..._Level_2". A missing floor fails the test,
    // so this cannot be used to look for the end of the list.
    engine::SceneObject& Floor(int i) const {
        return At("LevelSelectWindow", "Panel/Floors/View/Content/Floor" + std::to_string(i + 1));
    }
    // An active object under a hidden parent counts as not shown. Checks that use ActiveSelf
    // instead look at the object's own switch only.
    bool Shown(engine::SceneObject& o) const { return o.ActiveInHierarchy(); }
    // Dungeons count from zero here. A failed ASSERT leaves only this helper, so the calling test
    // would carry on with its next line.
    void OpenDungeon(int d) {
        ASSERT_TRUE(TapAt("MenuCanvas", "Safe/Play"));
        ASSERT_TRUE(IsOpen("LevelSelectWindow"));
        ASSERT_TRUE(TapAt("LevelSelectWindow", "Panel/Dungeons/Dungeon" + std::to_string(d)));
    }
    // Vertical scroll position: 1 is the top of the list and smaller values lie further down.
    float ListPosition() const {
        return At("LevelSelectWindow", "Panel/Floors/View")
            .GetComponent<engine::ScrollView>()
            ->NormalizedPosition()
            .y;
    }
    // The state is tested before it is read, so a track the audio service has no state for counts
    // as not playing.
    bool MenuMusicPlaying() const {
        const auto state = services.audio.TrackState(game::SoundHelper::menuMusicID);
        return state && state->playing;
    }
};

TEST_F(MenuWindowsTest, AFreshPlayerSeesOnlyTheFirstDungeonAndItsFirstFloorOpen) {
    StartGame();
    ASSERT_TRUE(TapAt("MenuCanvas", "Safe/Play"));
    ASSERT_TRUE(IsOpen("LevelSelectWindow"));
    EXPECT_FALSE(Shown(At("LevelSelectWindow", "Panel/Dungeons/Dungeon0/Lock")));
    EXPECT_TRUE(Shown(At("LevelSelectWindow", "Panel/Dungeons/Dungeon1/Lock")));
    EXPECT_TRUE(Shown(At("LevelSelectWindow", "Panel/Dungeons/Dungeon2/Lock")));
    // The test saved nothing about dungeons, so the game itself has recorded the first one as open
    // by now.
    EXPECT_TRUE(services.prefs.HasKey("Dungeon_0"));

    // A locked dungeon takes the tap and opens nothing.
    TapAt("LevelSelectWindow", "Panel/Dungeons/Dungeon1");
    EXPECT_FALSE(Shown(At("LevelSelectWindow", "Panel/Floors")));

    ASSERT_TRUE(TapAt("LevelSelectWindow", "Panel/Dungeons/Dungeon0"));
    ASSERT_TRUE(Shown(At("LevelSelectWindow", "Panel/Floors")));
    EXPECT_FALSE(Floor(0).FindPath("Lock")->ActiveSelf());
    EXPECT_TRUE(Floor(1).FindPath("Lock")->ActiveSelf());
    // Opening the dungeon unlocks its first floor in the save and leaves the second alone.
    EXPECT_TRUE(services.prefs.HasKey("Dungeon_0_Level_0"));
    EXPECT_FALSE(services.prefs.HasKey("Dungeon_0_Level_1"));

    TapOn(Floor(1));  // locked: stays in the menu
    Step(1);
    // After a full second the menu is still loaded, no loading scene has appeared, and the choice
    // of floor was not even saved.
    EXPECT_TRUE(run->world.Scenes().IsLoaded(TasksAndIndexes::MENU_SCENE_INDEX));
    EXPECT_FALSE(run->world.Scenes().IsLoaded(TasksAndIndexes::LOADING_SCENE_INDEX));
    EXPECT_FALSE(services.prefs.HasKey(std::string(TasksAndIndexes::CURRENT_LEVEL)));
}

TEST_F(MenuWindowsTest, OpenFloorsAreShownScrolledToTheNewestAndTheChosenOneIsPlayed) {
    // Floor 0 needs no key of its own because the game opens it. With keys for 1, 2 and 3, floors
    // 0 to 3 are open and floor 4 is the first locked one.
    for (int floor = 1; floor <= 3; ++floor) {  // floors 0 to 2 won
        services.prefs.SetString(PrefsNames::DungeonLevelKey(0, floor), "Unlocked");
    }
    StartGame();
    OpenDungeon(0);
    int shown = 0;
    // The number of floors is not written down here, so the walk ends at the first item that is
    // missing or hidden. It uses FindPath because Floor() would fail the test at the end of the
    // list.
    for (int i = 0;; ++i) {
        engine::SceneObject* item =
            Named("LevelSelectWindow")
                .FindPath("Panel/Floors/View/Content/Floor" + std::to_string(i + 1));
        if (!item || !item->ActiveSelf()) {
            break;
        }
        ++shown;
        EXPECT_EQ(item->FindPath("Lock")->ActiveSelf(), i > 3) << "floor " << i;
        EXPECT_EQ(TextOf(*item->FindPath("Number/Value")), std::to_string(i + 1));
    }
    // At least five floors must have been seen, or the lock check above would never have met a
    // locked one.
    ASSERT_GT(shown, 4);
    // A second pass, since which floor is last is known only after counting: with 10 shown, only
    // Floor(9) may carry the boss mark.
    for (int i = 0; i < shown; ++i) {
        EXPECT_EQ(Floor(i).FindPath("Boss")->ActiveSelf(), i == shown - 1) << "floor " << i;
    }
    EXPECT_LT(ListPosition(), 1.0f) << "scrolled down towards floor 4";

    // Back to the dungeons, the floor list goes to its top.
    ASSERT_TRUE(TapAt("LevelSelectWindow", "Panel/Back"));
    EXPECT_FALSE(Shown(At("LevelSelectWindow", "Panel/Floors")));
    EXPECT_TRUE(Shown(At("LevelSelectWindow", "Panel/Dungeons")));
    EXPECT_FLOAT_EQ(ListPosition(), 1.0f);

    ASSERT_TRUE(TapAt("LevelSelectWindow", "Panel/Dungeons/Dungeon0"));
    ASSERT_TRUE(TapOn(Floor(2)));
    // The default of -5 is no valid index, so a key that was never written cannot pass for dungeon
    // 0.
    EXPECT_EQ(services.prefs.GetInt(std::string(TasksAndIndexes::CURRENT_DUNGEON), -5), 0);
    EXPECT_EQ(services.prefs.GetInt(std::string(TasksAndIndexes::CURRENT_LEVEL), -5), 2);
    // Both halves are needed: the game scene being loaded would not show that the menu has gone.
    EXPECT_TRUE(run->world.StepUntil(
        [&] {
            return run->world.Scenes().IsLoaded(TasksAndIndexes::GAME_SCENE_INDEX) &&
                   !run->world.Scenes().IsLoaded(TasksAndIndexes::MENU_SCENE_INDEX);
        },
        600));
}

TEST_F(MenuWindowsTest, AnOpenSecondDungeonListsItsOwnFloors) {
    // Only the dungeon's own key is saved. Its first floor's key must come from opening it, and
    // index 1 is titled "Dungeon 2".
    services.prefs.SetString(PrefsNames::DungeonKey(1), "Unlocked");
    StartGame();
    OpenDungeon(1);
    EXPECT_TRUE(Shown(At("LevelSelectWindow", "Panel/Floors")));
    EXPECT_EQ(TextOf(At("LevelSelectWindow", "Panel/Title")), "Dungeon 2");
    EXPECT_TRUE(services.prefs.HasKey("Dungeon_1_Level_0"));
    EXPECT_FALSE(Floor(0).FindPath("Lock")->ActiveSelf());
    EXPECT_TRUE(Floor(1).FindPath("Lock")->ActiveSelf());
}

TEST_F(MenuWindowsTest, SettingsActAtOnceAndSurviveARestart) {
    StartGame();
    ASSERT_TRUE(MenuMusicPlaying());
    ASSERT_TRUE(TapAt("MenuCanvas", "Safe/Settings"));
    ASSERT_TRUE(IsOpen("SettingsWindow"));
    // Looks the icon up afresh on each call, because StartGame below replaces the world and an
    // image kept from the first run would be gone.
    auto icon = [&] {
        return At("SettingsWindow", "Panel/Sound/Icon").GetComponent<engine::Image>()->sprite;
    };
    EXPECT_EQ(icon(), "Sprites/UI/icon_sound_on.svg");
    EXPECT_FALSE(At("SettingsWindow", "Panel/Music/Cross").ActiveSelf());

    // Clicks are counted from here, since opening the settings was itself a tap on a button.
    const int clicks = ButtonClicks();
    ASSERT_TRUE(TapAt("SettingsWindow", "Panel/Sound"));
    EXPECT_EQ(ButtonClicks(), clicks + 1) << "switching sounds off still clicks";
    EXPECT_EQ(icon(), "Sprites/UI/icon_sound_off.svg");
    ASSERT_TRUE(TapAt("SettingsWindow", "Panel/Music"));
    EXPECT_EQ(ButtonClicks(), clicks + 1) << "later buttons are silent";
    EXPECT_FALSE(MenuMusicPlaying());
    EXPECT_TRUE(At("SettingsWindow", "Panel/Music/Cross").ActiveSelf());
    // The default is the opposite of the expected value, so a key that was never saved fails the
    // check. The last line of the test does the same with 0 and 1.
    EXPECT_EQ(services.prefs.GetInt(std::string(PrefsNames::SETTINGS_SOUND), 1), 0);
    EXPECT_EQ(services.prefs.GetInt(std::string(PrefsNames::SETTINGS_MUSIC), 1), 0);

    StartGame();
    EXPECT_FALSE(MenuMusicPlaying());
    ASSERT_TRUE(TapAt("MenuCanvas", "Safe/Settings"));
    EXPECT_EQ(icon(), "Sprites/UI/icon_sound_off.svg");
    EXPECT_TRUE(At("SettingsWindow", "Panel/Music/Cross").ActiveSelf());
    ASSERT_TRUE(TapAt("SettingsWindow", "Panel/Music"));
    EXPECT_TRUE(MenuMusicPlaying());
    // One switch governs the music of both scenes, so turning it on in the menu must start the
    // menu's track and not the game's.
    EXPECT_FALSE(services.audio.TrackState(game::SoundHelper::gameMusicID)->playing);
    ASSERT_TRUE(TapAt("SettingsWindow", "Panel/Sound"));
    EXPECT_EQ(services.prefs.GetInt(std::string(PrefsNames::SETTINGS_SOUND), 0), 1);
}

TEST_F(MenuWindowsTest, SettingsInTheGameSwitchTheGameMusicAndTheMenuStartsItsOwn) {
    StartGame();
    ASSERT_NO_FATAL_FAILURE(PlayTheFirstFloor());
    auto playing = [&](int track) {
        const auto state = services.audio.TrackState(track);
        return state && state->playing;
    };
    ASSERT_TRUE(playing(game::SoundHelper::gameMusicID));
    // The window is built straight into the game scene and belongs to it, so neither reference is
    // used after GoHome.
    engine::Scene& gameScene = *run->world.Scenes().GetScene(TasksAndIndexes::GAME_SCENE_INDEX);
    game::SettingsWindow& settings = game::BuildSettingsWindow(gameScene);
    settings.Show();
    // Show is called directly rather than by a tap, so the frames that TapOn would run have to be
    // run here.
    Step();
    ASSERT_TRUE(settings.IsOpen());
    // At() searches the menu scene only, so this window's buttons are found from its own root.
    ASSERT_TRUE(TapOn(*settings.Owner().FindPath("Panel/Music")));
    EXPECT_FALSE(playing(game::SoundHelper::gameMusicID));
    EXPECT_FALSE(playing(game::SoundHelper::menuMusicID));
    ASSERT_TRUE(TapOn(*settings.Owner().FindPath("Panel/Close")));
    EXPECT_FALSE(settings.IsOpen());

    ASSERT_NO_FATAL_FAILURE(GoHome());
    // Music switched off in the game stays off when the menu comes back.
    EXPECT_FALSE(playing(game::SoundHelper::menuMusicID));
    ASSERT_TRUE(TapAt("MenuCanvas", "Safe/Settings"));
    ASSERT_TRUE(TapAt("SettingsWindow", "Panel/Music"));
    EXPECT_TRUE(playing(game::SoundHelper::menuMusicID));
    EXPECT_FALSE(playing(game::SoundHelper::gameMusicID));
}

TEST_F(MenuWindowsTest, SettingsLinksOpenTheGamesPagesOnly) {
    StartGame();
    ASSERT_TRUE(TapAt("MenuCanvas", "Safe/Settings"));
    // The taps follow the order of the expected list, because the opened addresses are compared as
    // a sequence.
    for (const char* button : {"RateUs", "Policy", "Instagram", "VK", "YouTube", "Discord"}) {
        ASSERT_TRUE(TapAt("SettingsWindow", std::string("Panel/") + button)) << button;
    }
    const std::vector<std::string> expected{
        std::string(game::Links::URL_GOOGLE_PLAY), std::string(game::Links::URL_POLICY),
        std::string(game::Links::URL_INST),        std::string(game::Links::URL_VK),
        std::string(game::Links::URL_YT),          std::string(game::Links::URL_DISCORD)};
    EXPECT_EQ(services.device.openedUrls, expected);
    EXPECT_EQ(services.prefs.GetInt(std::string(PrefsNames::COINS_AMOUNT), 0), 0)
        << "rating from the settings pays nothing";

    // A refused address returns false and never reaches the device, so the count stays at the six
    // opened above.
    EXPECT_FALSE(game::Links::Open("https://elsewhere.example.org/"));
    EXPECT_FALSE(game::Links::Open("file:///etc/passwd"));
    EXPECT_EQ(services.device.openedUrls.size(), expected.size());
}

TEST_F(MenuWindowsTest, AnotherAnimatedWindowOpensOnlyOnceTheLastHasFoldedAway) {
    StartGame();
    // engine::Tap runs no frames, so both taps land before the window has moved. TapAt would have
    // let it open in between.
    ASSERT_TRUE(engine::Tap(At("MenuCanvas", "Safe/Settings")));
    ASSERT_TRUE(engine::Tap(At("MenuCanvas", "Safe/Settings")));  // a double tap
    Step();
    ASSERT_TRUE(IsOpen("SettingsWindow"));
    ASSERT_TRUE(engine::Tap(At("SettingsWindow", "Panel/Close")));
    // A single frame leaves the window in the middle of folding, which is the state under test.
    run->world.Advance(1.0f / 60);
    // The folding window still covers the menu; a press that gets through anyway is ignored.
    game::MainMenuController* menu = game::MainMenuController::Instance();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->AnimatedWindowBusy());
    menu->OnPlay();
    // Long enough for the fold to end. Had the press been remembered instead of dropped, level
    // select would be open by now.
    run->world.Advance(0.5f);
    EXPECT_FALSE(IsOpen("SettingsWindow"));
    EXPECT_FALSE(IsOpen("LevelSelectWindow")) << "pressed while the settings were closing";
    EXPECT_FALSE(menu->AnimatedWindowBusy());
    ASSERT_TRUE(TapAt("MenuCanvas", "Safe/Play"));
    EXPECT_TRUE(IsOpen("LevelSelectWindow"));
}

TEST_F(MenuWindowsTest, TheBackKeyAsksBeforeLeavingAndClosesTheTopWindowFirst) {
    StartGame();
    BackKey();
    ASSERT_TRUE(IsOpen("ExitWindow"));
    // Back on the exit question means no: it closes the question and does not leave.
    BackKey();
    EXPECT_FALSE(IsOpen("ExitWindow"));

    ASSERT_TRUE(TapAt("MenuCanvas", "Safe/Play"));
    ASSERT_TRUE(TapAt("LevelSelectWindow", "Panel/Dungeons/Dungeon0"));
    BackKey();  // floors to dungeons
    EXPECT_TRUE(IsOpen("LevelSelectWindow"));
    EXPECT_TRUE(Shown(At("LevelSelectWindow", "Panel/Dungeons")));
    BackKey();  // out of the window
    EXPECT_FALSE(IsOpen("LevelSelectWindow"));
    // The key press that closed level select must not also reach the menu behind it and raise the
    // exit question.
    EXPECT_FALSE(IsOpen("ExitWindow"));

    BackKey();
    ASSERT_TRUE(IsOpen("ExitWindow"));
    ASSERT_TRUE(TapAt("ExitWindow", "Panel/Back"));
    EXPECT_FALSE(IsOpen("ExitWindow"));
    // Checked before Confirm is tapped, so the true below cannot be left over from the earlier
    // steps.
    EXPECT_FALSE(services.device.quitRequested);
    BackKey();
    ASSERT_TRUE(TapAt("ExitWindow", "Panel/Confirm"));
    EXPECT_TRUE(services.device.quitRequested);
}

TEST_F(MenuWindowsTest, TheInfoWindowShowsTheVersion) {
    services.device.version = "7.8.9";
    StartGame();
    ASSERT_TRUE(TapAt("MenuCanvas", "Safe/TopBar/Info"));
    ASSERT_TRUE(IsOpen("InfoWindow"));
    // Searches for the version inside the text, so the wording around it may change.
    EXPECT_NE(TextOf(At("InfoWindow", "Panel/Text")).find("7.8.9"), std::string::npos);

    // A link in the text opens when it is one of the game's pages, and only then.
    auto& text = *At("InfoWindow", "Panel/Text").GetComponent<engine::Text>();
    for (const std::string& address :
         {std::string(game::Links::URL_DISCORD), std::string("https://elsewhere.example.org/")}) {
        // The link spans the whole text, so a tap that meets the text meets the link.
        text.SetText("<link=\"" + address + "\">xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx</link>");
        ASSERT_TRUE(TapAt("InfoWindow", "Panel/Text"));
    }
    // Two taps leave one entry: the outside address was not passed to the device.
    EXPECT_EQ(services.device.openedUrls,
              std::vector<std::string>{std::string(game::Links::URL_DISCORD)});
    ASSERT_TRUE(TapAt("InfoWindow", "Panel/Ok"));
    EXPECT_FALSE(IsOpen("InfoWindow"));
}

TEST_F(MenuWindowsTest, TheMenuShowsTheBalancesAndTheChosenHero) {
    services.prefs.SetInt(std::string(PrefsNames::COINS_AMOUNT), 1234);
    services.prefs.SetInt(std::string(PrefsNames::RUNES_AMOUNT), 56);
    StartGame();
    EXPECT_EQ(TextOf(At("MenuCanvas", "Safe/TopBar/Coins/Amount")), "1234");
    EXPECT_EQ(TextOf(At("MenuCanvas", "Safe/TopBar/Runes/Amount")), "56");
    // This test has chosen no hero yet, so this is the portrait shown by default.
    EXPECT_EQ(At("MenuCanvas", "Safe/Hero/Portrait").GetComponent<engine::Image>()->sprite,
              "Sprites/Faces/wanderer.svg");

    // A choice and a purchase made while a window is up show as soon as it has closed.
    ASSERT_TRUE(TapAt("MenuCanvas", "Safe/Settings"));
    // The prefs are written directly, with no event sent, so the menu has to read them again by
    // itself.
    services.prefs.SetString(std::string(PrefsNames::CURRENT_CHARACTER), "Knight");
    services.prefs.SetInt(std::string(PrefsNames::COINS_AMOUNT), 234);
    BackKey();
    EXPECT_FALSE(IsOpen("SettingsWindow"));
    EXPECT_EQ(TextOf(At("MenuCanvas", "Safe/TopBar/Coins/Amount")), "234");
    EXPECT_EQ(At("MenuCanvas", "Safe/Hero/Portrait").GetComponent<engine::Image>()->sprite,
              "Sprites/Faces/knight.svg");
}

}  // namespace
}  // namespace menutest
