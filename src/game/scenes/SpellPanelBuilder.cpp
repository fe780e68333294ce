/*
 * Lays out the strip of spell buttons on the HUD and wires the components that run it. The buttons
 * are not made while the panel is built: the helper receives MakeSpellButton as a template,
 * together with the container to fill. Each button made that way binds its pictures and counter to
 * the fields of its SpellItem, which can then change them without searching the object tree.
 */
#include "game/scenes/SpellPanelBuilder.h"

#include <string>

#include "game/level/EffectManager.h"
#include "game/scenes/UiKit.h"
#include "game/spells/SpellHandler.h"
#include "game/spells/SpellHelper.h"
#include "game/spells/SpellItem.h"

namespace game {

namespace {

constexpr float kButtonSize = 104;
// The step leaves 10 pixels between neighbouring buttons.
constexpr float kButtonStep = 114;

}  // namespace

SpellItem& MakeSpellButton(engine::SceneObject& panel, int index) {
    // Index 0 sits at the panel's left edge and index 2 at x = 228, ending at 332, which is the
    // panel's full width. Larger indexes would run past it.
    auto& root =
        ui::Element(panel, "SpellItem" + std::to_string(index), {0, 0.5f},
                    {static_cast<float>(index) * kButtonStep, 0}, {kButtonSize, kButtonSize});
    auto& item = root.Owner().AddComponent<SpellItem>();

    auto& outline = ui::Element(root.Owner(), "Outline", {0.5f, 0.5f}, {0, 0},
                                {kButtonSize * 1.3f, kButtonSize * 1.3f});
    // Raycasts are off on this and the other overlays, so they let a press through to the frame.
    ui::Picture(outline, "Sprites/UI/spell_outline.svg").raycastTarget = false;
    outline.Owner().SetActive(false);
    item.outline = outline.Owner();

    // The frame takes the presses for the whole button.
    ui::Picture(ui::Fill(root.Owner(), "Frame"), "Sprites/UI/spell_slot.svg");
    auto& icon = ui::Element(root.Owner(), "Icon", {0.5f, 0.5f}, {0, 4},
                             {kButtonSize * 0.56f, kButtonSize * 0.56f});
    item.sprite = ui::Picture(icon, "");
    item.sprite->raycastTarget = false;

    auto& reload = ui::Fill(root.Owner(), "Reload");
    ui::Picture(reload, "Sprites/UI/spell_shade.svg").raycastTarget = false;
    item.reloadImg = reload.Owner();
    auto& ad = ui::Element(root.Owner(), "Advert", {0.5f, 0.5f}, {0, 4},
                           {kButtonSize * 0.5f, kButtonSize * 0.5f});
    ui::Picture(ad, "Sprites/UI/advert.svg").raycastTarget = false;
    item.adImg = ad.Owner();
    ad.Owner().SetActive(false);

    auto& badge = ui::Element(root.Owner(), "Uses", {1, 0}, {6, -6}, {48, 48});
    ui::Picture(badge, "Sprites/UI/spell_count.svg").raycastTarget = false;
    auto& count = ui::Label(ui::Fill(badge.Owner(), "Counter"), "0", 30, ui::kGold);
    count.settings.wrap = false;
    // Raises the floor from the 15 that Label would set for size 30, so that a long count stays
    // readable.
    count.settings.minSize = 18;
    count.raycastTarget = false;
    item.counter = count;
    return item;
}

void BuildSpellPanel(engine::Scene& scene, engine::SceneObject& hudCanvas) {
    auto& panel = ui::Element(hudCanvas, "SpellsPanel", {0, 1}, {22, -44},
                              {kButtonStep * 2 + kButtonSize, kButtonSize});
    engine::SceneObject& logic = scene.CreateObject("Spells");
    auto& helper = logic.AddComponent<SpellHelper>();
    auto& handler = logic.AddComponent<SpellHandler>();
    helper.spellsContainer = panel.Owner();
    helper.spellItemTemplate = MakeSpellButton;
    // The two components point at each other, so both have to exist before either link is set.
    helper.spellHandler = &handler;
    handler.spellHelper = &helper;
}

}  // namespace game
