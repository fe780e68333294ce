#include "game/scenes/GameScreenLayout.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/board/MergeHelper.h"
#include "game/board/TileController.h"

namespace game {

namespace {

// Where the deck sits in the hero's panel, from the panel's centre, in world units.
constexpr engine::Vec2 kDeckInPanel{4.4f, -0.35f};
constexpr float kDeckScale = 1.24f;
// What the board keeps free around its cards.
constexpr float kBoardMargin = 0.15f;
// From the column's left edge to the first spell button.
constexpr float kSpellRowInset = 0.35f;

}  // namespace

GameScreenLayout::Shape GameScreenLayout::Current() {
    const engine::Camera* camera = engine::Camera::Main();
    return {engine::Screen::Width(), engine::Screen::Height(), camera ? camera->ViewSize() : 0,
            engine::Screen::SafeArea()};
}

void GameScreenLayout::Update() {
    if (!(Current() == laidOutFor)) {
        Apply();
    }
}

void GameScreenLayout::Apply() {
    const Shape shape = Current();
    laidOutFor = shape;
    if (shape.view <= 0) {
        return;
    }
    // The camera looks at the origin; canvas pixels per world unit follow from its view.
    const float halfH = shape.view;
    const float ppu = shape.height / (2 * halfH);
    const float halfW = shape.width / 2 / ppu;
    const float safeTop = halfH - shape.safe.y / ppu;
    const float safeBottom = halfH - (shape.safe.y + shape.safe.h) / ppu;
    const float safeLeft = -halfW + shape.safe.x / ppu;
    const float safeRight = -halfW + (shape.safe.x + shape.safe.w) / ppu;
    const float column = std::min(10.8f, safeRight - safeLeft);
    const float columnX = (safeLeft + safeRight) / 2;

    const float topBarY = safeTop - kTopBarHeight / 2;
    const float heroY = safeBottom + kHeroPanelHeight / 2;
    const float spellsY = safeBottom + kHeroPanelHeight + kSpellRowHeight / 2;
    // The bars' pictures reach across the whole screen, however wide.
    const float across = std::max(10.8f, 2 * halfW + 0.2f);
    if (engine::SceneObject* o = topBar.Get()) {
        o->localPosition = {columnX, topBarY, 0};
    }
    if (engine::SpriteRenderer* s = topBarPicture.Get()) {
        s->size.x = across;
    }
    if (engine::SceneObject* o = hero.Get()) {
        o->localPosition = {columnX, heroY, 0};
    }
    if (engine::SpriteRenderer* s = heroPanelPicture.Get()) {
        s->size.x = across;
    }

    // The board: as large as fits between the bar and the spell row, up to its own scale.
    const float boardTop = safeTop - kTopBarHeight;
    const float boardBottom = safeBottom + kHeroPanelHeight + kSpellRowHeight;
    const float scale =
        std::clamp(std::min((boardTop - boardBottom) / (2 * kBoardHalfExtent.y + 2 * kBoardMargin),
                            column / (2 * kBoardHalfExtent.x + 2 * kBoardMargin)),
                   0.1f, kBoardScale);
    const engine::Vec2 boardAt{columnX, (boardTop + boardBottom) / 2};
    if (engine::SceneObject* o = board.Get()) {
        o->localPosition = {boardAt.x, boardAt.y, 0};
        o->localScale = {scale, scale, 1};
    }
    // The deck stays in the hero's panel at its own size; cards come from and go to it.
    const engine::Vec2 deckLocal{(columnX + kDeckInPanel.x * column / 10.8f - boardAt.x) / scale,
                                 (heroY + kDeckInPanel.y - boardAt.y) / scale};
    if (engine::SceneObject* o = deck.Get()) {
        o->localPosition = {deckLocal.x, deckLocal.y, 0};
        o->localScale = {kDeckScale / scale, kDeckScale / scale, 1};
    }
    if (TileController* c = tileController.Get()) {
        c->tileMoveStartPos = deckLocal;
    }
    if (MergeHelper* m = mergeHelper.Get()) {
        m->mergeTileOut = deckLocal;
    }

    // The backdrop covers the whole view, keeping its shape.
    if (engine::SpriteRenderer* b = backdrop.Get()) {
        const float cover = std::max({1.0f, 2 * halfW / 10.8f, 2 * halfH / 19.2f});
        b->size = {10.8f * cover, 19.2f * cover};
    }

    // The spell buttons start at the column's left; the hero's bubble takes the rest.
    if (engine::RectTransform* panel = spellsPanel.Get()) {
        panel->SetAnchor({0.5f, 1}).SetPivot({0, 0.5f});
        panel->SetPosition(
            {(columnX - column / 2 + kSpellRowInset) * ppu, -(halfH - spellsY) * ppu});
    }
}

}  // namespace game
