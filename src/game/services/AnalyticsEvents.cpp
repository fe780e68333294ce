/*
 * Turns game moments into analytics events and sends them through the shared service. Some events
 * carry their details as parameters, while floor results, purchases and revivals write them into
 * the event name itself. Stored numbers from 0 are raised by one on the way out, and the tutorial
 * dungeon takes its own begin and complete events.
 */
#include "game/services/AnalyticsEvents.h"

#include <string>

#include "engine/services/Analytics.h"
#include "engine/services/Services.h"
#include "game/board/EnumNames.h"

namespace game::AnalyticsEvents {

namespace {
constexpr int kTutorialDungeon = -1;

engine::Analytics& Service() {
    return engine::Services::Analytics();
}

// Makes an owned string, since a string_view cannot be joined to a std::string with + and the
// parameters need a value of their own.
std::string Text(std::string_view text) {
    return std::string(text);
}

// Shared by the three upgrade events, which differ only in their names. A stored level of 2 is
// reported as 3; widening before the addition keeps the largest int from overflowing.
void Upgraded(const char* event, const char* what, std::string_view asset, const char* levelName,
              int newLevel) {
    Service().LogEvent(event,
                       {{what, Text(asset)}, {levelName, static_cast<std::int64_t>(newLevel) + 1}});
}
}  // namespace

// Floor 0 of dungeon 2 with outcome "passed" gives "level_1_dungeon_3_passed". Both numbers are
// widened before one is added.
std::string LevelEventName(int dungeon, int floor, std::string_view outcome) {
    return "level_" + std::to_string(static_cast<std::int64_t>(floor) + 1) + "_dungeon_" +
           std::to_string(static_cast<std::int64_t>(dungeon) + 1) + "_" + Text(outcome);
}

void GameOpen() {
    Service().LogEvent("game_open");
}

void FloorStarted(int dungeon, int floor) {
    // The dungeon alone marks the tutorial; the floor number is ignored in that case.
    if (dungeon == kTutorialDungeon) {
        Service().LogTutorialBegin();
    } else {
        Service().LogEvent(LevelEventName(dungeon, floor, "started"));
    }
}

void FloorPassed(int dungeon, int floor) {
    if (dungeon == kTutorialDungeon) {
        Service().LogTutorialComplete();
    } else {
        Service().LogEvent(LevelEventName(dungeon, floor, "passed"));
    }
}

void FloorLost(int dungeon, int floor) {
    Service().LogEvent(LevelEventName(dungeon, floor, "lost"));
}

void Revived(bool byAdvert) {
    // The ending is capitalised, giving "revive_with_Ad" or "revive_with_Money".
    Service().LogEvent(std::string("revive_with_") + (byAdvert ? "Ad" : "Money"));
}

void QuestStarted(QuestName quest) {
    Service().LogEvent("quest_started", "quest_name", Text(EnumName(quest)));
}

void QuestPassed(QuestName quest) {
    Service().LogEvent("quest_passed", "quest_name", Text(EnumName(quest)));
}

// Asset and price become part of the name, so the same hero at another price counts as a different
// event.
void CharacterBought(std::string_view heroAsset, std::int64_t price) {
    Service().LogEvent("character_bought_character_" + Text(heroAsset) + "_price_" +
                       std::to_string(price));
}

void WeaponBought(std::string_view weaponAsset, std::int64_t price) {
    Service().LogEvent("weapon_bought_weapon_" + Text(weaponAsset) + "_price_" +
                       std::to_string(price));
}

void CharacterUpgraded(std::string_view heroAsset, int newLevel) {
    Upgraded("character_upgrade", "character", heroAsset, "character_level", newLevel);
}

void WeaponUpgraded(std::string_view weaponAsset, int newLevel) {
    Upgraded("weapon_upgrade", "weapon", weaponAsset, "weapon_level", newLevel);
}

void SpellUpgraded(std::string_view spellAsset, int newLevel) {
    Upgraded("spell_upgrade", "spell", spellAsset, "spell_level", newLevel);
}

void ShopPackBought(std::string_view packName) {
    Service().LogEvent("shop_pack_bought_pack_" + Text(packName));
}

void RateWindowShowed() {
    Service().LogEvent("rate_window_showed");
}

void RateWindowClicked() {
    Service().LogEvent("rate_window_clicked");
}

}  // namespace game::AnalyticsEvents
