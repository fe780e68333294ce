/*
 * Shows short-lived effects as children of the manager's own object. Floating texts, fireballs and
 * flashes are moved, scaled or faded by the world's tweens and destroyed when one of these
 * completes; the callbacks hold Refs, as an object may be gone by then. Points are written as
 * local positions, so they match world points only while the manager's object stands at the
 * origin, unrotated and unscaled.
 */
#include "game/level/EffectManager.h"

#include <cstdint>

#include "engine/core/World.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "game/board/RandomSource.h"

namespace game {

void EffectManager::OnDestroy() {
    // A newer manager may have taken the place in Awake before this one goes, and its pointer must
    // stay.
    if (instance == this) {
        instance = nullptr;
    }
}

engine::SceneObject& EffectManager::Root() {
    return Owner();
}

void EffectManager::ShowFloating(engine::Vec3 worldPos, const std::string& text,
                                 engine::Color color, float size) {
    engine::SceneObject& o = Root().CreateChild("Floating");
    o.localPosition = worldPos;
    auto& label = o.AddComponent<engine::WorldText>();
    label.fontSize = size;
    label.size = {6, size * 1.6f};
    label.color = color;
    label.outline = {0, 0, 0, 0.9f};
    label.sortingOrder = 900;
    label.wrap = false;
    label.SetText("<b>" + text + "</b>");
    engine::Tweens& tweens = engine::World::Current().GetTweens();
    o.localScale = {0.6f, 0.6f, 1};
    tweens.Scale(o, engine::Vec3::One(), 0.2f).SetEase(engine::Ease::OutBack);
    tweens.Move(o, worldPos + engine::Vec3{0, 1.2f, 0}, 1.2f).SetEase(engine::Ease::OutCubic);
    engine::Ref<engine::SceneObject> ref(o);
    // The fade runs from 0.7 to 1.2 seconds and so ends together with the rise. ClearEffects may
    // have removed the text before then, hence the check.
    tweens.Fade(o, 0, 0.5f).SetDelay(0.7f).OnComplete([ref] {
        if (ref) {
            ref->Destroy();
        }
    });
}

void EffectManager::ShowMessage(const std::string& text) {
    ShowFloating(messagePos, text, engine::Color::FromHex(0xF3E6C8), 0.6f);
}

void EffectManager::ThrowFireball(engine::Vec3 from, engine::Vec3 to,
                                  std::function<void()> onArrive) {
    engine::SceneObject& o = Root().CreateChild("Fireball");
    o.localPosition = from;
    auto& fire = o.AddComponent<engine::SpriteRenderer>();
    fire.sprite = "Sprites/Items/fireball.svg";
    fire.size = {1.0f, 1.0f};
    fire.sortingOrder = 880;
    o.localScale = {0.5f, 0.5f, 1};
    engine::Tweens& tweens = engine::World::Current().GetTweens();
    tweens.Scale(o, {1.3f, 1.3f, 1}, kFireballFlight).SetEase(engine::Ease::OutCubic);
    engine::Ref<engine::SceneObject> ref(o);
    engine::Ref<EffectManager> self(*this);
    // The fire lands when the flight ends; the burst and the effect come together.
    tweens.Move(o, to, kFireballFlight)
        .SetEase(engine::Ease::InCubic)
        .OnComplete([ref, self, to, onArrive = std::move(onArrive)] {
            if (ref) {
                ref->Destroy();
            }
            if (self) {
                self->Burst(to, "Sprites/UI/fx_flame.svg", engine::Color::White(), 10, 4.0f);
            }
            // Comes last and does not depend on the manager: the burst needs a living one, the
            // effect does not.
            if (onArrive) {
                onArrive();
            }
        });
}

void EffectManager::Punch(engine::SceneObject& target, float strength) {
    engine::Tweens& tweens = engine::World::Current().GetTweens();
    // The scale at the call is the one returned to, so the target should be at rest. At scale 1
    // and strength 0.15 it shrinks to 0.85 in 0.08 seconds, then springs back over 0.12, passing 1
    // a little before it settles.
    const engine::Vec3 base = target.localScale;
    engine::Ref<engine::SceneObject> ref(target);
    tweens.Scale(target, base * (1 - strength), 0.08f).OnComplete([ref, base] {
        if (ref) {
            engine::World::Current()
                .GetTweens()
                .Scale(*ref, base, 0.12f)
                .SetEase(engine::Ease::OutBack);
        }
    });
}

void EffectManager::ShowFlash(engine::Vec3 worldPos, engine::Color color, float scale) {
    engine::SceneObject& o = Root().CreateChild("Flash");
    o.localPosition = worldPos;
    auto& glow = o.AddComponent<engine::SpriteRenderer>();
    glow.sprite = "Sprites/Cards/outline.svg";
    glow.size = {2.4f, 3.2f};
    glow.color = color;
    glow.sortingOrder = 850;
    o.localScale = {0.3f, 0.3f, 1};
    engine::Tweens& tweens = engine::World::Current().GetTweens();
    tweens.Scale(o, {scale, scale, 1}, 0.5f).SetEase(engine::Ease::OutCubic);
    engine::Ref<engine::SceneObject> ref(o);
    // The fade begins while the glow still grows: growth ends at 0.5 seconds, the fade at 0.7.
    tweens.Fade(o, 0, 0.5f).SetDelay(0.2f).OnComplete([ref] {
        if (ref) {
            ref->Destroy();
        }
    });
}

void EffectManager::Burst(engine::Vec3 worldPos, const std::string& sprite, engine::Color color,
                          int count, float speed, float up) {
    engine::SceneObject& o = Root().CreateChild("Burst");
    o.localPosition = worldPos;
    auto& p = o.AddComponent<engine::ParticleEmitter>();
    p.sprite = sprite;
    p.count = count;
    // Speeds spread from half the given one up to all of it, so 4 gives 2 to 4.
    p.speed = {speed * 0.5f, speed};
    p.lifetime = {0.4f, 0.8f};
    p.gravity = {0, up};
    p.startSize = 0.35f;
    p.endSize = 0.05f;
    p.startColor = color;
    p.endColor = color.WithAlpha(0);
    p.rotationSpeed = {-180, 180};
    p.sortingOrder = 880;
    // Drawn from the game's one random source, so a seeded run looks the same every time.
    p.seed = static_cast<std::uint32_t>(GameRandom().Range(1, 1 << 30));
}

// Removes whatever hangs under the manager's object, so nothing lasting should be parented there.
void EffectManager::ClearEffects() {
    for (const auto& child : Root().Children()) {
        child->Destroy();
    }
}

}  // namespace game
