// Definition of a spell, its three kinds (damage, heal, card) and its upgrade table.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/board/EnumNames.h"
#include "game/content/DataAsset.h"
#include "game/inventory/InventoryEnums.h"
#include "game/progression/UpgradeDataStatsValues.h"

namespace game {

enum class SpellType { Damage, Card, Hill };

enum class CardSpellAction { MoveToDeck, Close };

template <>
struct EnumNames<SpellType> {
    static constexpr std::array<std::string_view, 3> names = {"Damage", "Card", "Hill"};
};

template <>
struct EnumNames<CardSpellAction> {
    static constexpr std::array<std::string_view, 2> names = {"MoveToDeck", "Close"};
};

// Row i of upgradeData carries the stat named spellStatsNames[i]; a negative step lowers it.
class SpellUpgradeData {
public:
    const std::string& SpellName() const { return spellName; }
    int SpellMaxUpgradeLevels() const { return maxUpgradeLevels; }
    const std::vector<std::string>& SpellStatsNames() const { return spellStatsNames; }
    const std::vector<std::string>& SpellStatsIcons() const { return spellStatsIcons; }
    const std::vector<int>& ScrollsUpgradeData() const { return scrollsUpgradeData; }
    const std::vector<int>& CoinsUpgradeData() const { return coinsUpgradeData; }
    const std::vector<UpgradeDataStatsValues>& UpgradeDatas() const { return upgradeData; }

    std::string spellName;
    int maxUpgradeLevels = 3;
    std::vector<std::string> spellStatsNames;
    std::vector<std::string> spellStatsIcons;
    std::vector<int> scrollsUpgradeData;
    std::vector<int> coinsUpgradeData;
    std::vector<UpgradeDataStatsValues> upgradeData;
};

class SpellData : public DataAsset {
public:
    const std::string& ObjectSprite() const { return sprite; }
    const std::string& SpellName() const { return spellName; }
    const std::string& Description() const { return desc; }
    int NumberOfUses() const { return uses; }
    game::SpellType SpellType() const { return type; }
    game::ScrollRarity SpellRarity() const { return rarity; }
    const game::SpellUpgradeData& SpellUpgradeData() const { return upgradeData; }

    std::string sprite;
    std::string spellName;  // replaced by the catalogue
    std::string desc;       // for damage and heal spells, {0} receives the amount
    int uses = 1;
    game::SpellType type = game::SpellType::Damage;
    game::ScrollRarity rarity = game::ScrollRarity::Common;
    game::SpellUpgradeData upgradeData;
};

class DamageSpellData : public SpellData {
public:
    float DamageAmount() const { return damage; }

    float damage = 0;
};

class HillSpellData : public SpellData {
public:
    float HealthToHill() const { return health; }

    float health = 0;
};

// The authored action is carried only; the card spell always acts the same way.
class CardSpellData : public SpellData {
public:
    game::CardSpellAction CardSpellAction() const { return action; }

    game::CardSpellAction action = game::CardSpellAction::MoveToDeck;
};

}  // namespace game
