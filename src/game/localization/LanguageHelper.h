// The text catalogue of the player's language: chooses the language at start, reads every
// catalogue file, keeps the sections for the whole run and hands out their texts
// (LanguageHelper::Instance()->labels.you_found), and has the definitions' display texts
// written from it.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/localization/AdvertsRecord.h"
#include "game/localization/ButtonsRecord.h"
#include "game/localization/CardRecords.h"
#include "game/localization/DefinitionRecords.h"
#include "game/localization/FlMessagesRecord.h"
#include "game/localization/LabelsRecord.h"
#include "game/localization/LocalizationHandler.h"
#include "game/localization/SpeechRecords.h"
#include "game/localization/StoryRecords.h"

namespace game {

class Character;
class ChestData;
class Definitions;
struct GameTuning;
class InventoryItemData;
class MonsterData;
class NPCdata;
class PileData;
class QuestData;
class QuestMonsterData;
class SpellData;
class TrapData;
class Weapon;

class LanguageHelper : public engine::Component {
public:
    static constexpr std::string_view kRussian = "ru_RU";
    static constexpr std::string_view kEnglish = "en_US";

    // The first helper created; it is kept across scene changes.
    static LanguageHelper* Instance() { return instance; }
    // The instance, for code that cannot go on without the catalogue; throws std::logic_error
    // when there is none.
    static LanguageHelper& Required();

    // Start-up, once per run: chooses the language, takes the definition lists, reads and
    // applies every section, then reports to the loading manager. The lists come from the
    // definitions catalogue itself (the very objects the managers hold) rather than from the
    // managers, so that the texts are in place before any manager builds its models. Throws
    // CatalogueError naming the file when a catalogue file is missing or unreadable.
    void Init(Definitions& definitions);

    // Reads every file of one language's catalogue as the record the game reads it into (every
    // field with its type, the chapters and stages the windows index), so start-up can stop with
    // the file's name before anything is shown or saved. With the tuning, the story must also
    // have one chapter per background and the pages the floors open. Throws CatalogueError.
    static void CheckCatalogue(std::string_view code, const GameTuning* tuning = nullptr);
    // The catalogue code for a device language ("ru", "uk", "be" give Russian).
    static std::string_view LanguageCodeFor(std::string_view systemLanguage);
    // The language the game speaks: the run's --lang, else the one chosen in the settings,
    // else the device's (as a two-letter code).
    static std::string ChosenLanguage();
    // Stores the code of the chosen language under PREF_LNG.
    void ChooseLanguage();
    // Fills the definition lists and the chapters' backgrounds from the catalogue of definitions.
    void TakeDefinitions(Definitions& definitions);

    LocalizationHandler* GetLocalizationHandler() const { return localizationHandler.Get(); }

    // Each reads its file into its section; those with a definition list then apply it.
    void LoadStory();
    void LoadButtons();
    void LoadLabels();
    void LoadFlMessages();
    void LoadSpells();
    void LoadHeroes();
    void LoadWeapons();
    void LoadQuests();
    void LoadInventory();
    void LoadPiles();
    void LoadTraps();
    void LoadMonsters();
    void LoadBosses();
    void LoadTutorial();
    void LoadChests();
    void LoadNPCs();
    void LoadQuestMonsters();
    void LoadAdverts();

    // Speech files are read afresh on every call and not kept.
    TR_HeroSpeech LoadHeroSpeech();
    TR_MonsterSpeech LoadMonsterSpeech();
    TR_BossSpeech LoadBossSpeech();
    TR_NPCSpeech LoadNPCSpeech();
    TR_QuestMonsterSpeech LoadQuestMonsterSpeech();

    // The text of the file read last.
    std::string json;

    // The sections, each replaced whole when its file is read.
    TR_Story story;
    TR_Buttnons btns;
    TR_Labels labels;
    TR_FlMessages flMessages;
    TR_Spells spells;
    TR_Heroes heroes;
    TR_Weapons weapons;
    TR_Quests quests;
    TR_InventoryItems inventoryItems;
    TR_Piles piles;
    TR_Traps traps;
    TR_Monsters monsters;
    TR_Bosses bosses;
    TR_Tutorial tutorial;
    TR_Chests chests;
    TR_NPCs NPCs;
    TR_QuestMonsters questMonsters;
    TR_Adverts adverts;

    // The definitions the texts are written into.
    std::vector<SpellData*> allSpells;
    std::vector<Character*> allHeroes;
    std::vector<Weapon*> allWeapons;
    std::vector<QuestData*> allQuests;
    std::vector<InventoryItemData*> allInventoryItems;
    std::vector<PileData*> allPiles;
    std::vector<TrapData*> allTraps;
    std::vector<MonsterData*> allMonsters;
    std::vector<MonsterData*> allBosses;
    std::vector<ChestData*> allChests;
    std::vector<NPCdata*> allNPCs;
    std::vector<QuestMonsterData*> allQuestMonsters;

    // One background picture per story chapter, indexed like story.chapters.
    std::vector<std::string> storyBacks;
    engine::Ref<LocalizationHandler> localizationHandler;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Reads "<folder><code from PREF_LNG>.json" into a record.
    template <class Record>
    Record ReadFile(std::string_view folder);
    LocalizationHandler& Handler() const;

    static inline LanguageHelper* instance = nullptr;
};

}  // namespace game
