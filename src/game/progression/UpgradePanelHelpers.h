// Small reads and null-safe writes shared by the panels of the hero, weapon and spell windows:
// a table entry by index, an upgrade row's gain, the money held, setting a label or object, and
// filling a list of stat rows.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/progression/MoneyManager.h"
#include "game/progression/UpgradeDataStatsValues.h"

namespace game::upgrade_panel {

// Entry `i` of a table, 0 past its end (a table shorter than the levels gives nothing there).
inline int At(const std::vector<int>& values, int i) {
    return i >= 0 && i < static_cast<int>(values.size()) ? values[static_cast<size_t>(i)] : 0;
}

// What upgrade `level` adds to stat row `stat`.
inline int Gain(const std::vector<UpgradeDataStatsValues>& rows, int stat, int level) {
    return stat >= 0 && stat < static_cast<int>(rows.size())
               ? At(rows[static_cast<size_t>(stat)].statValue, level)
               : 0;
}

// Every gain of a row, bought or not: a stat bar's full length past the value now.
inline float RowTotal(const std::vector<UpgradeDataStatsValues>& rows, int stat) {
    if (stat < 0 || stat >= static_cast<int>(rows.size())) {
        return 0;
    }
    float total = 0;
    for (int v : rows[static_cast<size_t>(stat)].statValue) {
        total += static_cast<float>(v);
    }
    return total;
}

inline int Coins() {
    const MoneyManager* money = MoneyManager::Instance();
    return money != nullptr ? money->GetCoinsAmount() : 0;
}

inline int Runes() {
    const MoneyManager* money = MoneyManager::Instance();
    return money != nullptr ? money->GetRunesAmount() : 0;
}

inline void SetText(const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* t = label.Get()) {
        t->SetText(std::move(text));
    }
}

inline void SetActive(const engine::Ref<engine::SceneObject>& object, bool on) {
    if (engine::SceneObject* o = object.Get()) {
        o->SetActive(on);
    }
}

// Shows `count` rows of a stats list whose first child is its hidden template: makes the rows
// missing with `make`, hides those past `count`, and hands each shown row's item to
// `fill(index, item)`.
template <class Item, class Fill>
void ShowStatRows(const engine::Ref<engine::SceneObject>& list,
                  const std::function<Item&(engine::SceneObject&)>& make, size_t count,
                  const Fill& fill) {
    engine::SceneObject* container = list.Get();
    if (container == nullptr || !make) {
        return;
    }
    while (container->Children().size() < count + 1) {
        make(*container);
    }
    for (const auto& child : container->Children()) {
        child->SetActive(false);
    }
    for (size_t i = 0; i < count; ++i) {
        engine::SceneObject& row = *container->Children()[i + 1];
        row.SetActive(true);
        if (auto* item = row.GetComponent<Item>()) {
            fill(i, *item);
        }
    }
}

}  // namespace game::upgrade_panel
