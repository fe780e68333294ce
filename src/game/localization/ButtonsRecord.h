// The button captions of the player's language, one field per key; scene buttons take their
// caption from here by key (LocalizationButton).
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/services/Json.h"

// The keys in the order the catalogue lists them. The fields, the list of names and the lookup
// by name are all made from this one list, so they cannot drift apart.
// clang-format off
#define TORCHDEEP_BUTTON_KEYS(X) \
    X(btn_story) \
    X(btn_spells) \
    X(btn_hero) \
    X(btn_diary) \
    X(btn_weapons) \
    X(btn_settings) \
    X(btn_bag) \
    X(btn_shop) \
    X(btn_back) \
    X(btn_ok) \
    X(btn_choose) \
    X(btn_remove) \
    X(btn_active) \
    X(btn_passed) \
    X(btn_erase) \
    X(btn_confirm) \
    X(btn_next) \
    X(btn_skip) \
    X(btn_buy) \
    X(btn_get) \
    X(btn_packs) \
    X(btn_resources) \
    X(btn_rate_us) \
    X(btn_policy) \
    X(btn_join_disc) \
    X(btn_next_level) \
    X(btn_spin) \
    X(btn_use) \
    X(btn_take_damage) \
    X(btn_try_to_avoid) \
    X(btn_drink_agility_potion) \
    X(btn_claim) \
    X(btn_rate_rate) \
    X(btn_rate_later) \
    X(btn_rate_never) \
    X(btn_start_over)
// clang-format on

namespace game {

struct TR_Buttnons {
#define TORCHDEEP_DECLARE_TEXT(key) std::string key;
    TORCHDEEP_BUTTON_KEYS(TORCHDEEP_DECLARE_TEXT)
#undef TORCHDEEP_DECLARE_TEXT

    // Every key a LocalizationButton may name, in catalogue order.
    static std::span<const std::string_view> GetAllFieldsNames();
    // The caption stored under `key` (exact, case-sensitive); null when there is no such key.
    const std::string* FindField(std::string_view key) const;
};

void from_json(const engine::Json& json, TR_Buttnons& record);

}  // namespace game
