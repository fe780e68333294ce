// The game scene's small effects: floating numbers and messages over the board, the punch of a
// hit, the flight of a fireball, the glow of a heal and the boss's death glow.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

namespace game {

class EffectManager : public engine::Component {
public:
    static EffectManager* Instance() { return instance; }

    // A number or a short text that rises and fades at a world point.
    void ShowFloating(engine::Vec3 worldPos, const std::string& text, engine::Color color,
                      float size = 0.55f);
    // A message in the middle of the screen (floating messages of the catalogue).
    void ShowMessage(const std::string& text);
    // A quick squash of an object: the hit of a blow.
    void Punch(engine::SceneObject& target, float strength = 0.15f);
    // A small sideways wobble: the answer to a tap that cannot act. The object rests unrotated.
    static void Shake(engine::SceneObject& target);
    // A killed card's last moment: its frame and picture at the point shrink, tilt and fade,
    // in real seconds, so it plays out while a window that the kill opened waits to appear.
    void ShowCardDeath(engine::Vec3 worldPos, const std::string& frame, const std::string& face,
                       engine::Vec2 frameSize, engine::Vec2 faceSize);
    static constexpr float kCardDeath = 0.35f;
    // The merge flash at a world point.
    void ShowFlash(engine::Vec3 worldPos, engine::Color color, float scale);
    // A burst of particles at a world point: sparks of a hit, glitter of a merge or a heal.
    void Burst(engine::Vec3 worldPos, const std::string& sprite, engine::Color color, int count,
               float speed = 3.0f, float up = 0.0f);
    // A fireball flies from one world point to another, bursts there and then runs `onArrive`.
    void ThrowFireball(engine::Vec3 from, engine::Vec3 to, std::function<void()> onArrive);
    // The boss's death glow: it stays at the point, breathing, until stopped (a stop with none
    // running does nothing).
    void ShowBossDeathGlow(engine::Vec3 worldPos);
    void StopBossDeathGlow();
    bool BossDeathGlowShown() const { return bossDeathGlow.Get() != nullptr; }
    void ClearEffects();

    // Game seconds a fireball is in the air.
    static constexpr float kFireballFlight = 0.5f;

    engine::Vec3 messagePos{0, 6.4f, 0};

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override;

private:
    engine::SceneObject& Root();
    static inline EffectManager* instance = nullptr;
    engine::Ref<engine::SceneObject> bossDeathGlow;
};

}  // namespace game
