// Definition of one floor: its story page, shuffle settings, how many cards of each kind are
// dealt and from which candidates, the quests whose cards may join, and the boss.
#pragma once

#include <string>
#include <vector>

#include "game/content/DataAsset.h"

namespace game {

class QuestData;
class TileData;

class Level : public DataAsset {
public:
    int LevelValue() const { return level; }
    int AssignedChapter() const { return assignedChapter; }
    // 0: the chapter's opening page, -1: nothing, n: page n in the in-game story window.
    int ChapterTextNumber() const { return chapterTextNumber; }
    const std::string& BackImg() const { return backImg; }
    bool LastFloor() const { return lastFloor; }
    int ShuffleCount() const { return shuffleCount; }
    float ShuffleSpeed() const { return shuffleSpeed; }
    int CardsCount() const { return cards; }
    int MonstersCount() const { return monstersCount; }
    int ChestsCount() const { return chests; }
    int TrapsCount() const { return traps; }
    int PilesCount() const { return piles; }
    const std::vector<const TileData*>& MonstersDatas() const { return monsterDatas; }
    const std::vector<const TileData*>& ChestsDatas() const { return chestsDatas; }
    const std::vector<const TileData*>& TrapsDatas() const { return trapsDatas; }
    const std::vector<const TileData*>& PilesDatas() const { return pilesDatas; }
    const std::vector<const QuestData*>& QuestDatas() const { return questDatas; }
    const TileData* BossData() const { return bossData; }

    int level = 0;
    int assignedChapter = 0;
    int chapterTextNumber = -1;
    std::string backImg;
    bool lastFloor = false;
    int shuffleCount = 1;
    float shuffleSpeed = 0.3f;
    int cards = 0;
    int monstersCount = 0;
    int chests = 0;
    int traps = 0;
    int piles = 0;
    std::vector<const TileData*> monsterDatas;
    std::vector<const TileData*> chestsDatas;
    std::vector<const TileData*> trapsDatas;
    std::vector<const TileData*> pilesDatas;
    std::vector<const QuestData*> questDatas;
    const TileData* bossData = nullptr;
};

}  // namespace game
