// The scene that lives for the whole run: the managers every other scene reaches, started in
// order by the loading manager.
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/WindowStack.h"
#include "game/inventory/InventoryHelper.h"
#include "game/inventory/QuestManager.h"
#include "game/level/SoundHelper.h"
#include "game/localization/LanguageHelper.h"
#include "game/localization/LocalizationHandler.h"
#include "game/menus/LoadingManager.h"
#include "game/progression/CharacterManager.h"
#include "game/progression/MoneyManager.h"
#include "game/progression/WeaponManager.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/HouseAdvert.h"
#include "game/scenes/InventoryWindows.h"
#include "game/scenes/SaveNotice.h"
#include "game/scenes/SceneBuilders.h"
#include "game/services/AdsHelper.h"
#include "game/spells/SpellManager.h"

namespace game {

void BuildPersistentScene(engine::Scene& scene) {
    Definitions& defs = GameContent::Get();

    // 1080x1920 canvas pixels at 100 a unit, and never narrower than the board's column.
    auto& camera = scene.CreateObject("Main Camera").AddComponent<engine::Camera>();
    camera.orthographicSize = 9.6f;
    camera.fitWidth = 10.8f;
    // The text catalogue keeps itself across scene changes.
    engine::SceneObject& texts = scene.CreateObject("LanguageHelper");
    auto& language = texts.AddComponent<LanguageHelper>();
    language.localizationHandler = &texts.AddComponent<LocalizationHandler>();

    // Every window of every scene opens on this one stack; the back key goes to its top.
    scene.CreateObject("Windows").AddComponent<engine::WindowStack>();

    engine::SceneObject& managers = scene.CreateObject("Managers");
    managers.AddComponent<SoundHelper>();
    managers.AddComponent<MoneyManager>();
    managers.AddComponent<SaveNoticeWatcher>();

    auto& inventory = managers.AddComponent<InventoryHelper>();
    inventory.inventoryItems = defs.InventoryItems();
    BuildInventoryWindows(scene, inventory);

    auto& quests = managers.AddComponent<QuestManager>();
    for (const QuestData* quest : defs.Quests()) {
        quests.allQuests.push_back(defs.FindMutable<QuestData>(quest->AssetName()));
    }
    auto& characters = managers.AddComponent<CharacterManager>();
    characters.allCharacters = defs.Characters();
    auto& weapons = managers.AddComponent<WeaponManager>();
    weapons.swords = defs.Tuning().swords;
    weapons.bows = defs.Tuning().bows;
    weapons.staffs = defs.Tuning().staffs;
    auto& spells = managers.AddComponent<SpellManager>();
    spells.allSpells = defs.Spells();

    // Adverts: the game's own units, shown in our own window above everything.
    auto& ads = managers.AddComponent<AdsHelper>();
    ads.testAd = false;
    ads.housePresenter = PresenterFor(BuildHouseAdvert(scene));

    auto& loading = managers.AddComponent<LoadingManager>();
    loading.initializers = {
        [&language, &defs] { language.Init(defs); },
        [&quests] { quests.Init(); },
        [&characters] { characters.Init(); },
        [&weapons] { weapons.Init(); },
        [&spells] { spells.Init(); },
    };
}

}  // namespace game
