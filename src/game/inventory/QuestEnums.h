// Quest identities and the phases of a quest's conversation.
#pragma once

#include <array>
#include <string_view>

#include "game/board/EnumNames.h"

namespace game {

enum class QuestName {
    None,
    WarriorGhost,
    WoundedWolfKid,
    DungeonCrystalGuardian,
    StrangeCavePaintings
};

enum class QuestPhase { Start, MonsterTransform, End };

// The entries follow the enumerators' order. These names also become part of the preference keys
// for active and passed quests, so renaming one detaches the progress already saved under it.
template <>
struct EnumNames<QuestName> {
    static constexpr std::array<std::string_view, 5> names = {
        "None", "WarriorGhost", "WoundedWolfKid", "DungeonCrystalGuardian", "StrangeCavePaintings"};
};

template <>
struct EnumNames<QuestPhase> {
    // The MonsterTransform text is also the value stored for a turned NPC.
    static constexpr std::array<std::string_view, 3> names = {"Start", "MonsterTransform", "End"};
};

}  // namespace game
