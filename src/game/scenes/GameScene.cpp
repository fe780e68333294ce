// The game scene: the board with its positions, grid and deck, the hero's panel, the floor
// number, the effects layer and the windows, with every component a designer would set up.
#include <tuple>

#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Button.h"
#include "engine/ui/SafeArea.h"
#include "game/board/MergeHelper.h"
#include "game/board/ObjectsPool.h"
#include "game/board/TileController.h"
#include "game/board/TileHandler.h"
#include "game/board/TrapWindowController.h"
#include "game/board/TurnsController.h"
#include "game/level/EffectManager.h"
#include "game/level/GameTexts.h"
#include "game/level/LevelManager.h"
#include "game/level/MessageWindow.h"
#include "game/level/PlayerController.h"
#include "game/level/SoundHelper.h"
#include "game/level/SpeechBubble.h"
#include "game/menus/SceneFlow.h"
#include "game/progression/TasksAndIndexes.h"
#include "game/scenes/CardTemplate.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/GamePanels.h"
#include "game/scenes/GameSceneParts.h"
#include "game/scenes/GameScreenLayout.h"
#include "game/scenes/SceneBuilders.h"
#include "game/scenes/SpellPanelBuilder.h"
#include "game/scenes/TutorialBuilder.h"
#include "game/scenes/UiKit.h"

