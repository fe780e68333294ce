/*
 * Simulates one emitter's particles and turns the live ones into image commands. Play resets the
 * emission counters and either emits the whole burst or leaves it to Simulate, which Update calls
 * with the clock's frame time. DrawWorld and DrawUi differ only in the matrix and colour they hand
 * to DrawParticles, and drawing changes no particle.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Placement.h"
#include "engine/render/WorldTransform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Shared by the emitters whose seed is 0, so that they do not all repeat one pattern.
uint32_t nextSeed = 0x9E3779B9u;
Color LerpColor(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
}  // namespace

void ParticleEmitter::Awake() {
    if (playOnAwake) {
        Play();
    }
}

void ParticleEmitter::Play() {
    // Effects are looks only: they draw from their own generator, never the game's, so that
    // showing an effect cannot change what the game draws next.
    if (state_ == 0) {
        // Zero marks a generator not yet seeded, and xorshift would stay at zero for good, hence
        // the low bit forced on. A later Play finds the state non-zero and carries the sequence on
        // instead of repeating it.
        state_ = seed != 0 ? seed : (nextSeed = nextSeed * 1664525u + 1013904223u) | 1u;
    }
    emitting_ = true;
    played_ = true;
    emitted_ = 0;
    elapsed_ = 0;
    if (duration <= 0) {
        Emit(count);
        emitting_ = false;
    }
}

void ParticleEmitter::Stop() {
    emitting_ = false;
}

void ParticleEmitter::Clear() {
    particles_.clear();
}

float ParticleEmitter::Random01() {
    // xorshift32
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleEmitter::Emit(int n) {
    for (int i = 0; i < n && emitted_ < count; ++i, ++emitted_) {
        Particle p;
        const float angle =
            (direction + (Random01() - 0.5f) * spread) * std::numbers::pi_v<float> / 180;
        const float v = Range(speed);
        p.velocity = {std::cos(angle) * v, std::sin(angle) * v};
        // The floor keeps the division by lifetime in DrawParticles away from zero.
        p.lifetime = std::max(Range(lifetime), 1e-3f);
        p.spin = Range(rotationSpeed);
        particles_.push_back(p);
    }
}

void ParticleEmitter::Simulate(float dt) {
    if (emitting_) {
        elapsed_ += dt;
        const float share = duration > 0 ? std::min(elapsed_ / duration, 1.0f) : 1.0f;
        // Rounding up releases the first particle early in the span; the small deduction stops
        // float noise from adding one. With count 20 and a quarter of the duration gone, 5 - 0.001
        // rounds up to 5, while a hair over 5 would have given 6.
        const int due = static_cast<int>(std::ceil(share * static_cast<float>(count) - 1e-3f));
        Emit(due - emitted_);
        if (emitted_ >= count) {
            emitting_ = false;
        }
    }
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = p.velocity + gravity * dt;
        p.position = p.position + p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleEmitter::Update() {
    if (!World::HasCurrent()) {
        return;
    }
    World& world = World::Current();
    Simulate(world.GetClock().DeltaTime());
    // At time scale 0 nothing moves, so a paused effect does not keep asking for frames.
    if (IsAlive() && world.GetClock().TimeScale() > 0) {
        world.StepWithin(0);
    }
    // Without played_, an emitter waiting for a manual Play would remove its object on the first
    // Update.
    if (played_ && destroyWhenDone && !IsAlive()) {
        Owner().Destroy();
    }
}

void ParticleEmitter::DrawParticles(const Affine2& toCanvas, Color multiply, DrawList& out) const {
    if (sprite.empty()) {
        return;
    }
    for (const Particle& p : particles_) {
        const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        const float s = Lerp(startSize, endSize, t);
        const Color c = LerpColor(startColor, endColor, t) * multiply;
        if (s <= 0 || c.a <= 0) {
            continue;
        }
        // Particle space is y up; its square is written y down about its centre.
        const Affine2 m = toCanvas * Affine2::Translate(p.position) * Affine2::Rotate(p.rotation) *
                          Affine2::Scale({1, -1});
        const Placement pl = Place(m, {-s / 2, -s / 2, s, s});
        DrawImage cmd = out.NewImage();
        cmd.sprite = sprite;
        cmd.rect = pl.rect;
        cmd.rotation = pl.rotation;
        cmd.tint = c;
        out.commands.emplace_back(std::move(cmd));
    }
}

void ParticleEmitter::DrawWorld(const Affine2& worldToCanvas, DrawList& out) const {
    Color multiply = Color::White();
    multiply.a = Owner().WorldAlpha();
    DrawParticles(worldToCanvas * WorldMatrix(Owner()), multiply, out);
}

void ParticleEmitter::DrawUi(const UiFrame& frame, Color multiply, DrawList& out) const {
    // Emitter space is centred on the element's pivot (or its box's centre), y up.
    const RectTransform* rt = Owner().GetComponent<RectTransform>();
    const Vec2 pivot = rt ? rt->pivot : Vec2{0.5f, 0.5f};
    // The pivot's y counts up and the frame's y down: with height 100 and pivot.y 0.25 the origin
    // lies 75 below the top edge.
    const Vec2 origin = {frame.local.x + pivot.x * frame.local.w,
                         frame.local.y + (1 - pivot.y) * frame.local.h};
    DrawParticles(frame.toCanvas * Affine2::Translate(origin) * Affine2::Scale({1, -1}), multiply,
                  out);
}

}  // namespace engine
