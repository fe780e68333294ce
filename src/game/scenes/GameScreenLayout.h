// Lays the game screen out by the shape of the screen: the top bar under the safe area's top
// edge, the hero's panel on its bottom edge, the spell buttons on their own row just above the
// hero, and the board as large as fits between them. Runs again whenever the screen changes.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"

namespace game {

class TileController;
class MergeHelper;

class GameScreenLayout : public engine::Component {
public:
    // Heights in world units (100 canvas pixels each) of the fixed parts.
    static constexpr float kTopBarHeight = 2.1f;
    static constexpr float kHeroPanelHeight = 3.6f;
    static constexpr float kSpellRowHeight = 1.3f;
    // The board's own scale where there is room for it.
    static constexpr float kBoardScale = 2.0f;
    // Half the board's extent in board units: the outer cards' centres plus half a card.
    static constexpr engine::Vec2 kBoardHalfExtent{2.14f, 3.156f};

    engine::Ref<engine::SceneObject> topBar;
    engine::Ref<engine::SpriteRenderer> topBarPicture;
    engine::Ref<engine::SceneObject> hero;
    engine::Ref<engine::SpriteRenderer> heroPanelPicture;
    engine::Ref<engine::SceneObject> board;
    engine::Ref<engine::SceneObject> deck;
    engine::Ref<engine::SpriteRenderer> backdrop;
    engine::Ref<engine::RectTransform> spellsPanel;
    engine::Ref<TileController> tileController;
    engine::Ref<MergeHelper> mergeHelper;

    // Lays out for the screen as it is now.
    void Apply();

protected:
    void Start() override { Apply(); }
    void Update() override;

private:
    struct Shape {
        float width = 0, height = 0, view = 0;
        engine::Rect safe;
        bool operator==(const Shape&) const = default;
    };
    static Shape Current();
    Shape laidOutFor;
};

}  // namespace game
