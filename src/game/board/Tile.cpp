/*
 * Drives one card view from set-up until it is reused or destroyed. Init binds the model and the
 * controller, which the later steps read. A tap enters at OnPress, which marks the card as opening
 * and starts FlipTile; halfway through, OnTileTurned shows the parts that match isOpen, and at the
 * end OnTileFlipFinish reports the card to the controller. A later tap on the open card hands it
 * to ApplyTile. ResetValues clears the state so that the same object can serve another model.
 */
#include "game/board/Tile.h"

#include <vector>

#include "engine/core/World.h"
#include "engine/ui/NumberFormat.h"
#include "game/board/CardData.h"
#include "game/board/RandomSource.h"
#include "game/board/TileController.h"
#include "game/board/TileModel.h"
#include "game/board/TurnsController.h"
#include "game/level/EffectManager.h"
#include "game/level/PlayerController.h"
#include "game/level/TutorialFlowManager.h"
#include "game/localization/LanguageHelper.h"

namespace game {

// The model and its data must not be null. SetBoss runs before OnTileTurned because the banner is
// shown from isBoss. Without `flip` no part is switched on or off here, so the caller sets isOpen
// and calls OnTileTurned itself.
void Tile::Init(TileModel* model, TileController* controller, engine::Vec2 gridPos, bool flip) {
    tileModel = model;
    tileController = controller;
    connectedGridPos = gridPos;
    const TileData& data = *model->TileData();
    if (sprite) {
        sprite->sprite = data.ObjectSprite();
    }
    if (foreground) {
        foreground->sprite = data.ForegroundImg();
    }
    if (outlineContainer) {
        // Colour bytes become fractions: 255 gives 1.0 and 51 gives 0.2.
        const Color32 c = data.OutlineColor();
        for (const auto& child : outlineContainer->Children()) {
            if (auto* r = child->GetComponent<engine::SpriteRenderer>()) {
                r->color = {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
            }
        }
    }
    SetBoss();
    // A flip cut short can leave a reused card's body narrowed, so its full width is restored.
    if (body) {
        body->localScale = engine::Vec3::One();
    }
    if (flip) {
        isOpen = false;
        OnTileTurned();
    }
    if (objectName) {
        objectName->SetText(data.Name);
    }
}

// Chance and lines come from the data class that goes with `tileType`. If the card's data is of
// another class, `speech` stays null and nothing is said.
void Tile::ShowSpeech(SpeechCase speechCase, TileType tileType, bool boss) {
    float chance = 0;
    const MonsterSpeech* speech = nullptr;
    const TileData* data = tileModel ? tileModel->TileData() : nullptr;
    if (tileType == TileType::QuestMonster) {
        if (const auto* q = dynamic_cast<const QuestMonsterData*>(data)) {
            chance = 0.6f;
            speech = &q->MonsterSpeech();
        }
    } else if (tileType == TileType::NPC) {
        if (const auto* n = dynamic_cast<const NPCdata*>(data)) {
            chance = 0.7f;
            speech = &n->MonsterSpeech();
        }
    } else if (tileType == TileType::Monster) {
        if (const auto* m = dynamic_cast<const MonsterData*>(data)) {
            // Value() never exceeds 1, so 1.1 makes a boss's opening line certain if it has one;
            // its other lines pass 70% of the time, an ordinary monster's 35%.
            chance = boss ? (speechCase == SpeechCase::CardOpen ? 1.1f : 0.7f) : 0.35f;
            speech = &m->MonsterSpeech();
        }
    }
    if (!speech || !(GameRandom().Value() < chance)) {
        return;
    }
    const std::string* line = GetSpeechTextValue(*speech, speechCase);
    if (line && speechContainer) {
        speechContainer->Say(*line);
    }
}

// Returns null for a case without lines. Otherwise the pointer leads into `speech` and is valid
// only as long as that data is.
const std::string* Tile::GetSpeechTextValue(const MonsterSpeech& speech, SpeechCase speechCase) {
    const SpeechLines* lines = speechCase == SpeechCase::TakeDamage   ? &speech.take_damage
                               : speechCase == SpeechCase::SpellApply ? &speech.spell_apply
                               : speechCase == SpeechCase::CardOpen   ? &speech.card_open
                                                                      : nullptr;
    if (!lines || lines->empty()) {
        return nullptr;
    }
    // The upper bound is exclusive: three lines give index 0, 1 or 2.
    return &(*lines)[static_cast<size_t>(GameRandom().Range(0, static_cast<int>(lines->size())))];
}

void Tile::HideSpeech() {
    if (speechContainer) {
        speechContainer->OnPress();
    }
}

void Tile::ResetValues() {
    HideSpeech();
    interactable = false;
    isOpen = false;
    isOpening = false;
    isBoss = false;
    tutorialBlock = false;
    flipping = false;
    // Drawing orders survive the return to the pool, so a raised card is lowered here; otherwise
    // it would start its next use 100 too high.
    if (isMovedToForeground) {
        MoveUItoForeground(-1);
    }
    isMovedToForeground = false;
    // A pooled card stays alive, so a Ref held by an old tween would still test true. Cancelling
    // keeps an unfinished flip or move from acting on the card's next use.
    engine::World::Current().GetTweens().Cancel(Owner());
    if (body) {
        engine::World::Current().GetTweens().Cancel(*body);
    }
}

void Tile::UpdateUI() {
    if (healthBox) {
        SetHealthBox(*healthBox);
    }
    if (attackBox) {
        SetAttackBox(*attackBox);
    }
}

void Tile::SetBox(engine::SceneObject& box, float value, bool showZero) {
    box.SetActive(true);
    if (value == 0 && !showZero) {
        box.SetActive(false);
        return;
    }
    for (const auto& child : box.Children()) {
        if (auto* text = child->GetComponent<engine::WorldText>()) {
            text->SetText(engine::FormatNumber(value));
        }
    }
}

// A drinkable shows the amount from its data, a monster or quest monster the current health held
// in its model. Other kinds leave the value at 0, which hides the box.
void Tile::SetHealthBox(engine::SceneObject& box) {
    const TileData* data = tileModel->TileData();
    if (data->TileType() == TileType::Chest || data->TileType() == TileType::Coin) {
        box.SetActive(false);
        return;
    }
    float v = 0;
    if (const auto* drink = dynamic_cast<const DrinkableObjectData*>(data)) {
        v = drink->InvolvedHealth();
    } else if (const auto* m = dynamic_cast<const MonsterModel*>(tileModel);
               m && dynamic_cast<const MonsterData*>(data)) {
        v = m->health;
    } else if (const auto* q = dynamic_cast<const QuestMonsterModel*>(tileModel)) {
        v = q->health;
    }
    // A boss keeps its box even at zero health; on other cards a zero hides it.
    SetBox(box, v, isBoss);
}

// Chooses its source as SetHealthBox does, but a zero hides the box for bosses too.
void Tile::SetAttackBox(engine::SceneObject& box) {
    const TileData* data = tileModel->TileData();
    if (data->TileType() == TileType::Chest || data->TileType() == TileType::Coin) {
        box.SetActive(false);
        return;
    }
    float v = 0;
    if (const auto* drink = dynamic_cast<const DrinkableObjectData*>(data)) {
        v = drink->DamagePerTurn();
    } else if (const auto* m = dynamic_cast<const MonsterModel*>(tileModel)) {
        v = m->attack;
    } else if (const auto* q = dynamic_cast<const QuestMonsterModel*>(tileModel)) {
        v = q->attack;
    }
    SetBox(box, v, false);
}

void Tile::SetBoss() {
    if (const auto* m = dynamic_cast<const MonsterData*>(tileModel->TileData())) {
        isBoss = m->IsBoss();
    }
}

// The shift is relative, so the parts keep their order among themselves: 2 and 5 become 102 and
// 105. The flag does not count raises, and ResetValues undoes just one, so a second raise needs
// its own lowering.
void Tile::MoveUItoForeground(int ground) {
    if (ground == 1) {
        isMovedToForeground = true;
    }
    std::vector<engine::SpriteRenderer*> sprites;
    Owner().GetComponentsInChildren(sprites, true);
    for (auto* s : sprites) {
        s->sortingOrder += ground * kForegroundStep;
    }
    std::vector<engine::WorldText*> texts;
    Owner().GetComponentsInChildren(texts, true);
    for (auto* t : texts) {
        t->sortingOrder += ground * kForegroundStep;
    }
}

// Brings the parts in line with isOpen, which must be set beforehand. An open card also needs its
// model, since UpdateUI reads the numbers from it.
void Tile::OnTileTurned() {
    if (objectName) {
        objectName->Owner().SetActive(isOpen);
    }
    if (foreground) {
        foreground->Owner().SetActive(isOpen);
    }
    if (outlineContainer) {
        outlineContainer->SetActive(isOpen);
    }
    if (bossPanel) {
        bossPanel->SetActive(isOpen && isBoss);
    }
    if (background) {
        background->Owner().SetActive(!isOpen);
    }
    if (sprite) {
        sprite->SetEnabled(isOpen);
    }
    if (isOpen) {
        UpdateUI();
    } else {
        if (healthBox) {
            healthBox->SetActive(false);
        }
        if (attackBox) {
            attackBox->SetActive(false);
        }
    }
}

// isOpen changes at once, while the old face stays visible for the first 0.15 s and the whole flip
// takes 0.3 s. Code that needs a finished opening must check isOpening too.
void Tile::FlipTile(bool open) {
    isOpen = open;
    if (!body) {
        OnTileTurned();
        OnTileFlipFinish();
        return;
    }
    // The flip narrows the card to its edge, switches the face, and widens it again.
    flipping = true;
    // The callbacks hold a Ref because the card can be destroyed in mid-flip; each checks it
    // before touching the card.
    engine::Ref<Tile> self(this);
    engine::World::Current()
        .GetTweens()
        .Scale(*body, {0, 1, 1}, kHalfFlip)
        .SetEase(engine::Ease::InQuad)
        .OnComplete([self] {
            if (!self || !self->body) {
                return;
            }
            self->OnTileTurned();
            engine::World::Current()
                .GetTweens()
                .Scale(*self->body, engine::Vec3::One(), kHalfFlip)
                .SetEase(engine::Ease::OutQuad)
                .OnComplete([self] {
                    if (self) {
                        self->flipping = false;
                        self->OnTileFlipFinish();
                    }
                });
        });
}

void Tile::OnTileFlipFinish() {
    // Only a flip begun by a tap has both flags set, so turning a card by other means does not
    // count as an opening.
    if (!interactable || !isOpening) {
        return;
    }
    // Cleared before the controller is told, so that the merge check and the listeners already see
    // this card as fully open.
    isOpening = false;
    tileController->OnTileOpen(*this);
    const TileType kind = tileModel->TileData()->TileType();
    ShowSpeech(SpeechCase::CardOpen, kind, false);
    if (auto* hero = PlayerController::Instance()) {
        hero->ShowSpeech(SpeechCase::CardOpen, SpellApplySpeechCase::None, kind);
    }
}

void Tile::MoveTileToDeck(engine::Vec2 deckPos) {
    interactable = false;
    engine::Tweens& tweens = engine::World::Current().GetTweens();
    tweens.Scale(Owner(), {0, 0, 0}, 1.0f);
    engine::Ref<engine::SceneObject> card(Owner());
    // The move ends at 0.5 s and destroys the card while the one-second shrink is still running,
    // so it never reaches zero size.
    tweens.Move(Owner(), {deckPos.x, deckPos.y, 0}, 0.5f)
        .SetEase(engine::Ease::InQuad)
        .OnComplete([card] {
            if (card) {
                card->Destroy();
            }
        });
}

void Tile::OnPress() {
    if (!tileController || !tileModel) {
        return;
    }
    if (tutorialBlock) {
        // The guide shows where to tap instead.
        auto* guide = TutorialFlowManager::Instance();
        if (!guide || !guide->PulseFinger()) {
            AnswerRefusedTap(false);
        }
        return;
    }
    // While opening is barred, a card already made interactable may still go on to be applied. A
    // closed card shakes only when the turn's openings are used up; other refusals here are
    // silent.
    if (!tileController->allowOpenTiles && !interactable) {
        const TurnsController* turns = tileController->GetTurnsController();
        if (!isOpen && turns && turns->openedTiles >= turns->maxOpenedCardsPerTurn) {
            AnswerRefusedTap(false);  // a card past the turn's openings
        }
        return;
    }
    if (isOpen) {
        if (interactable && !isOpening) {
            tileController->ApplyTile(*this);
        } else if (!interactable && !isBoss) {
            AnswerRefusedTap(true);  // waits for the turn's other opening
        }
        return;
    }
    if (tileController->allowOpenTiles) {
        // Both flags must be set before FlipTile: without a body the flip finishes inside that
        // call, and OnTileFlipFinish would ignore the card. The opening is counted now, not at the
        // flip's end, so quick taps cannot exceed the turn's limit.
        isOpening = true;
        tileController->GetTurnsController()->OnTileOpened();
        interactable = true;
        FlipTile(true);
    }
}

void Tile::AnswerRefusedTap(bool openMore) {
    auto* fx = EffectManager::Instance();
    if (!fx) {
        return;
    }
    fx->Shake(body ? *body : Owner());
    if (openMore && LanguageHelper::Instance()) {
        fx->ShowMessage(LanguageHelper::Instance()->flMessages.card_open_more);
    }
}

}  // namespace game
