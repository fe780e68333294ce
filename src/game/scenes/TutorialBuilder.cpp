/*
 * Assembles the tutorial's part of the game scene: the chapter card with its story controller, the
 * dark backdrop, the tapping finger, the guide and the pass panel. The card, backdrop, finger and
 * guide are linked through component fields. The spell and board code instead reaches the tutorial
 * through static callbacks set here, which look up the current instances each time they run. The
 * card, the backdrop and the finger start hidden and wait for their controllers to show them.
 */
#include "game/scenes/TutorialBuilder.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/TileHandler.h"
#include "game/level/LevelManager.h"
#include "game/level/SoundHelper.h"
#include "game/level/StoryController.h"
#include "game/level/TutorialFlowManager.h"
#include "game/level/TutorialPassPanel.h"
#include "game/scenes/MenuKit.h"
#include "game/scenes/UiKit.h"
#include "game/scenes/WindowSkin.h"
#include "game/spells/SpellHelper.h"
#include "game/spells/SpellItem.h"
#include "game/spells/SpellManager.h"
#include "game/spells/SpellModel.h"

namespace game {

namespace {

// Puts a single event at the clip's very end. Tracks are added by the caller and may finish
// earlier; the time left over is a hold before the event fires.
std::shared_ptr<engine::AnimationClip> Clip(const char* name, float length, const char* endEvent) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->events.push_back({length, endEvent});
    return clip;
}

// The card grows in from a sliver, holds while it is read, then folds away upwards.
void BuildTitleCard(engine::Scene& scene) {
    engine::SceneObject& root = ui::Canvas(scene, "StoryTitleCard", 100);
    auto& window = root.AddComponent<StoryTitleCard>();
    window.pausesGame = true;
    window.closeOnBack = false;
    window.appearSeconds = 0;
    auto& card = ui::Fill(root, "Card");
    auto& back = ui::Picture(card, "Sprites/Backgrounds/chapter_0.svg");
    ui::Picture(ui::Fill(card.Owner(), "Shade"), "", {0, 0, 0, 0.35f}).raycastTarget = false;
    auto& caption = ui::CatalogueLabel(
        ui::Element(card.Owner(), "ChapterCaption", {0.5f, 0.5f}, {0, 260}, {900, 110}),
        "story_chapter", 64, ui::kParchment);
    caption.outline = ui::kShadow;
    auto& number =
        ui::Label(ui::Element(card.Owner(), "ChapterTitle", {0.5f, 0.5f}, {0, 110}, {600, 200}), "",
                  150, ui::kGold);
    number.outline = ui::kShadow;
    auto& name =
        ui::Label(ui::Element(card.Owner(), "ChapterName", {0.5f, 0.5f}, {0, -90}, {960, 200}), "",
                  76, ui::kParchment);
    name.outline = ui::kShadow;
    // The chapter name may wrap, unlike a short caption, and its floor of 40 is slightly above the
    // 38 that Label would give for size 76.
    name.settings.wrap = true;
    name.settings.minSize = 40;

    auto& anim = card.Owner().AddComponent<engine::Animator>();
    // The card pauses the game while it is up, so its clips run on unscaled time and don't depend
    // on the game clock.
    anim.SetUpdateMode(engine::Animator::UpdateMode::UnscaledTime);
    // Both scale tracks finish at 0.45 seconds but the clip lasts 2.2, which leaves 1.75 seconds
    // to read the card before kStartFinished is sent. An empty track path means the animated
    // object itself, here the card.
    auto open = Clip("open", 2.2f, StoryContainerEvents::kStartFinished);
    open->tracks.push_back(
        {"", engine::AnimProperty::ScaleY, engine::AnimationCurve::EaseInOut(0, 0.02f, 0.45f, 1)});
    open->tracks.push_back(
        {"", engine::AnimProperty::ScaleX, engine::AnimationCurve::EaseInOut(0, 0.6f, 0.45f, 1)});
    // Starts from the full height where the opening clip ended and shrinks it to 0.02 over the
    // whole half second. The width has no track, as it is already back at 1.
    auto close = Clip("close", 0.5f, StoryContainerEvents::kSkipFinished);
    close->tracks.push_back(
        {"", engine::AnimProperty::ScaleY, engine::AnimationCurve::EaseInOut(0, 1, 0.5f, 0.02f)});
    anim.AddClip(open);
    anim.AddClip(close);
    // Sits on the same object as the animator, whose clips use this component's event names.
    card.Owner().AddComponent<StoryContainerEvents>();

    // The controller gets an object of its own outside the card's canvas, so it stays active when
    // the canvas is hidden below.
    auto& story = scene.CreateObject("StoryController").AddComponent<StoryController>();
    story.container = window;
    story.back = back;
    story.chapterTitle = number;
    story.chapterName = name;
    story.anim = anim;
    root.SetActive(false);
}

// A hand below the card, pressing up at it again and again.
engine::SceneObject& BuildFinger(engine::Scene& scene) {
    engine::SceneObject& finger = scene.CreateObject("TutorialFinger");
    // The hand is a child so that the clip can move it relative to the finger object, which is
    // then free to be placed at any target.
    engine::SceneObject& hand = finger.CreateChild("Hand");
    hand.localPosition = {0.35f, -1.0f, 0};
    auto& sprite = hand.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = "Sprites/UI/finger.svg";
    sprite.size = {1.3f, 1.3f};
    sprite.sortingOrder = 900;
    auto& anim = finger.AddComponent<engine::Animator>();
    auto tap = std::make_shared<engine::AnimationClip>();
    tap->name = "tap";
    tap->length = TutorialFlowManager::kTapSeconds;
    tap->wrap = engine::WrapMode::Loop;
    const float t = TutorialFlowManager::kTapSeconds;
    // The hand rises from -1.0 to -0.55 at 45% of the tap, eases back to -0.6 at 60% and returns
    // to -1.0. The first and last keys are equal, so the loop restarts without a jump; the two
    // scale tracks follow the same rule, with 0.88 at the moment of the press.
    tap->tracks.push_back({"Hand", engine::AnimProperty::PositionY,
                           engine::AnimationCurve({{0, -1.0f, 0, 0},
                                                   {t * 0.45f, -0.55f, 0, 0},
                                                   {t * 0.6f, -0.6f, 0, 0},
                                                   {t, -1.0f, 0, 0}})});
    tap->tracks.push_back(
        {"Hand", engine::AnimProperty::ScaleX,
         engine::AnimationCurve({{0, 1, 0, 0}, {t * 0.45f, 0.88f, 0, 0}, {t, 1, 0, 0}})});
    tap->tracks.push_back(
        {"Hand", engine::AnimProperty::ScaleY,
         engine::AnimationCurve({{0, 1, 0, 0}, {t * 0.45f, 0.88f, 0, 0}, {t, 1, 0, 0}})});
    anim.AddClip(tap);
    finger.SetActive(false);
    return finger;
}

void BuildPassPanel(engine::Scene& scene) {
    ui::WindowFrame frame = ui::MakeWindowFrame(scene, "TutorialPassPanel", {940, 1000});
    auto& panel = frame.root.AddComponent<TutorialPassPanel>();
    panel.pausesGame = true;
    panel.closeOnBack = false;
    engine::SceneObject& body = frame.panel.Owner();
    auto& title = ui::CatalogueLabel(ui::Element(body, "Title", {0.5f, 1}, {0, -80}, {840, 120}),
                                     "tutorial_passed", 70, ui::kGold);
    title.outline = ui::kShadow;
    title.settings.wrap = false;
    // Each string is both the catalogue key of the caption and the object's name. Their order
    // fixes what each statsTexts entry means: monsters, chests, traps, piles.
    static constexpr const char* kRows[4] = {"win_monsters", "win_chests", "win_traps",
                                             "win_piles"};
    for (int i = 0; i < 4; ++i) {
        // The rows start at -230, -315, -400 and -485. The last ends 575 below the top of the
        // 1000-high panel, 85 above the upper edge of the next-level button.
        const float y = -230.0f - 85.0f * static_cast<float>(i);
        ui::CatalogueLabel(ui::Element(body, kRows[i], {0.5f, 1}, {-110, y}, {520, 90}), kRows[i],
                           48, ui::kInk)
            .settings.alignment = engine::TextAnchor::MiddleLeft;
        panel.statsTexts[i] = ui::Label(
            ui::Element(body, std::string(kRows[i]) + "_count", {0.5f, 1}, {250, y}, {160, 90}),
            "0", 52, ui::kInk);
    }
    auto& next =
        ui::SkinButton(body, "BtnNextLevel", {0.5f, 0}, {0, 200}, {560, 140}, "btn_next_level");
    next.onClick.Subscribe([&panel] { panel.OnBtnNextLevel(); });
    panel.btnNextLevel = next;
    ui::RoundButton(body, "BtnHome", {0.5f, 0}, {-150, 40}, 150, "Sprites/UI/icon_home.svg",
                    [&panel] { panel.OnBtnHome(); });
    ui::RoundButton(body, "BtnReplay", {0.5f, 0}, {150, 40}, 150, "Sprites/UI/icon_replay.svg",
                    [&panel] { panel.OnBtnReplay(); });
}

}  // namespace

