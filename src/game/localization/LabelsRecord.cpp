/*
 * Gives the labels access by key and loads them from JSON. The key list is expanded into two
 * parallel arrays, names and member pointers, and both the lookup and the loader pair them by
 * index.
 */
#include "game/localization/LabelsRecord.h"

#include <array>
#include <utility>

namespace game {

namespace {

#define TORCHDEEP_NAME(key) std::string_view(#key),
constexpr std::array kNames = {TORCHDEEP_LABEL_KEYS(TORCHDEEP_NAME)};
#undef TORCHDEEP_NAME

#define TORCHDEEP_MEMBER(key) &TR_Labels::key,
constexpr std::array kMembers = {TORCHDEEP_LABEL_KEYS(TORCHDEEP_MEMBER)};
#undef TORCHDEEP_MEMBER

static_assert(kNames.size() == kMembers.size());

}  // namespace

std::span<const std::string_view> TR_Labels::GetAllFieldsNames() {
    return kNames;
}

const std::string* TR_Labels::FindField(std::string_view key) const {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == key) {
            // Points into this record, so it is valid only while the record lives.
            return &(this->*kMembers[i]);
        }
    }
    return nullptr;
}

void from_json(const engine::Json& json, TR_Labels& record) {
    engine::json_fields::RequireObject(json);
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        // data() is safe as a C string here because every name views a whole string literal, which
        // ends in a null.
        engine::json_fields::Read(json, kNames[i].data(), record.*kMembers[i]);
    }
}

}  // namespace game
