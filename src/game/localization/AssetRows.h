// Rows of the localisation tables that match a definition by its asset name, and their lookup.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace game::localization {

// A definition authored under `asset` takes its texts from `section.*entry`.
template <class Entry, class Section>
struct ByAsset {
    std::string_view asset;
    Entry Section::*entry;
};

// Null when no row names the asset.
template <class Entry, class Section, std::size_t N>
const Entry* FindByAsset(const std::array<ByAsset<Entry, Section>, N>& table,
                         const Section& section, std::string_view asset) {
    for (const auto& row : table) {
        if (row.asset == asset) {
            return &(section.*row.entry);
        }
    }
    return nullptr;
}

}  // namespace game::localization