void BuildTutorial(engine::Scene& scene) {
    BuildTitleCard(scene);

    // The first chapter is told over a dark board, before anything is dealt.
    engine::SceneObject& intro = ui::Canvas(scene, "TutorialIntroBack", 40);
    ui::Picture(ui::Fill(intro, "Shade"), "", {0.04f, 0.03f, 0.02f, 0.94f});

    auto& guide = scene.CreateObject("TutorialFlow").AddComponent<TutorialFlowManager>();
    guide.fingerAnimContainer = BuildFinger(scene);
    guide.introBack = intro;
    // The backdrop waits hidden until the guide turns it on through introBack.
    intro.SetActive(false);
    // The guide's spell step goes through the floor's spell panel.
    guide.addSpellToPanel = [](const std::string& name) -> engine::SceneObject* {
        SpellHelper* spells = SpellHelper::Instance();
        if (!spells) {
            return nullptr;
        }
        spells->AddSpellToPanel(name);
        // Finds the new button by its spell's name, skipping buttons that hold no spell. The
        // result is null if there is no panel or no button matches, so the guide has to handle a
        // missing target.
        for (SpellItem* button : spells->Buttons()) {
            if (button->SpellData() && button->SpellData()->SpellName() == name) {
                return &button->Owner();
            }
        }
        return nullptr;
    };
    // The tutorial hands out the fireball as the sword skeleton's loot: until it is passed the
    // player is not given the first spell for nothing, or the kill would find it owned and drop
    // nothing.
    SpellManager::IsTutorialPlaying = [] {
        // Asked as the floor's objects start, before the manager has dealt its tutorial.
        const LevelManager* level = LevelManager::Instance();
        // A dungeon of -1 counts as the tutorial even while isTutorial is still false. With
        // dungeon 0 and the flag unset the answer is false, as it is when there is no level
        // manager.
        return level && (level->isTutorial || level->currentDungeon == -1);
    };
    // This callback and the next are static and can outlive the scene, so they capture nothing and
    // do nothing when no tutorial manager exists.
    SpellHelper::OnFireballSelected = [] {
        if (TutorialFlowManager* tutorial = TutorialFlowManager::Instance()) {
            tutorial->OnFireballSelected();
        }
    };
    TileHandler::OnFireballThrown = [] {
        if (TutorialFlowManager* tutorial = TutorialFlowManager::Instance()) {
            tutorial->OnFireballThrown();
        }
    };

    BuildPassPanel(scene);
}

}  // namespace game
