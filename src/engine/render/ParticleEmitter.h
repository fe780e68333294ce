// One-shot particle effects (merge sparks, hits, heals): a burst at once or spread over a
// short time, each particle with its own lifetime, speed in a cone, gravity, size, colour and
// spin. Simulated in game time in the emitter's own space; drawn in the world, or inside the
// canvas it is placed under. When the last particle dies the effect's object removes itself
// unless told to stay.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Affine2.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UiFrame.h"

namespace engine {

class ParticleEmitter : public Component {
public:
    struct Particle {
        Vec2 position;  // emitter space: world units, or canvas units under a canvas; y up
        Vec2 velocity;
        float age = 0;
        float lifetime = 1;
        float rotation = 0;  // degrees, anticlockwise
        float spin = 0;      // degrees per second
    };

    std::string sprite;
    int count = 20;
    float duration = 0;  // 0: all at once; otherwise spread evenly over this many seconds
    Vec2 lifetime{0.5f, 1.0f};
    Vec2 speed{1, 2};
    float direction = 90;  // degrees anticlockwise from +x: 90 is up
    float spread = 360;    // full cone angle, degrees
    Vec2 gravity{0, 0};
    float startSize = 0.2f;
    float endSize = 0;
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0);
    Vec2 rotationSpeed{0, 0};
    int sortingLayer = 0;
    int sortingOrder = 0;
    bool playOnAwake = true;
    bool destroyWhenDone = true;
    uint32_t seed = 0;  // 0: a seed of its own

    void Play();
    // No new particles; those alive finish.
    void Stop();
    // Removes every particle at once.
    void Clear();
    bool IsEmitting() const { return emitting_; }
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    const std::vector<Particle>& Particles() const { return particles_; }

    // Advances by `dt` seconds (Update does this with the game's frame time).
    void Simulate(float dt);

    void DrawWorld(const Affine2& worldToCanvas, DrawList& out) const;
    void DrawUi(const UiFrame& frame, Color multiply, DrawList& out) const;

protected:
    void Awake() override;
    void Update() override;

private:
    void Emit(int n);
    float Random01();
    float Range(Vec2 r) { return r.x + (r.y - r.x) * Random01(); }
    void DrawParticles(const Affine2& toCanvas, Color multiply, DrawList& out) const;

    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool played_ = false;
    int emitted_ = 0;
    float elapsed_ = 0;
    uint32_t state_ = 0;
};

}  // namespace engine
