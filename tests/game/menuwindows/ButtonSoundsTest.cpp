// Every button of the menu's windows clicks once when pressed, whatever it then does.
#include "MenuWindowsFixture.h"
#include "game/services/AdsHelper.h"

namespace menutest {
namespace {

// Walks through a fixed list of button presses across the hero, weapon, shop, diary and spell
// windows, and expects each press to add exactly one played sound. The list is one continuous
// session: a press can depend on what earlier ones bought, selected or switched to. Balances,
// items and failing adverts are set up before Start so that every listed button can be pressed.
class ButtonSoundsTest : public MenuWindowsTest {
protected:
    // The default advert service is a static pointer to this fixture's object. Clearing it here,
    // before the base fixture is torn down, keeps it from pointing at a dead object in the next
    // test.
    ~ButtonSoundsTest() override { game::AdsHelper::SetDefaultService(nullptr); }
    // Counts all sounds played, not just clicks, so a press that set off a second sound of another
    // kind would fail too.
    size_t Clicks() const { return services.audio.PlayedSounds().size(); }
};

TEST_F(ButtonSoundsTest, EachPressClicksOnce) {
    services.prefs.SetInt("Coins Amount", 100000);
    services.prefs.SetInt("Runes Amount", 100);
    services.prefs.SetInt("INVENTORY_ITEM_CommonScroll", 100);
    // No advert loads, so the free pack's press leaves the shop in front.
    ads.SetAnswer(engine::AdKind::Rewarded, engine::ScriptedAds::Answer::Fail);
    ads.SetAnswer(engine::AdKind::Interstitial, engine::ScriptedAds::Answer::Fail);
    game::AdsHelper::SetDefaultService(&ads);
    Start();
    struct Press {
        engine::Window* window;
        const char* path;
    };
    // The order carries the test. In the hero window, Next brings up a locked hero, Buy makes it
    // owned, and only then can Choose be pressed; Prev works because Next has left the first hero.
    const Press presses[] = {
        {windows.heroes, "Panel/Next"},
        {windows.heroes, "Panel/Panels/LockPanel/Buy"},
        {windows.heroes, "Panel/Choose"},
        {windows.heroes, "Panel/Panels/StatsPanel/UseRunes"},
        {windows.heroes, "Panel/Panels/StatsPanel/Upgrade"},
        {windows.heroes, "Panel/Prev"},
        {windows.heroes, "Panel/Close"},
        {windows.weapons, "Panel/Panels/StatsPanel/Upgrade"},
        {windows.weapons, "Panel/Next"},
        {windows.weapons, "Panel/Panels/LockPanel/Buy"},
        {windows.weapons, "Panel/Choose"},
        {windows.weapons, "Panel/Prev"},
        {windows.weapons, "Panel/Close"},
        {windows.shop, "Panel/Pages/Packs/FreePack/Free"},
        {windows.shop, "Panel/ResourcesTab"},
        {windows.shop, "Panel/Pages/Resources/Offers/Content/Heal/Buy"},
        {windows.shop, "Panel/PacksTab"},
        {windows.shop, "Panel/Close"},
        {windows.diary, "Panel/Pages/QuestPanel/PassedQuests"},
        {windows.diary, "Panel/Pages/QuestPanel/ActiveQuests"},
        {windows.diary, "Panel/StoryTab"},
        {windows.diary, "Panel/QuestTab"},
        {windows.diary, "Panel/Close"},
        {windows.spells, "Panel/Close"},
    };
    engine::Window* open = nullptr;
    for (const Press& press : presses) {
        SCOPED_TRACE(press.window->Owner().Name() + "/" + press.path);
        // Windows are opened only when the list moves on to another one, so the state left by the
        // earlier presses in the same window is kept.
        if (open != press.window) {
            if (open != nullptr && open->IsOpen()) {
                open->Close();
                world.Advance(0.5f);
            }
            Open(press.window);
            open = press.window;
        }
        ASSERT_TRUE(Interactable(press.window->Owner(), press.path));
        // Read after the window has opened and the button was found usable, so sounds from opening
        // or closing windows stay out of the comparison.
        const size_t before = Clicks();
        ASSERT_TRUE(TapAt(press.window->Owner(), press.path));
        EXPECT_EQ(Clicks(), before + 1);
    }
}

}  // namespace
}  // namespace menutest