namespace game {

namespace {

// The board is drawn at up to twice its own units (positions and cards are authored in board
// units); where it goes and how large is the screen layout's business.
constexpr float kBoardScale = GameScreenLayout::kBoardScale;
// Only a starting place. GameScreenLayout::Apply moves and scales the board as soon as the camera
// gives it a view height above zero.
constexpr engine::Vec3 kBoardAt{0, 0.7f, 0};
// Half the width of a card grown to 1.5 times, plus 0.05. With the centres at minus and plus this
// distance, the grown cards stay 0.1 board units apart whatever kCardWidth is.
constexpr float kMergeSpread = kCardWidth * 1.5f / 2 + 0.05f;

// Position and size are in the parent's units, so the parent's scale applies to both. Higher
// orders are drawn on top. The scene uses -100 for the backdrop, 1 for slots, 3 for the bars'
// pictures, 6 to 8 for the deck, 16 to 24 for the hero's parts and labels, and 700 up for the
// speech bubble.
engine::SpriteRenderer& WorldSprite(engine::SceneObject& parent, std::string name,
                                    std::string picture, engine::Vec3 at, engine::Vec2 size,
                                    int order) {
    engine::SceneObject& o = parent.CreateChild(std::move(name));
    o.localPosition = at;
    auto& s = o.AddComponent<engine::SpriteRenderer>();
    s.sprite = std::move(picture);
    s.size = size;
    s.sortingOrder = order;
    return s;
}

// The label starts without text, on one line and with a shadow outline. Callers set the text, or
// keep the reference for a component that will, and change wrapping or outline afterwards where
// they need to.
engine::WorldText& WorldLabel(engine::SceneObject& parent, std::string name, engine::Vec3 at,
                              engine::Vec2 size, float fontSize, int order,
                              engine::Color color = ui::kParchment) {
    engine::SceneObject& o = parent.CreateChild(std::move(name));
    o.localPosition = at;
    auto& t = o.AddComponent<engine::WorldText>();
    t.size = size;
    t.fontSize = fontSize;
    t.sortingOrder = order;
    t.color = color;
    t.wrap = false;
    t.outline = ui::kShadow;
    return t;
}

// A bar: its back and a fill scaled along x from the left edge.
engine::SceneObject& Bar(engine::SceneObject& parent, std::string name, engine::Vec3 at,
                         engine::Vec2 size, engine::Color fill) {
    // The function returns the fill and not the bar, because the fill's x scale is what shows the
    // value. Scaling the returned object leaves the back as it is.
    engine::SceneObject& bar = parent.CreateChild(std::move(name));
    bar.localPosition = at;
    WorldSprite(bar, "Back", "Sprites/UI/bar_back.svg", {0, 0, 0}, size, 20);
    engine::SceneObject& f = bar.CreateChild("Fill");
    // The fill is inset by 0.06 on every side. In a bar 5.2 wide it starts at -2.54 and is 5.08
    // long, so at full scale it ends at 2.54.
    f.localPosition = {-size.x / 2 + 0.06f, 0, 0};
    auto& s = f.AddComponent<engine::SpriteRenderer>();
    s.sprite = "Sprites/UI/bar_fill.svg";
    s.size = {size.x - 0.12f, size.y - 0.12f};
    // The pivot on the left edge keeps that end in place while the fill is scaled. At half scale
    // the 5.08 fill covers the left 2.54 and nothing on the right.
    s.pivot = {0, 0.5f};
    s.color = fill;
    s.sortingOrder = 21;
    return f;
}

// Besides making the objects, this fills in the layout's references to the board, deck, tile
// controller and merge helper. Apply skips a reference that is not set, so one forgotten here
// would leave that part at its starting place without any error.
void BuildBoard(engine::Scene& scene, const GameTuning& tuning, GameScreenLayout& layout) {
    engine::SceneObject& board = scene.CreateObject("Board");
    board.localPosition = kBoardAt;
    board.localScale = {kBoardScale, kBoardScale, 1};

    engine::SceneObject& grid = board.CreateChild("Grid");
    auto& controller = board.AddComponent<TileController>();
    controller.gridContainer = grid;
    // One pass fills both the positions list and the slot pictures, so every position for a card
    // has a slot drawn under it. The slot is 4% wider and 3% taller than a card, which leaves a
    // thin rim in view around a card lying on it.
    for (const BoardPoint& p : tuning.tilesPositions) {
        controller.tilesPositions.push_back({p.x, p.y});
        WorldSprite(grid, "Slot", "Sprites/UI/slot.svg", {p.x, p.y, 0},
                    {kCardWidth * 1.04f, kCardHeight * 1.03f}, 1)
            .color = {1, 1, 1, 0.55f};
    }
    // The starting value from the tuning. Apply replaces it with the deck's place in board units,
    // so cards keep coming from the deck when the screen changes shape.
    controller.tileMoveStartPos = {tuning.tileMoveStartPos.x, tuning.tileMoveStartPos.y};

    // The deck: a small stack of backs where cards come from and go back to, and its counter.
    engine::SceneObject& deck = board.CreateChild("Deck");
    deck.localPosition = {controller.tileMoveStartPos.x, controller.tileMoveStartPos.y, 0};
    // Matches what the layout works out at the full board scale: 1.24 / 2 = 0.62. On a smaller
    // board Apply raises this number, so the deck keeps its size on the screen.
    deck.localScale = {0.62f, 0.62f, 1};
    layout.board = board;
    layout.deck = deck;
    layout.tileController = controller;
    // Each back is shifted 0.05 further right and up and drawn over the one before, at orders 6, 7
    // and 8. The counter at 14 stays on top of them all.
    for (int i = 0; i < 3; ++i) {
        WorldSprite(deck, "Back", "Sprites/Cards/back.svg",
                    {0.05f * static_cast<float>(i), 0.05f * static_cast<float>(i), 0},
                    {kCardWidth, kCardHeight}, 6 + i);
    }
    auto& counter = WorldLabel(deck, "CardsInDeck", {0, -0.1f, 0}, {kCardWidth * 1.6f, 0.5f}, 0.42f,
                               14, ui::kGold);
    counter.SetText("x0");
    controller.cardsInDeckText = counter;

    // The pool is given the way to make a card, not a finished one. New cards come from MakeCard
    // under whatever parent the pool passes.
    auto& pool = board.AddComponent<ObjectsPool<Tile>>(
        [](engine::SceneObject& parent) -> Tile& { return MakeCard(parent); });
    controller.tilesPool = &pool;

    auto& merge = board.AddComponent<MergeHelper>();
    merge.mergeCenter = {0, 0};
    // Far enough apart that the two cards, grown by half while they meet, keep clear of each
    // other and of each other's names.
    merge.mergePositions[0] = {-kMergeSpread, 0};
    merge.mergePositions[1] = {kMergeSpread, 0};
    // A copy of the point, not a link to it. Whoever moves the deck has to update both this and
    // tileMoveStartPos, as Apply does.
    merge.mergeTileOut = controller.tileMoveStartPos;
    layout.mergeHelper = merge;

    engine::SceneObject& logic = scene.CreateObject("BoardLogic");
    // Made before the trap window because that one needs it. The links run from the tile handler
    // to the trap window, and from there to the turns and the tile controller.
    auto& turns = logic.AddComponent<TurnsController>();
    turns.maxOpenedCardsPerTurn = tuning.maxOpenedCardsPerTurn;
    turns.maxAppliedCardsPerTurn = tuning.maxAppliedCardsPerTurn;
    turns.tileController = &controller;
    auto& handler = logic.AddComponent<TileHandler>();
    auto& trap = logic.AddComponent<TrapWindowController>();
    trap.tileController = &controller;
    trap.turnsController = &turns;
    handler.trapWindow = &trap;
}

engine::SceneObject& BuildHero(engine::Scene& scene, GameScreenLayout& layout) {
    engine::SceneObject& hero = scene.CreateObject("Hero");
    // All the hero's parts are placed from this object's origin, the centre of the panel. Apply
    // can therefore move the whole group by setting this one position.
    hero.localPosition = {0, -7.75f, 0};
    auto& player = hero.AddComponent<PlayerController>();
    // The layout changes only the width of this picture, to reach across wide screens. The height
    // of 3.6 has to stay equal to kHeroPanelHeight, from which the rows above are placed.
    layout.heroPanelPicture =
        WorldSprite(hero, "Panel", "Sprites/UI/bottom_bar.svg", {0, 0, 0}, {10.8f, 3.6f}, 3);

    engine::SceneObject& portrait = hero.CreateChild("Portrait");
    portrait.localPosition = {-3.7f, 0.1f, 0};
    WorldSprite(portrait, "Frame", "Sprites/UI/badge.svg", {0, 0, 0}, {2.5f, 2.5f}, 16);
    player.characterSprite = WorldSprite(portrait, "Picture", "Sprites/Faces/wizard.svg",
                                         {0, 0.05f, 0}, {1.7f, 1.7f}, 17);
    player.weaponSprite = WorldSprite(portrait, "Weapon", "Sprites/Items/sword.svg",
                                      {0.95f, -0.8f, 0}, {0.9f, 0.9f}, 18);
    player.portrait = portrait;

    // The height comes to 3.6 / 2 + 1.3 / 2 = 2.45 above the panel's centre, the middle of the
    // spell row. As it is built from the layout's constants, it follows when either height is
    // changed.
    engine::SceneObject& speech = hero.CreateChild("Speech");
    // On the spell row, right of the spell buttons, clear of the cards and their bubbles.
    speech.localPosition = {
        2.15f, GameScreenLayout::kHeroPanelHeight / 2 + GameScreenLayout::kSpellRowHeight / 2, 0};
    WorldSprite(speech, "Bubble", "Sprites/UI/speech_bubble.svg", {0, 0, 0},
                {5.9f, GameScreenLayout::kSpellRowHeight}, 700);
    auto& line = WorldLabel(speech, "Line", {0, 0.07f, 0}, {5.1f, 0.9f}, 0.3f, 701, ui::kInk);
    // Together with wrapping, this lets a long line break first and shrink down to 0.2 to stay in
    // the bubble. WorldLabel turns wrapping off, so it has to be turned on again here.
    line.minFontSize = 0.2f;
    line.wrap = true;
    line.outline = engine::Color::Clear();
    auto& bubble = speech.AddComponent<SpeechBubble>();
    bubble.text = line;
    player.speechContainer = bubble;
    // Hidden only after its sprite, text and component are all in place and the player has its
    // reference.
    speech.SetActive(false);

    player.characterClassName =
        WorldLabel(hero, "ClassName", {0.7f, 1.05f, 0}, {5.4f, 0.5f}, 0.38f, 22, ui::kGold);
    WorldSprite(hero, "HeartIcon", "Sprites/UI/icon_health.svg", {-1.95f, 0.25f, 0}, {0.6f, 0.6f},
                23);
    // The player receives the fill object that Bar returns, so setting its x scale is enough to
    // show the value.
    player.healthProgress =
        Bar(hero, "HealthBar", {1.0f, 0.25f, 0}, {5.2f, 0.62f}, engine::Color::FromHex(0xD8443A));
    player.healthText = WorldLabel(hero, "Health", {1.9f, 0.25f, 0}, {3.2f, 0.6f}, 0.42f, 24,
                                   engine::Color::White());
    WorldSprite(hero, "SwordIcon", "Sprites/UI/icon_attack.svg", {-1.95f, -0.65f, 0}, {0.6f, 0.6f},
                23);
    player.damageProgress =
        Bar(hero, "AttackBar", {1.0f, -0.65f, 0}, {5.2f, 0.62f}, engine::Color::FromHex(0xE0A43A));
    player.damageText = WorldLabel(hero, "Attack", {1.9f, -0.65f, 0}, {3.2f, 0.6f}, 0.42f, 24,
                                   engine::Color::White());
    // Each bar says what it counts, at its left end, clear of the numbers in its middle.
    for (const auto& [name, key, y] : {std::tuple{"HealthCaption", "hero_health", 0.25f},
                                       std::tuple{"AttackCaption", "hero_attack", -0.65f}}) {
        // The heights 0.25 and -0.65 repeat those of the two bars, so a bar that is moved needs
        // its caption moved too. The text box begins at -0.5 - 0.85 = -1.35, a quarter unit inside
        // the bar's left end at -1.6.
        auto& caption =
            WorldLabel(hero, name, {-0.5f, y, 0}, {1.7f, 0.5f}, 0.28f, 24, engine::Color::White());
        caption.alignment = engine::TextAnchor::MiddleLeft;
        caption.minFontSize = 0.18f;
        caption.SetText(texts::Label(key));
    }
    return hero;
}

// The canvas has order 50 against 10 for the bar buttons, so an open message covers them and its
// dim catches their taps.
void BuildWindows(engine::Scene& scene, MessageWindow& window) {
    engine::SceneObject& canvas = ui::Canvas(scene, "WindowCanvas", 50);
    auto& root = ui::Fill(canvas, "MessageWindow");
    ui::Picture(root, "", {0, 0, 0, 0.62f});  // the dim takes every tap under the window
    auto& panel = ui::Element(root.Owner(), "Panel", {0.5f, 0.5f}, {0, 40}, {940, 820});
    // The panel's picture lets taps through to the dim behind it, which stops them before they
    // reach the game.
    ui::Picture(panel, "Sprites/UI/panel.svg").raycastTarget = false;
    window.panelRect = panel;
    auto& title = ui::Element(panel.Owner(), "Title", {0.5f, 1}, {0, -70}, {840, 110});
    window.titleText = ui::Label(title, "", 64, ui::kGold);
    window.titleText->outline = ui::kShadow;
    window.titleText->settings.wrap = false;  // one line, shrunk to fit
    auto& body = ui::Element(panel.Owner(), "Body", {0.5f, 0.5f}, {0, 85}, {800, 270});
    window.bodyRect = body;
    auto& bodyText = ui::Label(body, "", 44, ui::kInk);
    bodyText.settings.wrap = true;
    bodyText.settings.minSize = 28;  // long pages shrink rather than spill
    window.bodyText = bodyText;
    // Buttons 0 and 1 stand side by side, 400 wide at -215 and 215 with 30 between them. Button 2
    // is 620 wide and centred 150 higher, which leaves 20 above the 130 high pair.
    for (int i = 0; i < 3; ++i) {
        const engine::Vec2 at =
            i == 2 ? engine::Vec2{0, 210} : engine::Vec2{i == 0 ? -215.0f : 215.0f, 60};
        auto& b = ui::Element(panel.Owner(), "WindowButton" + std::to_string(i), {0.5f, 0}, at,
                              {i == 2 ? 620.0f : 400.0f, 130});
        ui::Picture(b, "Sprites/UI/button.svg");
        // A button and its caption share an index, so the two arrays must be filled in step.
        window.buttons[i] = b.Owner().AddComponent<engine::Button>();
        window.captions[i] = ui::Label(ui::Fill(b.Owner(), "Caption"), "", 46, ui::kInk);
    }
    // This is the root with the dim, not just the inner panel, so switching it takes both away.
    // The MessageWindow component lives on another object and is not switched off with it.
    window.panel = root.Owner();
}

}  // namespace

// The order matters in three places: the pause window is built before the end panels so that its
// settings window is found and shared, the layout exists before the board and hero builders that
// fill it in, and the level manager is created after the parts it works with.
void BuildGameScene(engine::Scene& scene) {
    const Definitions& defs = GameContent::Get();
    const GameTuning& tuning = defs.Tuning();

    // The bar buttons come first among the scene's objects, inside the safe area.
    engine::SceneObject& hudCanvas = ui::Canvas(scene, "HudCanvas", 10);
    auto& safe = ui::Fill(hudCanvas, "SafeArea");
    safe.Owner().AddComponent<engine::SafeArea>();
    BuildPauseAndBars(scene, safe.Owner());

    engine::SceneObject& back = scene.CreateObject("Background");
    auto& backdrop = back.AddComponent<engine::SpriteRenderer>();
    backdrop.sprite = "Sprites/Backgrounds/board_0.svg";
    // The same 10.8 by 19.2 shape that Apply enlarges from, so the picture covers other screens
    // without being distorted.
    backdrop.size = {10.8f, 19.2f};
    backdrop.sortingOrder = -100;
    backdrop.fillsLetterbox = true;

    auto& layout = scene.CreateObject("ScreenLayout").AddComponent<GameScreenLayout>();
    layout.backdrop = backdrop;
    BuildBoard(scene, tuning, layout);
    layout.hero = BuildHero(scene, layout);

    // The floor number at the top.
    engine::SceneObject& hud = scene.CreateObject("Hud");
    // For a view 19.2 high with no safe area insets this is already the final place: 9.6 - 2.1 / 2
    // = 8.55. Apply sets it again for other shapes.
    hud.localPosition = {0, 8.55f, 0};
    layout.topBar = hud;
    layout.topBarPicture =
        WorldSprite(hud, "Bar", "Sprites/UI/top_bar.svg", {0, 0, 0}, {10.8f, 2.1f}, 3);
    auto& floorCaption =
        WorldLabel(hud, "FloorCaption", {-0.7f, 0.05f, 0}, {3, 0.7f}, 0.5f, 22, ui::kParchment);
    floorCaption.SetText(texts::Label("floor"));
    auto& levelText =
        WorldLabel(hud, "LevelNumber", {0.9f, 0.05f, 0}, {1.4f, 0.9f}, 0.72f, 22, ui::kGold);

    scene.CreateObject("Effects").AddComponent<EffectManager>();
    // Goes on the canvas itself and not in the safe area object. Apply places it from the canvas's
    // top with the insets already counted, and inside the safe area they would count twice.
    layout.spellsPanel = BuildSpellPanel(scene, hudCanvas);

    engine::SceneObject& windows = scene.CreateObject("Windows");
    auto& window = windows.AddComponent<MessageWindow>();
    BuildWindows(scene, window);
    BuildPlayWindowsLink(scene);
    BuildTutorial(scene);

    // Last, so the board, the hero and the windows are ready when it deals.
    auto& level = scene.CreateObject("LevelManager").AddComponent<LevelManager>();
    level.levelText = levelText;
    level.floorCaption = floorCaption;
    // Read from the caption itself, here -0.7, so that moving the caption above needs no second
    // change.
    level.captionBesideNumberX = floorCaption.Owner().localPosition.x;
    level.windows = &window;
    level.tutorial = tuning.tutorial;
    level.dungeon1Levels = tuning.dungeon1Levels;
    level.dungeon2Levels = tuning.dungeon2Levels;
    level.dungeon3Levels = tuning.dungeon3Levels;
    // The level manager has to exist by now, because this fills in its winPanel and losePanel.
    BuildEndPanels(scene, level);
}

}  // namespace game
