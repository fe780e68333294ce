// Internal to the definitions loader: the rules that span several fields or assets, checked once
// everything is read.
#pragma once

#include <string>
#include <vector>

#include "game/content/DefinitionsBuilder.h"

namespace game {

// The tuned scene numbers; `reader` is the tuning asset's reader, for its file and asset.
void CheckTuning(const DefinitionsBuilder& builder, const FieldReader& reader);

// Everything else: completeness of the fixed asset names, items, spells, heroes, weapons,
// quests, merge results, traps and floors.
void CheckDefinitions(const DefinitionsBuilder& builder);

// Parts of CheckDefinitions, by concern.
void CheckCards(const DefinitionsBuilder& builder);
void CheckQuests(const DefinitionsBuilder& builder);
void CheckFloors(const DefinitionsBuilder& builder);

}  // namespace game
