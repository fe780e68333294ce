// The texts say what the data does: a hero's passive skill names the weapons that favour the
// class, a quest's task line calls the item it asks for by the name the bag shows, and no two
// cards nor two things in the bag go by one name.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/content/DefinitionsLoader.h"
#include "game/localization/CatalogueFixture.h"

namespace game {
namespace {

// Lower case for Latin and Cyrillic letters, as code points.
std::u32string Folded(const std::string& utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? byte : byte & (0xFF >> (length + 1));
        for (int k = 1; k < length && i + static_cast<std::size_t>(k) < utf8.size(); ++k) {
            code = (code << 6) |
                   (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3F);
        }
        if ((code >= U'A' && code <= U'Z') || (code >= U'А' && code <= U'Я')) {
            code += 0x20;
        } else if (code == U'Ё') {
            code = U'ё';
        }
        out += code;
        i += static_cast<std::size_t>(length);
    }
    return out;
}

// The words of a text, folded, split at anything but a letter or a hyphen.
std::vector<std::u32string> Words(const std::string& text) {
    std::vector<std::u32string> words(1);
    for (const char32_t c : Folded(text)) {
        const bool letter =
            (c >= U'a' && c <= U'z') || (c >= U'а' && c <= U'я') || c == U'ё' || c == U'-';
        if (letter) {
            words.back() += c;
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    if (words.back().empty()) {
        words.pop_back();
    }
    return words;
}

// True when the words of `name` stand in `text` one after another, each known by its first
// four letters, so that a declined or plural form ("осколки Жар-камня" for "Осколок
// Жар-камня", "shards" for "Shard") counts and another thing ("осколки Жар-камня" for
// "Осколок кристалла") does not.
bool Mentions(const std::string& text, const std::string& name) {
    const std::vector<std::u32string> words = Words(text);
    const std::vector<std::u32string> wanted = Words(name);
    if (wanted.empty()) {
        return false;
    }
    for (std::size_t at = 0; at + wanted.size() <= words.size(); ++at) {
        bool all = true;
        for (std::size_t k = 0; k < wanted.size() && all; ++k) {
            const std::u32string stem = wanted[k].substr(0, 4);
            all = words[at + k].compare(0, stem.size(), stem) == 0;
        }
        if (all) {
            return true;
        }
    }
    return false;
}

TEST(ContentTextsMentions, MatchesWordsByTheirStems) {
    EXPECT_TRUE(Mentions("Принесите осколки Жар-камня.", "Осколок Жар-камня"));
    EXPECT_FALSE(
        Mentions("Принесите Хранителю кристаллов осколки Жар-камня.", "Осколок кристалла"));
    EXPECT_TRUE(Mentions("Bring Emberstone shards.", "Emberstone Shard"));
    EXPECT_TRUE(Mentions("с мечом рыцарь бьёт сильнее", "Меч"));
    EXPECT_FALSE(Mentions("some weapons strike harder", "Sword"));
}

class ContentTexts : public testing::CatalogueTest,
                     public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        services.device.language = std::string(GetParam()).substr(0, 2);
        Helper().Init(defs);
    }

    Definitions defs = LoadDefinitions(TORCHDEEP_DATA_DIR);
};

TEST_P(ContentTexts, PassiveSkillsNameTheWeaponsThatFavourTheClass) {
    int bonuses = 0;
    for (const Weapon* weapon : defs.AllWeapons()) {
        for (const Character* hero : weapon->BonusAppliedCharacters()) {
            ++bonuses;
            EXPECT_TRUE(Mentions(hero->PassiveSkillDesc(), weapon->WeaponName()))
                << hero->AssetName() << ": '" << hero->PassiveSkillDesc() << "' does not say that "
                << weapon->WeaponName() << " strikes harder in its hands";
        }
    }
    EXPECT_GT(bonuses, 0);
}

TEST_P(ContentTexts, QuestTaskLinesCallTheItemWhatTheBagCallsIt) {
    int asking = 0;
    for (const QuestData* quest : defs.Quests()) {
        const InventoryItemData* needed = nullptr;
        if (const auto* collect = dynamic_cast<const QuestCollectItems*>(quest)) {
            needed = collect->NeededItemsType();
        } else if (const auto* transform = dynamic_cast<const QuestMonsterTransform*>(quest)) {
            needed = transform->NeededItemsType();
        }
        if (!needed) {
            continue;
        }
        ++asking;
        EXPECT_TRUE(Mentions(quest->QuestItemText(), needed->ItemName))
            << quest->AssetName() << ": '" << quest->QuestItemText()
            << "' asks for what the bag calls '" << needed->ItemName << "'";
    }
    EXPECT_GT(asking, 0);
}

// Three chests that open with three different codes, or two bosses, under one name would leave
// the player guessing which is which.
TEST_P(ContentTexts, NoTwoCardsAndNoTwoBagItemsShareAName) {
    std::map<std::string, std::string> cards;
    const auto card = [&](const auto& list) {
        for (const TileData* data : list) {
            const auto [first, added] = cards.emplace(data->Name, data->AssetName());
            EXPECT_TRUE(added) << data->AssetName() << " and " << first->second << " are both '"
                               << data->Name << "'";
        }
    };
    card(defs.Monsters());
    card(defs.Bosses());
    card(defs.QuestMonsters());
    card(defs.NPCs());
    card(defs.Chests());
    card(defs.Piles());
    card(defs.Traps());
    card(defs.Coins());
    card(defs.Drinkables());
    std::map<std::string, std::string> items;
    for (const InventoryItemData* item : defs.InventoryItems()) {
        const auto [first, added] = items.emplace(item->ItemName, item->AssetName());
        EXPECT_TRUE(added) << item->AssetName() << " and " << first->second << " are both '"
                           << item->ItemName << "'";
    }
    EXPECT_GT(cards.size(), 30u);
    EXPECT_GT(items.size(), 15u);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ContentTexts, ::testing::Values("en_US", "ru_RU"));

}  // namespace
}  // namespace game
