// What the analytics service receives for each of the game's events: the composed names, the
// 1-based floors and dungeons, the tutorial's own events, and the parameters with their types.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/services/Analytics.h"
#include "engine/services/TestServices.h"
#include "game/services/AnalyticsEvents.h"

namespace {

namespace events = game::AnalyticsEvents;
using engine::AnalyticsEvent;
using engine::AnalyticsParam;

// One row of the table: a label for the failure trace, the call to make, and the exact event it
// must produce, parameters included.
struct Case {
    const char* what;
    std::function<void()> send;
    AnalyticsEvent expected;
};

TEST(AnalyticsEventsTest, EachEventGoesOutWithItsNameAndParameters) {
    using I = std::int64_t;
    // Floor calls take the dungeon first and the floor second, both counted from 0, with dungeon
    // -1 for the tutorial: FloorPassed(1, 2) becomes level_3_dungeon_2_passed. Upgrade levels are
    // also raised by one, so level 1 goes out as 2. Purchases carry item and price inside the
    // event name and have no parameters, while quests and upgrades use a fixed name with
    // parameters. Levels are written as 64-bit integers so that the parameter's type is compared
    // along with its value.
    const std::vector<Case> cases{
        {"game open", [] { events::GameOpen(); }, {"game_open", {}}},
        {"tutorial starts", [] { events::FloorStarted(-1, -1); }, {"tutorial_begin", {}}},
        {"tutorial won", [] { events::FloorPassed(-1, 0); }, {"tutorial_complete", {}}},
        {"first floor starts",
         [] { events::FloorStarted(0, 0); },
         {"level_1_dungeon_1_started", {}}},
        {"floor 3 of dungeon 2 won",
         [] { events::FloorPassed(1, 2); },
         {"level_3_dungeon_2_passed", {}}},
        {"floor 12 of dungeon 3 lost",
         [] { events::FloorLost(2, 11); },
         {"level_12_dungeon_3_lost", {}}},
        {"revive for coins", [] { events::Revived(false); }, {"revive_with_Money", {}}},
        {"revive for an advert", [] { events::Revived(true); }, {"revive_with_Ad", {}}},
        {"quest started",
         [] { events::QuestStarted(game::QuestName::WoundedWolfKid); },
         {"quest_started", {{"quest_name", std::string("WoundedWolfKid")}}}},
        {"quest passed",
         [] { events::QuestPassed(game::QuestName::WarriorGhost); },
         {"quest_passed", {{"quest_name", std::string("WarriorGhost")}}}},
        {"hero bought",
         [] { events::CharacterBought("Knight", 500); },
         {"character_bought_character_Knight_price_500", {}}},
        {"weapon bought",
         [] { events::WeaponBought("Bow", 0); },
         {"weapon_bought_weapon_Bow_price_0", {}}},
        {"hero upgraded from 0 to 1",
         [] { events::CharacterUpgraded("Knight", 1); },
         {"character_upgrade", {{"character", std::string("Knight")}, {"character_level", I{2}}}}},
        {"weapon upgraded",
         [] { events::WeaponUpgraded("Sword", 4); },
         {"weapon_upgrade", {{"weapon", std::string("Sword")}, {"weapon_level", I{5}}}}},
        {"spell upgraded",
         [] { events::SpellUpgraded("Fireball", 0); },
         {"spell_upgrade", {{"spell", std::string("Fireball")}, {"spell_level", I{1}}}}},
        {"free pack", [] { events::ShopPackBought("Free"); }, {"shop_pack_bought_pack_Free", {}}},
        {"rating prompt asked", [] { events::RateWindowShowed(); }, {"rate_window_showed", {}}},
        {"rating prompt pressed", [] { events::RateWindowClicked(); }, {"rate_window_clicked", {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each row and before the call, because the event functions are handed no
        // service and the event must land in this one.
        engine::TestServices services;
        c.send();
        // Exactly one event, so nothing extra goes out; being fatal, it also guards the index on
        // the next line.
        ASSERT_EQ(services.analytics.Events().size(), 1u);
        EXPECT_EQ(services.analytics.Events()[0], c.expected);
    }
}

TEST(AnalyticsEventsTest, TheTutorialNamesAreTheServicesOwnAndNoLevelEventGoesWithThem) {
    engine::TestServices services;
    // The floor argument is 3 here, unlike in the table, to show that dungeon -1 alone decides and
    // the floor is left out.
    events::FloorStarted(-1, 3);
    events::FloorPassed(-1, 3);
    // Comparing the whole list rules out a level event sent beside the tutorial's own, and the
    // constants tie the names to those the engine's service defines.
    EXPECT_EQ(services.analytics.Names(),
              (std::vector<std::string>{engine::Analytics::kTutorialBegin,
                                        engine::Analytics::kTutorialComplete}));
}

}  // namespace
