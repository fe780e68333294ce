// The fixed labels of the player's language, one field per key; scene labels take their text
// from here by key (LocalizationLabel).
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/services/Json.h"

// The keys in the order the catalogue lists them. The fields, the list of names and the lookup
// by name are all made from this one list, so they cannot drift apart.
// clang-format off
#define TORCHDEEP_LABEL_KEYS(X) \
    X(more_levels) \
    X(dungeon) \
    X(floor) \
    X(farm_dungeon) \
    X(hero_locked_1) \
    X(hero_locked_to) \
    X(hero_locked_2) \
    X(hero_locked_or) \
    X(hero_unlock_desc) \
    X(hero_spell_slots) \
    X(hero_passive_skill) \
    X(use_runes) \
    X(spells_empty) \
    X(spells_locked) \
    X(spells_upgrade) \
    X(weapons_lock) \
    X(weapons_bonus_1) \
    X(weapons_bonus_2) \
    X(weapons_bonus_3) \
    X(weapons_bonus_4) \
    X(weapons_upgrade) \
    X(shop_pack_free) \
    X(shop_small_heal) \
    X(shop_heal) \
    X(shop_big_heal) \
    X(chest_desc) \
    X(chest_empty) \
    X(quest_monster_desc) \
    X(diary_quests) \
    X(diary_story) \
    X(diary_achievements) \
    X(diary_events) \
    X(diary_soon) \
    X(settings) \
    X(join_us) \
    X(you_found) \
    X(item_amount) \
    X(bag_empty) \
    X(pause) \
    X(win_floor_passed) \
    X(win_monsters) \
    X(win_chests) \
    X(win_traps) \
    X(win_piles) \
    X(lose_dead) \
    X(lose_desc) \
    X(lose_revive) \
    X(story_chapter) \
    X(monster_search_desc) \
    X(boss) \
    X(trap_evasion_chance) \
    X(tutorial_passed) \
    X(daily_reward) \
    X(rate_us) \
    X(info) \
    X(exit) \
    X(reward_count) \
    X(unknown_item) \
    X(sound) \
    X(music) \
    X(level_caption) \
    X(level_in_text) \
    X(max_level) \
    X(diary_empty) \
    X(tutorial_floor)
// clang-format on

namespace game {

struct TR_Labels {
#define TORCHDEEP_DECLARE_TEXT(key) std::string key;
    TORCHDEEP_LABEL_KEYS(TORCHDEEP_DECLARE_TEXT)
#undef TORCHDEEP_DECLARE_TEXT

    // Every key a LocalizationLabel may name, in catalogue order.
    static std::span<const std::string_view> GetAllFieldsNames();
    // The text stored under `key` (exact, case-sensitive); null when there is no such key.
    const std::string* FindField(std::string_view key) const;
};

void from_json(const engine::Json& json, TR_Labels& record);

}  // namespace game
