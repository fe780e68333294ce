// The speech lines of heroes and cards, as the text catalogue delivers them, and the cases in
// which a line may be said.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/board/EnumNames.h"

namespace game {

using SpeechLines = std::vector<std::string>;

enum class SpeechCase { TakeDamage, CardOpen, SpellApply, Kill };

enum class SpellApplySpeechCase { None, Fireball, WaterDome, ShadowWalk };

template <>
struct EnumNames<SpeechCase> {
    static constexpr std::array<std::string_view, 4> names = {"TakeDamage", "CardOpen",
                                                              "SpellApply", "Kill"};
};

template <>
struct EnumNames<SpellApplySpeechCase> {
    static constexpr std::array<std::string_view, 4> names = {"None", "Fireball", "WaterDome",
                                                              "ShadowWalk"};
};

struct SpellAplySpeeches {
    SpeechLines fireball_speeches;
    SpeechLines waterDome_speeches;
    SpeechLines shadowWalk_speeches;
};

struct CardOpenSpeeches {
    SpeechLines monsters_speeches;
    SpeechLines traps_speeches;
    SpeechLines chests_speeches;
    SpeechLines piles_speeches;
    SpeechLines quests_speeches;
};

struct HeroSpeech {
    SpeechLines take_damage;
    SpellAplySpeeches spell_apply;
    CardOpenSpeeches card_open;
    SpeechLines kill;
};

// Lines of a card's own bubble: monsters, bosses, NPCs and quest monsters.
struct MonsterSpeech {
    SpeechLines take_damage;
    SpeechLines spell_apply;
    SpeechLines card_open;
};

}  // namespace game
