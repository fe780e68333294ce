/*
 * Plays three small clips on one card and compares the events its components hear, and the scale
 * the tracks leave, with what the clip times predict. The fixture adds flip, a one-second turn,
 * pulse, a short clip used for queueing, and spin, a loop, to an animator that sits beside an
 * EventLog. Time moves either through world frames, which also pass through the clock's time
 * scale, or by calling the animator directly. Speeds and times set on a clip's state last for the
 * whole test, so tests with several cases put them back themselves.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../core/WorldFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"

using namespace engine;
using enginetest::WorldTest;

namespace {

class EventLog : public Component {
public:
    std::vector<std::string> events;
    void OnAnimationEvent(std::string_view name) override { events.emplace_back(name); }
};

// The x scale runs 1, 0, 1 at times 0, 0.5 and 1, like a card seen edge-on halfway, and an event
// sits on each of those three times. This lets a test tell from the log alone how far the clip has
// run.
std::shared_ptr<AnimationClip> Flip() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "flip";
    clip->length = 1.0f;
    clip->tracks.push_back({"", AnimProperty::ScaleX,
                            AnimationCurve({{0, 1, -2, -2}, {0.5f, 0, 0, 0}, {1, 1, 2, 2}})});
    clip->events = {{0.0f, "start"}, {0.5f, "turned"}, {1.0f, "finished"}};
    return clip;
}

class AnimatorTest : public WorldTest {
protected:
    AnimatorTest() {
        animator.AddClip(Flip());
        auto pulse = std::make_shared<AnimationClip>();
        pulse->name = "pulse";
        pulse->length = 0.2f;
        pulse->events = {{0.2f, "pulsed"}};
        animator.AddClip(pulse);
        auto spin = std::make_shared<AnimationClip>();
        spin->name = "spin";
        spin->length = 1.0f;
        spin->wrap = WrapMode::Loop;
        spin->events = {{1.0f, "end"}, {0.0f, "lap"}, {0.5f, "half"}};  // sorted when added
        animator.AddClip(spin);
    }
    long Count(const std::string& name) const {
        return std::count(log.events.begin(), log.events.end(), name);
    }
    // Members are initialised in this order, so the card exists before the two components are
    // added to it, and all three exist before the constructor body adds the clips.
    SceneObject& card = scene->CreateObject("card");
    EventLog& log = card.AddComponent<EventLog>();
    Animator& animator = card.AddComponent<Animator>();
};

TEST_F(AnimatorTest, ForwardPlayFiresEventsInOrderAndSamplesTracks) {
    ASSERT_TRUE(animator.Play("flip"));
    world.Advance(0.5f, 0.05f);
    EXPECT_EQ(log.events, (std::vector<std::string>{"start", "turned"}));
    EXPECT_NEAR(card.localScale.x, 0, 1e-4);
    // Half a second and 0.6 more make 1.1, past the clip's length of 1, so the clip ends, and the
    // scale must rest exactly on the last key rather than beyond it.
    world.Advance(0.6f, 0.05f);
    EXPECT_EQ(log.events.back(), "finished");
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_FLOAT_EQ(card.localScale.x, 1);
}

TEST_F(AnimatorTest, NegativeSpeedPlaysBackwardFromTheEnd) {
    // The state's time is still 0 here, yet a backward play has to begin at the end: 0.6 seconds
    // take it from 1 to 0.4, past "finished" and "turned", and the next half second reaches
    // "start".
    animator.GetState("flip")->speed = -1;
    animator.Play("flip");
    world.Advance(0.6f, 0.05f);
    EXPECT_EQ(log.events, (std::vector<std::string>{"finished", "turned"}));
    world.Advance(0.5f, 0.05f);
    EXPECT_EQ(log.events, (std::vector<std::string>{"finished", "turned", "start"}));
}

TEST_F(AnimatorTest, QueuedClipPlaysAfterTheCurrentAndSpeedScalesTime) {
    animator.GetState("flip")->speed = 2;
    animator.Play("flip");
    animator.PlayQueued("pulse");
    // At speed 2 the one-second flip takes 0.5 seconds, so at 0.55 pulse has taken over. Its 0.2
    // seconds are over by about 0.7, before the next advance ends at 0.8.
    world.Advance(0.55f, 0.05f);
    EXPECT_TRUE(animator.IsPlaying("pulse"));
    world.Advance(0.25f, 0.05f);
    EXPECT_EQ(log.events.back(), "pulsed");
    world.Advance(1.0);
    EXPECT_EQ(Count("pulsed"), 1) << "the queued clip stops after it has played";
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_FALSE(animator.Play("missing"));
}

// A looping clip wraps by the whole distance it moved, keeps the overshoot, and fires every
// event of every lap it ran through; a lap ending exactly on a frame leaves the next lap's
// start to the next frame.
struct LoopCase {
    const char* name;
    float speed;
    bool inFrames;  // quarter-second frames of the world, or one Advance call
    float seconds;
    float time;  // where the clip stands afterwards
    long laps, halves, ends;
};

TEST_F(AnimatorTest, ALoopFiresEveryEventOfEveryLapAndKeepsTheOvershoot) {
    // Laps count the start event at time 0 as well. A lap and a quarter passes it at 0 and at 1,
    // hence two laps but one half and one end. Backward from the end, two and a half seconds give
    // end, half, lap twice and then end and half: two laps, three halves, three ends.
    const LoopCase cases[] = {
        {"three seconds in frames", 1, true, 3.0f, 0, 3, 3, 3},
        {"five seconds at once", 1, false, 5.0f, 0, 5, 5, 5},
        {"a lap and a quarter at once", 1, false, 1.25f, 0.25f, 2, 1, 1},
        {"backward two and a half seconds", -1, true, 2.5f, 0.5f, 2, 3, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.events.clear();
        animator.GetState("spin")->speed = c.speed;
        // The loop is still playing from the case before, so its time is put back by hand.
        animator.GetState("spin")->time = 0;
        animator.Play("spin");
        if (c.inFrames) {
            world.Advance(c.seconds, 0.25);
        } else {
            // A single call crosses up to five lap boundaries here, where a quarter-second frame
            // crosses one at most.
            animator.Advance(c.seconds);
        }
        EXPECT_FLOAT_EQ(animator.GetState("spin")->time, c.time);
        EXPECT_EQ(Count("lap"), c.laps);
        EXPECT_EQ(Count("half"), c.halves);
        EXPECT_EQ(Count("end"), c.ends);
        EXPECT_TRUE(animator.IsPlaying("spin"));
    }
}

// Calls Play from inside the animator's own event delivery, at the moment the clip reaches its
// end, so the new play must not be undone by the ending of the old one.
class Replays : public Component {
public:
    void OnAnimationEvent(std::string_view name) override {
        if (name == "finished") {
            Owner().GetComponent<Animator>()->Play("flip");
        }
    }
};

TEST_F(AnimatorTest, AHandlerThatPlaysTheClipAgainFromItsEndKeepsItPlaying) {
    card.AddComponent<Replays>();
    animator.Play("flip");
    world.Advance(2.5, 0.25);
    // Two and a half seconds hold two whole plays and half of a third, so "start" is heard once
    // more than "finished".
    EXPECT_EQ(Count("finished"), 2);
    EXPECT_EQ(Count("start"), 3);
    EXPECT_TRUE(animator.IsPlaying("flip"));
}

// No event fires once the object, or anything above it, is on its way out.
class DestroysOnHalf : public Component {
public:
    void OnAnimationEvent(std::string_view name) override {
        if (name == "half") {
            Owner().Destroy();
        }
    }
};

// Logs into a vector the test owns, because the component is freed with its object before the log
// is compared. `out` must be set before the first event, as it is used unchecked.
class Records : public Component {
public:
    std::vector<std::string>* out = nullptr;
    void OnAnimationEvent(std::string_view name) override { out->emplace_back(name); }
};

struct GoneCase {
    const char* name;
    std::function<void(SceneObject& parent, SceneObject& dancer)> act;
    std::vector<std::string> events;
};

TEST_F(AnimatorTest, NoEventFiresOnceTheObjectIsOnItsWayOut) {
    const GoneCase cases[] = {
        {"its own handler destroys it",
         [](SceneObject&, SceneObject& dancer) {
             dancer.AddComponent<DestroysOnHalf>();
             // Five seconds would run through several more laps; after "half" destroys the object,
             // the rest of this one call must stay silent.
             dancer.GetComponent<Animator>()->Advance(5);
         },
         {"lap", "half"}},
        {"destroyed", [](SceneObject&, SceneObject& dancer) { dancer.Destroy(); }, {"lap"}},
        {"parent destroyed", [](SceneObject& parent, SceneObject&) { parent.Destroy(); }, {"lap"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& parent = scene->CreateObject("parent");
        SceneObject& dancer = parent.CreateChild("dancer");
        std::vector<std::string> seen;
        dancer.AddComponent<Records>().out = &seen;
        Animator& dance = dancer.AddComponent<Animator>();
        dance.AddClip(animator.GetState("spin")->clip);
        dance.Play("spin");
        // Fires "lap" at time 0 and stops at 0.25. Unless the object goes, the later half-second
        // step would reach 0.75 and fire "half".
        world.Step(0.25);
        const Ref<SceneObject> kept(parent);
        c.act(parent, dancer);
        world.Step(0.5);  // the frame that frees it: the dancer still updates, silently
        EXPECT_EQ(seen, c.events);
        // Only the dancer goes in the first two cases, so the parent is cleared away here; in the
        // third it is already freed and the Ref reads null.
        if (kept) {
            kept->Destroy();
            world.Step(kFrame);
        }
    }
}

TEST_F(AnimatorTest, UnscaledTimePlaysWhileTheGameStandsStill) {
    const Animator::UpdateMode modes[] = {Animator::UpdateMode::Normal,
                                          Animator::UpdateMode::UnscaledTime};
    world.GetClock().SetTimeScale(0);
    for (const auto mode : modes) {
        SCOPED_TRACE(static_cast<int>(mode));
        log.events.clear();
        animator.SetUpdateMode(mode);
        animator.Play("flip");
        world.Advance(1.1);
        const bool unscaled = mode == Animator::UpdateMode::UnscaledTime;
        // With the clock stopped a normal clip still fires the event at its starting time, 0, but
        // gets no further.
        EXPECT_EQ(log.events, (unscaled ? std::vector<std::string>{"start", "turned", "finished"}
                                        : std::vector<std::string>{"start"}));
        EXPECT_EQ(animator.IsPlaying(), !unscaled);
        animator.Stop();
    }
}

TEST_F(AnimatorTest, TimeCanBeSetAndTimeScaleZeroHoldsTheClip) {
    // Play goes on from the time set before it. From 0.6 the last half second leads past 1, so
    // only "finished" is heard; the other two events lie behind.
    animator.GetState("flip")->time = 0.6f;
    animator.Play("flip");
    world.GetClock().SetTimeScale(0);
    world.Advance(1.0f, 0.05f);
    EXPECT_TRUE(log.events.empty());
    world.GetClock().SetTimeScale(1);
    world.Advance(0.5f, 0.05f);
    EXPECT_EQ(log.events, (std::vector<std::string>{"finished"}));
}

}  // namespace
