// One card on the board: shows its back or its face (picture, name, health and attack, boss
// banner), plays the flip, turns the player's taps into opening or applying the card, and
// carries the card's play flags. Cards come from the board's pool and are reused.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "game/board/BoardEnums.h"
#include "game/level/Speech.h"
#include "game/level/SpeechBubble.h"

namespace game {

class TileController;
class TileModel;

class Tile : public engine::Component {
public:
    // Set up for a model; with `flip` the card is made to show its back.
    void Init(TileModel* model, TileController* controller, engine::Vec2 connectedGridPos,
              bool flip);
    // Clears the play flags before the card goes back to the pool.
    void ResetValues();
    void UpdateUI();
    void SetHealthBox(engine::SceneObject& box);
    void SetAttackBox(engine::SceneObject& box);
    void SetBoss();
    bool GetBoss() const { return isBoss; }
    // Raises (+1) or lowers (-1) every part's drawing order, so a card can fly over the board.
    void MoveUItoForeground(int ground);

    // Flip: the face switches when the card is edge-on, the opening completes at the end.
    void FlipTile(bool open);
    void OnTileTurned();
    void OnTileFlipFinish();
    // The card's own bubble: by chance, a line of its speech for the case.
    void ShowSpeech(SpeechCase speechCase, TileType tileType, bool isBoss);
    static const std::string* GetSpeechTextValue(const MonsterSpeech& speech,
                                                 SpeechCase speechCase);
    void HideSpeech();

    // Flies to the deck, shrinking, and is destroyed there (it does not go back to the pool).
    void MoveTileToDeck(engine::Vec2 deckPos);
    // The player tapped the card.
    void OnPress();

    TileModel* GetTileModel() const { return tileModel; }
    bool IsFlipping() const { return flipping; }

    // Parts of the card template.
    engine::Ref<engine::SceneObject> body;  // what the flip narrows and widens
    engine::Ref<engine::SpriteRenderer> background;
    engine::Ref<engine::SpriteRenderer> foreground;
    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Ref<engine::SceneObject> healthBox;  // child 0 picture, child 1 text
    engine::Ref<engine::SceneObject> attackBox;
    engine::Ref<engine::WorldText> objectName;
    engine::Ref<engine::SceneObject> outlineContainer;
    engine::Ref<engine::SceneObject> bossPanel;
    engine::Ref<SpeechBubble> speechContainer;

    TileModel* tileModel = nullptr;
    TileController* tileController = nullptr;
    bool isOpen = false;
    bool isOpening = false;
    bool interactable = false;
    engine::Vec2 connectedGridPos{};
    bool isBoss = false;
    bool isMovedToForeground = false;
    bool tutorialBlock = false;

    // Seconds of each half of the flip.
    static constexpr float kHalfFlip = 0.15f;
    // How far one step of MoveUItoForeground lifts the parts' drawing order.
    static constexpr int kForegroundStep = 100;

private:
    void SetBox(engine::SceneObject& box, float value, bool showZero);
    // A tap that cannot act: the card shakes, and with `openMore` the board asks for the turn's
    // other opening first.
    void AnswerRefusedTap(bool openMore);

    bool flipping = false;
};

}  // namespace game
