// Every event the game reports to the analytics service, with its parameters, in one place. The
// callers say when; the names are fixed here. Floors and dungeons are passed as stored (from 0,
// the tutorial's dungeon -1) and reported from 1. Fire-and-forget: nothing comes back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/inventory/QuestEnums.h"

namespace game::AnalyticsEvents {

// Once per application start, as the loading screen first starts.
void GameOpen();

// The game scene starts a floor: the tutorial's own event for the tutorial floor, otherwise
// "level_<floor>_dungeon_<dungeon>_started".
void FloorStarted(int dungeon, int floor);
// A floor is won: the tutorial's completion, or "..._passed". Before the win panel shows.
void FloorPassed(int dungeon, int floor);
// The player leaves the lose panel by home or replay: "..._lost". Before the scene changes.
void FloorLost(int dungeon, int floor);
// The fortune wheel brings the hero back; `byAdvert` when the reviving spin was an advert's.
void Revived(bool byAdvert);

void QuestStarted(QuestName quest);
void QuestPassed(QuestName quest);

// After the coins are taken; heroes after their owned key is stored, weapons before.
void CharacterBought(std::string_view heroAsset, std::int64_t price);
void WeaponBought(std::string_view weaponAsset, std::int64_t price);
// After the new level is stored; `newLevel` is the stored upgrade level (reported + 1).
void CharacterUpgraded(std::string_view heroAsset, int newLevel);
void WeaponUpgraded(std::string_view weaponAsset, int newLevel);
void SpellUpgraded(std::string_view spellAsset, int newLevel);

// The shop's pack granted after its advert ("Free").
void ShopPackBought(std::string_view packName);

// Each time the rating prompt is asked to show, before it decides whether to appear.
void RateWindowShowed();
void RateWindowClicked();

// The composed floor name, "level_<floor + 1>_dungeon_<dungeon + 1>_<outcome>".
std::string LevelEventName(int dungeon, int floor, std::string_view outcome);

}  // namespace game::AnalyticsEvents
