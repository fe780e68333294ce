/*
 * Picks the language, reads its text files into records and has the LocalizationHandler put the
 * names and descriptions into the game's definitions. CheckCatalogue can go through every file
 * beforehand and keeps the texts it has read, so that the first real read of each takes the kept
 * copy. Init stores the language code in the preferences first, because every later read builds
 * its path from that code. Speech files are not part of Init; they are read when asked for and
 * handed to the caller. A file that is missing or malformed surfaces as a CatalogueError naming
 * it.
 */
#include "game/localization/LanguageHelper.h"

#include <stdexcept>
#include <string>
#include <unordered_map>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/services/Assets.h"
#include "engine/services/Device.h"
#include "engine/services/Errors.h"
#include "engine/services/Json.h"
#include "engine/services/Prefs.h"
#include "engine/services/Services.h"
#include "game/content/Definitions.h"
#include "game/localization/CatalogueError.h"
#include "game/localization/LocalizationHandler.h"
#include "game/menus/LoadingManager.h"
#include "game/progression/PrefsNames.h"

namespace game {

namespace {

// The catalogue folders under the data folder; a file is "<folder><language code>.json".
namespace folder {
// The closing slash is required, since paths are made by plain joining: "Languages/Labels/" with
// the code "en_US" gives "Languages/Labels/en_US.json". A new folder also needs a row in
// kCatalogueFiles to be covered by the start-up check.
constexpr std::string_view kStory = "Languages/Story/";
constexpr std::string_view kButtons = "Languages/Buttons/";
constexpr std::string_view kLabels = "Languages/Labels/";
constexpr std::string_view kFlMessages = "Languages/FloatingMessages/";
constexpr std::string_view kSpells = "Languages/Spells/";
constexpr std::string_view kHeroes = "Languages/Heroes/";
constexpr std::string_view kHeroSpeech = "Languages/Speeches/HeroSpeeches/";
constexpr std::string_view kWeapons = "Languages/Weapons/";
constexpr std::string_view kQuests = "Languages/Quests/";
constexpr std::string_view kInventory = "Languages/Inventory/";
constexpr std::string_view kPiles = "Languages/Piles/";
constexpr std::string_view kTraps = "Languages/Traps/";
constexpr std::string_view kMonsters = "Languages/Monsters/";
constexpr std::string_view kMonsterSpeech = "Languages/Speeches/MonsterSpeeches/";
constexpr std::string_view kBosses = "Languages/Monsters/Bosses/";
constexpr std::string_view kBossSpeech = "Languages/Speeches/MonsterSpeeches/BossSpeeches/";
constexpr std::string_view kTutorial = "Languages/Tutorial/";
constexpr std::string_view kChests = "Languages/Chests/";
constexpr std::string_view kNPCs = "Languages/Quests/NPC/";
constexpr std::string_view kNPCSpeech = "Languages/Speeches/MonsterSpeeches/NPCsSpeeches/";
constexpr std::string_view kQuestMonsters = "Languages/Quests/QuestMonsters/";
constexpr std::string_view kQuestMonsterSpeech =
    "Languages/Speeches/MonsterSpeeches/QuestMonstersSpeeches/";
constexpr std::string_view kAdverts = "Languages/Adverts/";

}  // namespace folder

// The catalogue's writable view of a list of definitions. Definitions are read-only to the rest
// of the game; their display texts are the one part this catalogue writes.
template <class T>
std::vector<T*> Writable(Definitions& definitions, const std::vector<const T*>& list) {
    // The writable object is looked up by asset name. An entry that is not found is left out, so
    // the result can be shorter than the list and its indexes need not match.
    std::vector<T*> out;
    out.reserve(list.size());
    for (const T* definition : list) {
        if (T* writable = definitions.FindMutable<T>(definition->AssetName())) {
            out.push_back(writable);
        }
    }
    return out;
}

// Climbs the parents to the topmost object; an object without a parent is its own root.
engine::SceneObject& RootOf(engine::SceneObject& object) {
    engine::SceneObject* root = &object;
    while (root->Parent()) {
        root = root->Parent();
    }
    return *root;
}

}  // namespace

// For callers that cannot go on without texts: it throws instead of returning null, so it may be
// called only after a helper's Awake.
LanguageHelper& LanguageHelper::Required() {
    if (!instance) {
        throw std::logic_error("the text catalogue is used before any LanguageHelper exists");
    }
    return *instance;
}

void LanguageHelper::Awake() {
    // The first helper stays in charge. A second one, for example from a scene loaded again,
    // returns here and neither registers nor is kept across scenes.
    if (instance) {
        return;
    }
    instance = this;
    if (engine::World::HasCurrent()) {
        // The root is passed, so the whole tree the helper sits in outlives scene changes, not
        // just its own object.
        engine::World::Current().Scenes().DontDestroyOnLoad(RootOf(Owner()));
    }
}

void LanguageHelper::OnDestroy() {
    // Destroying an unregistered second helper must leave the first one reachable.
    if (instance == this) {
        instance = nullptr;
    }
}

std::string_view LanguageHelper::LanguageCodeFor(std::string_view systemLanguage) {
    // The comparison is exact. "uk" and "be" share the Russian texts, while "de" or an empty
    // string ends up with the English ones.
    if (systemLanguage == "ru" || systemLanguage == "uk" || systemLanguage == "be") {
        return kRussian;
    }
    return kEnglish;
}

std::string LanguageHelper::ChosenLanguage() {
    const engine::Device& device = engine::Services::Device();
    const std::string chosen =
        engine::Services::Prefs().GetString(std::string(PrefsNames::SETTINGS_LANGUAGE));
    // An override on the device beats the saved setting, and an empty setting means the player has
    // not chosen yet; both cases use the device's language.
    if (device.LanguageOverridden() || chosen.empty()) {
        return device.SystemLanguage();
    }
    return chosen;
}

void LanguageHelper::ChooseLanguage() {
    // Despite the variable's name this can be the player's saved choice. The result goes under a
    // different preference from that choice, so mapping it to a supported code does not overwrite
    // what was chosen.
    const std::string systemLanguage = ChosenLanguage();
    engine::Services::Prefs().SetString(std::string(PrefsNames::PREF_LNG),
                                        std::string(LanguageCodeFor(systemLanguage)));
}

// Collects pointers into the definitions for the handler calls that follow, so the definitions
// must outlive their use here. It has to run before the Load methods, which pass these lists on.
void LanguageHelper::TakeDefinitions(Definitions& definitions) {
    allSpells = Writable(definitions, definitions.Spells());
    allHeroes = Writable(definitions, definitions.Characters());
    allWeapons = Writable(definitions, definitions.AllWeapons());
    allQuests = Writable(definitions, definitions.Quests());
    allInventoryItems = Writable(definitions, definitions.InventoryItems());
    allPiles = Writable(definitions, definitions.Piles());
    allTraps = Writable(definitions, definitions.Traps());
    allMonsters = Writable(definitions, definitions.Monsters());
    allBosses = Writable(definitions, definitions.Bosses());
    allChests = Writable(definitions, definitions.Chests());
    allNPCs = Writable(definitions, definitions.NPCs());
    allQuestMonsters = Writable(definitions, definitions.QuestMonsters());
    storyBacks = definitions.Tuning().storyBacks;
}

void LanguageHelper::Init(Definitions& definitions) {
    // The order matters: ReadFile needs the language code, and the handler calls need the
    // definition lists.
    ChooseLanguage();
    TakeDefinitions(definitions);
    LoadStory();
    LoadButtons();
    LoadLabels();
    LoadFlMessages();
    LoadSpells();
    LoadHeroes();
    LoadWeapons();
    LoadQuests();
    LoadInventory();
    LoadPiles();
    LoadTraps();
    LoadMonsters();
    LoadBosses();
    LoadTutorial();
    LoadChests();
    LoadNPCs();
    LoadQuestMonsters();
    LoadAdverts();
    // Comes last, so loading is reported only when every text is in place. A throw from any step
    // above skips it.
    LoadingManager::OnComponentLoaded.Invoke(LoadingManager::CODE_LANGUAGE);
}

namespace {
// Files read by the start-up check, handed to the first read of each so that no file is read
// twice at start. Taken once: later reads (a floor's speech files) go to the data folder again.
std::unordered_map<std::string, std::string> checkedTexts;

// Runs `read`, turning a missing or malformed file into the catalogue's own error.
template <class Read>
auto Guarded(const std::string& path, Read read) {
    // Only these two error types are translated; anything else, such as the logic_error for a
    // missing handler, passes through unchanged.
    try {
        return read();
    } catch (const engine::AssetError& error) {
        throw CatalogueError(path, error.what());
    } catch (const engine::DataError& error) {
        throw CatalogueError(path, error.what());
    }
}

// Kept under the file's full path, so texts of one data folder never stand in for another's.
std::string Key(const std::string& path) {
    return engine::Services::Assets().FullPath(path).string();
}

// An emptied file ("{}") would start the game with no words on its buttons: it is refused as a
// missing one is.
void RefuseEmpty(const std::string& text, const std::string& path) {
    // Both callers run this inside Guarded, so the DataError thrown here also leaves as a
    // CatalogueError.
    if (engine::ParseJson(text, path).empty()) {
        throw engine::DataError(path + ": the file holds no texts");
    }
}

std::string TakeText(const std::string& path) {
    if (auto found = checkedTexts.find(Key(path)); found != checkedTexts.end()) {
        // The text is moved out before the entry is erased, because erasing destroys the string it
        // points to.
        std::string text = std::move(found->second);
        checkedTexts.erase(found);
        return text;
    }
    return engine::Services::Assets().ReadText(path);
}
}  // namespace

namespace {
// Reads one file's text as the record the game will read it into, so that a field of the wrong
// type stops start-up here rather than after the loading flow has begun writing progress.
template <class Record>
Record Checked(const std::string& text, const std::string& path) {
    return engine::ReadRecord<Record>(text, path);
}

// What the story and tutorial windows index without looking: the tutorial shows chapters 0 and 1
// and reads stages 0 to 4; a floor opens the page of its chapter that the definitions name, and
// the title card shows the chapter's background.
void CheckStory(const std::string& text, const std::string& path, const GameTuning* tuning) {
    const TR_Story story = Checked<TR_Story>(text, path);
    // Tested before the tuning, so the tutorial's two chapters are required even when no tuning is
    // given.
    if (story.chapters.size() < 2) {
        throw engine::DataError(path + ": field 'chapters' needs at least 2 chapters");
    }
    if (tuning == nullptr) {
        return;
    }
    // The counts must be equal, not just sufficient: 5 chapters with 4 backgrounds are refused
    // just like 4 with 5.
    if (story.chapters.size() != tuning->storyBacks.size()) {
        throw engine::DataError(path + ": field 'chapters' has " +
                                std::to_string(story.chapters.size()) +
                                " chapters, but the story has " +
                                std::to_string(tuning->storyBacks.size()) + " backgrounds");
    }
    // Stops at the shorter of the two lists, so a chapter without a page count is not tested. With
    // a page count of 3, a chapter of 2 pages is refused and one of 4 passes.
    for (std::size_t i = 0; i < story.chapters.size() && i < tuning->storyPages.size(); ++i) {
        const std::size_t pages = story.chapters[i].chapterText.size();
        if (pages < static_cast<std::size_t>(tuning->storyPages[i])) {
            throw engine::DataError(path + ": field 'chapters[" + std::to_string(i) +
                                    "].chapterText' has " + std::to_string(pages) +
                                    " pages, but the floors read " +
                                    std::to_string(tuning->storyPages[i]));
        }
    }
}
void CheckTutorial(const std::string& text, const std::string& path, const GameTuning*) {
    // Stages are read by index up to 4, hence five of them.
    if (Checked<TR_Tutorial>(text, path).stages.size() < 5) {
        throw engine::DataError(path + ": field 'stages' needs at least 5 stages");
    }
}

// Our own adverts show the tips one after another.
void CheckAdverts(const std::string& text, const std::string& path, const GameTuning*) {
    if (Checked<TR_Adverts>(text, path).tips.empty()) {
        throw engine::DataError(path + ": field 'tips' needs at least 1 tip");
    }
}

// Pairs a folder with the test for its file. All tests share one signature, which is why some take
// a tuning they do not use.
struct CatalogueFile {
    std::string_view folder;
    void (*check)(const std::string& text, const std::string& path, const GameTuning* tuning);
};

template <class Record>
void CheckAs(const std::string& text, const std::string& path, const GameTuning*) {
    // The record is thrown away; the call matters only for the error it raises when the text does
    // not fit.
    Checked<Record>(text, path);
}

// Holds the speech folders too, although Init does not load them, so a broken speech file is found
// at start and not on a floor. Each row must name the same record type that the matching Load
// method reads, or the check proves nothing about the later read.
constexpr CatalogueFile kCatalogueFiles[] = {
    {folder::kStory, CheckStory},
    {folder::kButtons, CheckAs<TR_Buttnons>},
    {folder::kLabels, CheckAs<TR_Labels>},
    {folder::kFlMessages, CheckAs<TR_FlMessages>},
    {folder::kSpells, CheckAs<TR_Spells>},
    {folder::kHeroes, CheckAs<TR_Heroes>},
    {folder::kHeroSpeech, CheckAs<TR_HeroSpeech>},
    {folder::kWeapons, CheckAs<TR_Weapons>},
    {folder::kQuests, CheckAs<TR_Quests>},
    {folder::kInventory, CheckAs<TR_InventoryItems>},
    {folder::kPiles, CheckAs<TR_Piles>},
    {folder::kTraps, CheckAs<TR_Traps>},
    {folder::kMonsters, CheckAs<TR_Monsters>},
    {folder::kMonsterSpeech, CheckAs<TR_MonsterSpeech>},
    {folder::kBosses, CheckAs<TR_Bosses>},
    {folder::kBossSpeech, CheckAs<TR_BossSpeech>},
    {folder::kTutorial, CheckTutorial},
    {folder::kChests, CheckAs<TR_Chests>},
    {folder::kNPCs, CheckAs<TR_NPCs>},
    {folder::kNPCSpeech, CheckAs<TR_NPCSpeech>},
    {folder::kQuestMonsters, CheckAs<TR_QuestMonsters>},
    {folder::kQuestMonsterSpeech, CheckAs<TR_QuestMonsterSpeech>},
    {folder::kAdverts, CheckAdverts},
};
}  // namespace

// Checks the files of the language given by the caller, not of the one in the preferences. The
// kept texts are of use only if both turn out the same, as they are stored by full path.
void LanguageHelper::CheckCatalogue(std::string_view code, const GameTuning* tuning) {
    checkedTexts.clear();
    // Clears the kept texts when a check throws, so a failed run leaves no half-filled store for
    // later reads.
    struct ForgetOnFailure {
        bool done = false;
        ~ForgetOnFailure() {
            if (!done) {
                checkedTexts.clear();
            }
        }
    } forget;
    for (const CatalogueFile& file : kCatalogueFiles) {
        const std::string path = std::string(file.folder) + std::string(code) + ".json";
        Guarded(path, [&] {
            std::string text = engine::Services::Assets().ReadText(path);
            RefuseEmpty(text, path);
            file.check(text, path, tuning);
            // Stored only after passing both tests, and moved because the text is not needed again
            // here.
            checkedTexts[Key(path)] = std::move(text);
            // The value is ignored; Guarded simply returns what its callable returns.
            return 0;
        });
    }
    forget.done = true;
}

template <class Record>
Record LanguageHelper::ReadFile(std::string_view folder) {
    // Read anew on each call, so a changed preference affects the next file read but not the
    // records already loaded.
    const std::string code = engine::Services::Prefs().GetString(std::string(PrefsNames::PREF_LNG));
    const std::string path = std::string(folder) + code + ".json";
    return Guarded(path, [&] {
        // Takes the checked text if there is one, otherwise the file. That is why the emptiness
        // test is repeated: text fresh from the data folder has not been through the check.
        json = TakeText(path);
        RefuseEmpty(json, path);
        return engine::ReadRecord<Record>(json, path);
    });
}

LocalizationHandler& LanguageHelper::Handler() const {
    LocalizationHandler* handler = localizationHandler.Get();
    if (!handler) {
        // A logic_error and not a CatalogueError, because the fault lies in how the scene is set
        // up and not in a text file.
        throw std::logic_error("LanguageHelper has no LocalizationHandler to apply its texts");
    }
    return *handler;
}

void LanguageHelper::LoadStory() {
    // Kept as a record only. Story, buttons, labels, floating messages, tutorial and adverts have
    // no definitions to write to, so no handler is called for them.
    story = ReadFile<TR_Story>(folder::kStory);
}

void LanguageHelper::LoadButtons() {
    btns = ReadFile<TR_Buttnons>(folder::kButtons);
}

void LanguageHelper::LoadLabels() {
    labels = ReadFile<TR_Labels>(folder::kLabels);
}

void LanguageHelper::LoadFlMessages() {
    flMessages = ReadFile<TR_FlMessages>(folder::kFlMessages);
}

void LanguageHelper::LoadSpells() {
    // The record is stored before the handler runs, since the call passes only the definitions and
    // not the texts. The loaders below that call the handler keep the same order. If the read
    // throws, the earlier record and the definitions stay as they were.
    spells = ReadFile<TR_Spells>(folder::kSpells);
    Handler().LocalizeSpells(allSpells);
}

void LanguageHelper::LoadHeroes() {
    heroes = ReadFile<TR_Heroes>(folder::kHeroes);
    Handler().LocalizeHeroes(allHeroes);
}

void LanguageHelper::LoadWeapons() {
    weapons = ReadFile<TR_Weapons>(folder::kWeapons);
    Handler().LocalizeWeapons(allWeapons);
}

void LanguageHelper::LoadQuests() {
    quests = ReadFile<TR_Quests>(folder::kQuests);
    Handler().LocalizeQuests(allQuests);
}

void LanguageHelper::LoadInventory() {
    inventoryItems = ReadFile<TR_InventoryItems>(folder::kInventory);
    Handler().LocalizeInventory(allInventoryItems);
}

void LanguageHelper::LoadPiles() {
    piles = ReadFile<TR_Piles>(folder::kPiles);
    Handler().LocalizePiles(allPiles);
}

void LanguageHelper::LoadTraps() {
    traps = ReadFile<TR_Traps>(folder::kTraps);
    Handler().LocalizeTraps(allTraps);
}

void LanguageHelper::LoadMonsters() {
    monsters = ReadFile<TR_Monsters>(folder::kMonsters);
    Handler().LocalizeMonsters(allMonsters);
}

void LanguageHelper::LoadBosses() {
    // Bosses have their own record, definition list and handler call, so LoadMonsters does not
    // cover them.
    bosses = ReadFile<TR_Bosses>(folder::kBosses);
    Handler().LocalizeBosses(allBosses);
}

void LanguageHelper::LoadTutorial() {
    tutorial = ReadFile<TR_Tutorial>(folder::kTutorial);
}

void LanguageHelper::LoadChests() {
    chests = ReadFile<TR_Chests>(folder::kChests);
    Handler().LocalizeChests(allChests);
}

void LanguageHelper::LoadNPCs() {
    NPCs = ReadFile<TR_NPCs>(folder::kNPCs);
    Handler().LocalizeNPC(allNPCs);
}

void LanguageHelper::LoadQuestMonsters() {
    questMonsters = ReadFile<TR_QuestMonsters>(folder::kQuestMonsters);
    Handler().LocalizeQuesMonsters(allQuestMonsters);
}

void LanguageHelper::LoadAdverts() {
    adverts = ReadFile<TR_Adverts>(folder::kAdverts);
}

TR_HeroSpeech LanguageHelper::LoadHeroSpeech() {
    // Returned to the caller and not stored. The first call after a successful check can use the
    // text kept from it; later calls read the file again, as do the other speech loaders.
    return ReadFile<TR_HeroSpeech>(folder::kHeroSpeech);
}

TR_MonsterSpeech LanguageHelper::LoadMonsterSpeech() {
    return ReadFile<TR_MonsterSpeech>(folder::kMonsterSpeech);
}

TR_BossSpeech LanguageHelper::LoadBossSpeech() {
    return ReadFile<TR_BossSpeech>(folder::kBossSpeech);
}

TR_NPCSpeech LanguageHelper::LoadNPCSpeech() {
    return ReadFile<TR_NPCSpeech>(folder::kNPCSpeech);
}

TR_QuestMonsterSpeech LanguageHelper::LoadQuestMonsterSpeech() {
    return ReadFile<TR_QuestMonsterSpeech>(folder::kQuestMonsterSpeech);
}

}  // namespace game
