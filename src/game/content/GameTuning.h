// The numbers of the game's scenes that a designer tunes: turn limits, the board layout, prices,
// the fortune wheel, the floors of each dungeon and the story backgrounds.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace game {

class ChestData;
class Level;
class Weapon;

struct BoardPoint {
    float x = 0;
    float y = 0;
};

struct GameTuning {
    // Turns.
    int maxOpenedCardsPerTurn = 2;
    int maxAppliedCardsPerTurn = 2;

    // Board: positions in board order (index 4 is where the boss enters) and the deck marker.
    std::vector<BoardPoint> tilesPositions;
    BoardPoint tileMoveStartPos;

    // Trap window: coin price of the first agility potion on a floor.
    int agilityPotionPrice = 50;

    // Lose panel and its fortune wheel: segment 3 revives, segments 0 to 2 hand out chests.
    int spinCoinPrice = 50;
    std::vector<int> prize;
    std::vector<int> chances;
    std::vector<const ChestData*> chestsDatas;

    // Shop: coin prices of the small, normal and big heal potions.
    std::vector<int> pricesCoinsValues;

    // Floors.
    const Level* tutorial = nullptr;
    std::vector<const Level*> dungeon1Levels;
    std::vector<const Level*> dungeon2Levels;
    std::vector<const Level*> dungeon3Levels;

    // Weapons by family, in display order.
    std::vector<const Weapon*> swords;
    std::vector<const Weapon*> bows;
    std::vector<const Weapon*> staffs;

    // One background per story chapter, and how many pages each chapter has.
    std::vector<std::string> storyBacks;
    std::vector<int> storyPages;
};

}  // namespace game
