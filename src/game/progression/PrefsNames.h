// The name of every key the game keeps in the preference store. The strings are part of the
// saved data: existing stores are read with exactly these, so they never change.
#pragma once

#include <string>
#include <string_view>

namespace game {

struct PrefsNames {
    // Values
    static constexpr std::string_view DEFAULT_CHARACTER = "Base";
    static constexpr std::string_view DEFAULT_WEAPON = "Sword";
    static constexpr std::string_view UNLOCKED = "Unlocked";

    // Plain keys
    static constexpr std::string_view CURRENT_CHARACTER = "Current Character";
    static constexpr std::string_view CURRENT_WEAPON = "Current Weapon";
    static constexpr std::string_view SPELLS_AVAILABLE = "SPELLS AVAILABLE";
    static constexpr std::string_view COINS_AMOUNT = "Coins Amount";
    static constexpr std::string_view RUNES_AMOUNT = "Runes Amount";
    static constexpr std::string_view PREF_LNG = "Device language";
    static constexpr std::string_view SETTINGS_SOUND = "Settings sound";
    static constexpr std::string_view SETTINGS_MUSIC = "Settings music";
    // The language the player chose in the settings ("en", "ru"); absent: the device's.
    static constexpr std::string_view SETTINGS_LANGUAGE = "Settings language";
    static constexpr std::string_view FIRST_RUN = "First run";
    static constexpr std::string_view DRS_DAY = "DRS_Day";
    static constexpr std::string_view DRS_YEAR = "DRS_YEAR";
    static constexpr std::string_view DRS_ITEM = "DRS Last Claimed Item";
    static constexpr std::string_view DRS_REWARD_CLAIMED = "DRS Reward Claimed";
    static constexpr std::string_view GAME_OPEN_COUNT = "Game Open Count";
    static constexpr std::string_view RATE_NEVER_ASK = "Never Ask for Rate";
    static constexpr std::string_view RATE_SHOW_ALLOWED = "Rate Us Showing Allowed";

    // Prefixes of composed keys: the prefix followed directly by an asset name, an enum name
    // or a decimal index.
    static constexpr std::string_view CHARACTER = "Character_Open_";
    static constexpr std::string_view CHARACTER_UPGRADE_LVL = "Character_Coins_Upgrade_Level_";
    static constexpr std::string_view CHARACTER_UPGRADED_NO_RUNES = "Character_Upgraded_No_Runes";
    static constexpr std::string_view WEAPON = "Weapon_Open_";
    static constexpr std::string_view WEAPON_UPGRADE_LVL = "Weapon_Upgrade_Level_";
    static constexpr std::string_view INVENTORY_ITEM = "INVENTORY_ITEM_";
    static constexpr std::string_view SPELL_ITEM = "SPELL_ITEM_";
    static constexpr std::string_view SPELL_CHOSEN = "CHOSEN_SPELL_";
    static constexpr std::string_view SPELL_UPGRADE_LEVEL = "SPELL_UPGRADE_LEVEL_";
    static constexpr std::string_view QUEST_ACTIVE = "Quest_Active_";
    static constexpr std::string_view QUEST_PASSED = "Quest_Passed_";
    static constexpr std::string_view QUEST_PHASE = "Quest_Phase_Quest_";

    // Composing keys
    static std::string Key(std::string_view prefix, std::string_view suffix) {
        std::string key(prefix);
        key += suffix;
        return key;
    }
    // "CHOSEN_SPELL_" + slot + "_" + spell asset name.
    static std::string SpellChosenKey(int slot, std::string_view spellAsset) {
        return std::string(SPELL_CHOSEN) + std::to_string(slot) + "_" + std::string(spellAsset);
    }
    // "Dungeon_" + dungeon: the dungeon is open.
    static std::string DungeonKey(int dungeon) { return "Dungeon_" + std::to_string(dungeon); }
    // "Dungeon_" + dungeon + "_Level_" + floor: the floor is open.
    static std::string DungeonLevelKey(int dungeon, int level) {
        return DungeonKey(dungeon) + "_Level_" + std::to_string(level);
    }
};

}  // namespace game
