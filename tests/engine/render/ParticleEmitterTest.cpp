/*
 * Follows particle emitters from start to removal, by advancing the world's clock, by a direct
 * Simulate call and through the draw list. Effect() builds them with a fixed seed, so the random
 * lifetimes between 0.2 and 0.5 s repeat from run to run.
 */
#include <variant>

#include "../ui/UiFixture.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Renderer.h"

using namespace engine;
using enginetest::UiTest;

namespace {

class ParticleEmitterTest : public UiTest {
public:
    ParticleEmitter& Effect(SceneObject& parent, int count, float duration, bool destroy) {
        World::AwakeBatch batch;  // fields set before it starts, as a template would have them
        auto& e = parent.CreateChild("effect").AddComponent<ParticleEmitter>();
        e.sprite = "spark";
        e.count = count;
        e.duration = duration;
        e.lifetime = {0.2f, 0.5f};
        e.destroyWhenDone = destroy;
        e.seed = 7;
        return e;
    }
    size_t Drawn() {
        DrawList list;
        Renderer::Build(world, list);
        return list.commands.size();
    }
    SceneObject& effects = scene->CreateObject("effects");
};

TEST_F(ParticleEmitterTest, BurstRemovesItsObjectWhenTheLastParticleDies) {
    // With a duration of 0 the whole count is emitted at the start, before a frame has run.
    ParticleEmitter& e = Effect(effects, 12, 0, true);
    const Ref<SceneObject> object = e.Owner();
    EXPECT_EQ(e.Particles().size(), 12u);
    EXPECT_EQ(Drawn(), 12u);
    world.Advance(0.3f);
    EXPECT_TRUE(object) << "some particles live up to 0.5 s";
    world.GetClock().SetTimeScale(0);
    world.Advance(5);
    EXPECT_TRUE(object) << "paused with the game";
    world.GetClock().SetTimeScale(1);
    // 0.3 + 0.3 = 0.6 s of game time passes the longest lifetime; the 5 s at time scale 0 add
    // nothing.
    world.Advance(0.3f);
    EXPECT_FALSE(object);
    EXPECT_TRUE(effects.Children().empty());
}

TEST_F(ParticleEmitterTest, EmitsOverItsDurationAndCanBeKeptOrStopped) {
    ParticleEmitter& e = Effect(effects, 10, 1.0f, false);
    world.Advance(0.1f, 0.05f);
    // 10 particles over 1 s is one every 0.1 s.
    EXPECT_EQ(e.Particles().size(), 1u);
    world.Advance(0.4f, 0.05f);
    // Just a lower bound, as the earliest particles may have died by now.
    EXPECT_GT(e.Particles().size(), 1u);
    EXPECT_TRUE(e.IsEmitting());
    e.Stop();
    world.Advance(1, 0.05f);
    EXPECT_FALSE(e.IsAlive());
    EXPECT_EQ(effects.Children().size(), 1u) << "kept: it was told to stay";
}

TEST_F(ParticleEmitterTest, ParticlesMoveUnderGravityAndFade) {
    ParticleEmitter& e = Effect(effects, 1, 0, true);
    // Drops the particle emitted with Effect()'s settings, so that Play starts over with those set
    // below.
    e.Clear();
    e.lifetime = {1, 1};
    e.speed = {2, 2};
    e.direction = 0;
    e.spread = 0;
    e.gravity = {0, -10};
    e.startColor = {1, 1, 1, 1};
    e.endColor = {1, 1, 1, 0};
    e.Play();
    // Speed is updated before position: v.y = -10 * 0.5 = -5, then y = -5 * 0.5 = -2.5, while x =
    // 2 * 0.5 = 1. Half the lifetime has passed, so alpha is 0.5.
    e.Simulate(0.5f);
    ASSERT_EQ(e.Particles().size(), 1u);
    EXPECT_NEAR(e.Particles()[0].position.x, 1, 1e-4);
    EXPECT_NEAR(e.Particles()[0].position.y, -2.5f, 1e-4);  // v.y = -5 after the step
    DrawList list;
    e.DrawWorld(Camera::MainWorldToCanvas(), list);
    EXPECT_NEAR(std::get<DrawImage>(list.commands.at(0)).tint.a, 0.5f, 1e-4);
}

}  // namespace
