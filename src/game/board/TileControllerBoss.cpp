// The floor's boss: its staged entrance onto the fifth board position when a turn ends on an
// empty board, and its death sequence.
#include <memory>

#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "engine/services/Services.h"
#include "game/board/TileController.h"
#include "game/board/TileModel.h"
#include "game/board/TurnsController.h"
#include "game/level/EffectManager.h"

namespace game {

namespace {
engine::Tweens& Tw() {
    return engine::World::Current().GetTweens();
}
}  // namespace

// Without a fifth position or a boss model the call returns before the phase changes, so the board
// keeps the phase it had. Otherwise the card grows while it flies in for 1 second and its landing
// starts BossEntrance. By the tween times the board is back in Playing after 1 + 1.5 + 0.3 + 0.3 +
// 1 + 0.2 = 4.3 seconds.
void TileController::SpawnBossTile() {
    if (positions.size() < 5 || !bossModel) {
        engine::Services::Log().Error("The boss needs a fifth board position");
        return;
    }
    const engine::Vec2 p = positions[4];
    // Nothing takes a tap from here until the boss is usable.
    phase = BoardPhase::BossEntrance;
    // The matching false comes from the last step of BossEntrance, 0.8 seconds after the phase has
    // returned to Playing.
    OnShuffelingStarted.Invoke(true);
    Tile& tile = TakeFromPool(tileMoveStartPos);
    tile.Init(bossModel, this, p, true);
    tile.Owner().localScale = {0, 0, 0};
    Tw().Scale(tile.Owner(), engine::Vec3::One(), 1.0f);
    engine::Ref<Tile> boss(tile);
    Tw().Move(tile.Owner(), {p.x, p.y, 0}, 1.0f).OnComplete([this, boss] {
        if (boss) {
            BossEntrance(boss);
        }
    });
    // The boss joins the list before it lands, so GetSpawnedTilesCount and IsOnBoard already
    // include it during the flight.
    spawnedTiles.emplace_back(tile);
    ErasePosition(emptyPositions, p);
    // The boss is part of the deck's count, so its deal takes one off before the count is updated.
    --cardsInDeckAmount;
    UpdateCardsInDeckAmount(0);
}

// A chain of tweens, each started by the completion of the one before: swell, close edge-on, show
// the face, widen, hold, settle. Every step tests the Ref again, because the card may have gone
// while the tween ran.
void TileController::BossEntrance(engine::Ref<Tile> boss) {
    engine::SceneObject& o = boss->Owner();
    Tw().Scale(o, {2.5f, 2.5f, 2.5f}, 1.5f)
        .SetEase(engine::Ease::OutCubic)
        .OnComplete([this, boss] {
            if (!boss) {
                return;
            }
            engine::SceneObject& o1 = boss->Owner();
            // The turn is faked by scale: the width closes to 0 while the height keeps its current
            // value.
            Tw().Scale(o1, {0, o1.localScale.y, 0}, 0.3f).OnComplete([this, boss] {
                if (!boss) {
                    return;
                }
                engine::SceneObject& o2 = boss->Owner();
                // The face is swapped while the card has no width, so the change itself is not
                // seen.
                boss->isOpen = true;
                boss->OnTileTurned();
                Tw().Scale(o2, {2.5f, o2.localScale.y, 0}, 0.3f).OnComplete([this, boss] {
                    if (!boss) {
                        return;
                    }
                    // Width and height are already 2.5 here, so only the depth grows back from 0
                    // and the face stays at full size for a second.
                    Tw().Scale(boss->Owner(), {2.5f, 2.5f, 2.5f}, 1.0f).OnComplete([this, boss] {
                        if (!boss) {
                            return;
                        }
                        Tw().Scale(boss->Owner(), {1.2f, 1.2f, 1.2f}, 0.2f)
                            .SetEase(engine::Ease::InQuad)
                            .OnComplete([this, boss] {
                                if (!boss) {
                                    return;
                                }
                                phase = BoardPhase::Playing;
                                if (turnsController) {
                                    // The boss lies alone on the board, so a turn can hold no more
                                    // than one opening and one application.
                                    turnsController->maxOpenedCardsPerTurn = 1;
                                    turnsController->maxAppliedCardsPerTurn = 1;
                                }
                                if (auto* fx = EffectManager::Instance()) {
                                    fx->ShowFlash(boss->Owner().WorldPosition(),
                                                  engine::Color::FromHex(0xB02020), 3.0f);
                                }
                                // The scale is already 1.2, so this tween moves nothing and serves
                                // as a 0.8 second delay.
                                Tw().Scale(boss->Owner(), {1.2f, 1.2f, 1.2f}, 0.8f)
                                    .OnComplete([boss] {
                                        // Raised before the card is tested, so listeners get the
                                        // end of the entrance even if the boss has gone by now.
                                        OnShuffelingStarted.Invoke(false);
                                        if (boss) {
                                            if (auto* fx = EffectManager::Instance()) {
                                                fx->ShowFloating(boss->Owner().WorldPosition(), "💀",
                                                                 engine::Color::White(), 1.2f);
                                            }
                                            boss->ShowSpeech(SpeechCase::CardOpen,
                                                             TileType::Monster, true);
                                            // The boss was not opened by a tap, so its opening is
                                            // announced here; it is not entered in openedTiles.
                                            OnTileOpened.Invoke(*boss);
                                        }
                                    });
                            });
                    });
                });
            });
        });
}

// Clearing bossModel makes a later SpawnBossTile return at its guard, and the phase refuses taps
// during the sequence. The call returns at once; the card leaves after 3 + 0.5 + 0.7 = 4.2 seconds
// of tweens.
void TileController::BossDeath(Tile& bossTile) {
    bossModel = nullptr;
    phase = BoardPhase::BossDeath;
    if (auto* m = dynamic_cast<MonsterModel*>(bossTile.GetTileModel())) {
        // A killing blow does not write the model's health, so it is set to 0 here for UpdateUI to
        // show.
        m->health = 0;
    }
    bossTile.UpdateUI();
    if (auto* fx = EffectManager::Instance()) {
        fx->ShowBossDeathGlow(bossTile.Owner().WorldPosition());
    }
    engine::Ref<Tile> boss(bossTile);
    StartRoutine(ObjectShake(engine::Ref<engine::SceneObject>(bossTile.EffectsRoot()), 3.0f, 0.2f));
    Tw().Scale(bossTile.Owner(), {1.5f, 1.5f, 1.5f}, 3.0f).OnComplete([this, boss] {
        if (!boss) {
            return;
        }
        if (auto* fx = EffectManager::Instance()) {
            fx->ShowFlash(boss->Owner().WorldPosition(), engine::Color::FromHex(0xFF7030), 4.0f);
            fx->Burst(boss->Owner().WorldPosition(), "Sprites/UI/fx_flame.svg",
                      engine::Color::White(), 30, 6.0f, -4.0f);
        }
        Tw().Scale(boss->Owner(), {0, 0, 0}, 0.5f)
            .SetEase(engine::Ease::InCubic)
            .OnComplete([this, boss] {
                if (!boss) {
                    return;
                }
                // From 0 to 0 nothing moves: this is a 0.7 second pause between the card's
                // vanishing and its removal.
                Tw().Scale(boss->Owner(), {0, 0, 0}, 0.7f).OnComplete([this, boss] {
                    if (boss) {
                        RemoveTile(*boss, true);
                    }
                });
            });
    });
}

// Shakes the card's effects object around its own place (the card itself stays on its position), so
// the shake reads the same wherever the boss position is on the board.
engine::Routine TileController::ObjectShake(engine::Ref<engine::SceneObject> obj, float duration,
                                            float magnitude) {
    if (!obj) {
        co_return;
    }
    const engine::Vec3 start = obj->localPosition;
    float elapsed = 0;
    while (elapsed < duration) {
        if (!obj) {
            co_return;
        }
        const float u = LooksRandom().Range(-1.0f, 1.0f);
        const float v = LooksRandom().Range(-1.0f, 1.0f);
        // Each offset is taken from the starting place, so offsets do not add up. With a magnitude
        // of 0.2 the object strays at most 0.1 either way on each axis.
        obj->localPosition = {start.x + u * magnitude * 0.5f, start.y + v * magnitude * 0.5f,
                              start.z};
        co_await engine::NextFrame();
        elapsed += engine::World::Current().GetClock().DeltaTime();
        // For the boss's 3 seconds the glow is stopped from 1.5 seconds on; the call repeats each
        // frame until the shake ends.
        if (elapsed >= duration * 0.5f) {
            if (auto* fx = EffectManager::Instance()) {
                fx->StopBossDeathGlow();
            }
        }
    }
    if (obj) {
        // Without this the object would keep the last random offset.
        obj->localPosition = start;
    }
}

}  // namespace game
