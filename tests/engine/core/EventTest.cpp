/*
 * Checks the event class from two sides. The lifetime cases end the event, the subscription or the
 * tied object in different orders and count how often the handler still ran. The raise cases
 * change the list of handlers from inside handler "a" and compare the journal of that raise and of
 * the next one. Handlers write to locals of the test, so those locals have to outlive each raise.
 */
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"

using namespace engine;
using enginetest::WorldTest;

namespace {

constexpr float kStep = 1.0f / 60;

class Clicker : public Component {
public:
    Event<> onClick;
};

// Listens to the button on its own child, as a window does, through a member subscription.
class Window : public Component {
public:
    int heard = 0;
    Subscription<> click;

protected:
    void Awake() override {
        // The child and its Clicker must exist before this component wakes, since neither lookup
        // is checked. The handler captures `this`, which holds only because the subscription is a
        // member and ends with the window.
        click = Subscription<>(Owner().FindChild("button")->GetComponent<Clicker>()->onClick,
                               [this] { ++heard; });
    }
};

struct LifetimeCase {
    std::string name;
    // Raises the event as the case goes and returns how many times the handler ran.
    std::function<int(World&, Scene&)> run;
    int calls;
};

// Lets googletest name the case in its messages instead of dumping the bytes of the struct.
void PrintTo(const LifetimeCase& c, std::ostream* os) {
    *os << c.name;
}

class EitherSideGoesFirst : public WorldTest, public ::testing::WithParamInterface<LifetimeCase> {};

// Whichever of event and subscriber goes first, nothing dangles (the asan build reads freed
// memory otherwise) and no handler runs once its subscriber is gone.
TEST_P(EitherSideGoesFirst, NothingDanglesAndTheGoneHearNothing) {
    EXPECT_EQ(GetParam().run(world, *scene), GetParam().calls);
}

const std::vector<LifetimeCase> kLifetimeCases = {
    {"WindowListeningToItsOwnChildButtonIsDestroyed",
     [](World& world, Scene& scene) {
         SceneObject& window = scene.CreateObject("window");
         Clicker& button = window.CreateChild("button").AddComponent<Clicker>();
         Window& w = window.AddComponent<Window>();
         button.onClick.Invoke();
         // Read before the step below, which frees the window and its counter.
         const int heard = w.heard;
         window.Destroy();
         world.Step(kStep);  // frees the child button before the window
         return heard;
     },
     1},
    {"SubscriptionOutlivesItsEvent",
     [](World&, Scene&) {
         int calls = 0;
         auto event = std::make_unique<Event<>>();
         Subscription<> sub(*event, [&] { ++calls; });
         event->Invoke();
         // The event goes while the subscription still refers to it. The subscription has to
         // notice, read as inactive, and take the later Reset without touching the freed event.
         event.reset();
         EXPECT_FALSE(sub.Active());
         sub.Reset();
         return calls;
     },
     1},
    {"SubscriberGoesFirst",
     [](World&, Scene&) {
         int calls = 0;
         Event<> event;
         {
             // The inner scope ends the subscription before the first raise, so the handler never
             // runs and the event is left with no subscribers.
             Subscription<> sub(event, [&] { ++calls; });
         }
         event.Invoke();
         EXPECT_EQ(event.SubscriberCount(), 0u);
         return calls;
     },
     0},
    {"HandlerTiedToAComponentStopsWhenItsObjectIsDestroyed",
     [](World& world, Scene& scene) {
         int calls = 0;
         Event<> event;
         SceneObject& o = scene.CreateObject("o");
         // No token or Subscription is kept here; the component passed in is what ends the
         // handler's life.
         event.Subscribe(o.AddComponent<Clicker>(), [&] { ++calls; });
         event.Invoke();
         o.Destroy();
         event.Invoke();  // pending destroy: already gone
         world.Step(kStep);
         event.Invoke();
         // The dead handler must be gone from the list, not merely passed over.
         EXPECT_EQ(event.SubscriberCount(), 0u);
         return calls;
     },
     1},
    {"HandlerTiedToAChildStopsWhenItsParentIsDestroyed",
     [](World& world, Scene& scene) {
         int calls = 0;
         Event<> event;
         SceneObject& parent = scene.CreateObject("parent");
         event.Subscribe(parent.CreateChild("child"), [&] { ++calls; });
         // Only the parent is destroyed by name, and the handler is tied to the child, so the
         // raise before the step must already treat the child as gone.
         parent.Destroy();
         event.Invoke();
         world.Step(kStep);
         event.Invoke();
         return calls;
     },
     0},
    {"HandlerDestroysTheEventItIsRaisedBy",
     [](World&, Scene&) {
         int calls = 0;
         auto event = std::make_unique<Event<>>();
         event->Subscribe([&] {
             ++calls;
             // Frees the event, and the handler list with it, while the raise is still going
             // through that list. The raise must stop there, so the second handler does not add to
             // the count.
             event.reset();
         });
         event->Subscribe([&] { ++calls; });
         event->Invoke();
         return calls;
     },
     1},
};

INSTANTIATE_TEST_SUITE_P(Cases, EitherSideGoesFirst, ::testing::ValuesIn(kLifetimeCases),
                         [](const auto& info) { return info.param.name; });

// The tokens stand in order of subscription: index 0 is "a", 1 is "b" and 2 is "c".
struct RaiseCase {
    std::string name;
    // Subscribes handlers "a", "b", "c" that log into the journal; `during` runs inside "a".
    std::function<void(Event<>&, std::vector<EventToken>&, std::string&)> during;
    std::string firstRaise, secondRaise;
};

void PrintTo(const RaiseCase& c, std::ostream* os) {
    *os << c.name;
}

class RaiseTest : public ::testing::TestWithParam<RaiseCase> {};

// A raise calls the handlers subscribed when it began, less those removed meanwhile.
TEST_P(RaiseTest, CallsWhoWasThereLessWhoLeft) {
    const RaiseCase& c = GetParam();
    Event<> event;
    std::vector<EventToken> tokens;
    std::string journal;
    // The body runs only at Invoke, when all three tokens are already in the vector.
    tokens.push_back(event.Subscribe([&] {
        journal += "a";
        c.during(event, tokens, journal);
    }));
    tokens.push_back(event.Subscribe([&] { journal += "b"; }));
    tokens.push_back(event.Subscribe([&] { journal += "c"; }));
    event.Invoke();
    EXPECT_EQ(journal, c.firstRaise);
    journal.clear();
    // Handler "a" makes its change again if it is still subscribed, so in the case that removes
    // "b" this raise passes a token already used, which must do no harm.
    event.Invoke();
    EXPECT_EQ(journal, c.secondRaise);
}

const std::vector<RaiseCase> kRaiseCases = {
    {"Untouched", [](auto&, auto&, auto&) {}, "abc", "abc"},
    {"HandlerUnsubscribedDuringTheRaiseDoesNotRun",
     [](Event<>& e, std::vector<EventToken>& t, std::string&) { e.Unsubscribe(t[1]); }, "ac", "ac"},
    {"HandlerUnsubscribingItselfRunsOnce",
     [](Event<>& e, std::vector<EventToken>& t, std::string&) { e.Unsubscribe(t[0]); }, "abc",
     "bc"},
    {"HandlerAddedDuringTheRaiseWaitsForTheNext",
     [](Event<>& e, std::vector<EventToken>& t, std::string& j) {
         // "a" runs in both raises; the size check lets it add "d" in the first one only.
         if (t.size() == 3) {
             t.push_back(e.Subscribe([&j] { j += "d"; }));
         }
     },
     "abc", "abcd"},
    {"ClearedDuringTheRaise", [](Event<>& e, auto&, auto&) { e.Clear(); }, "a", ""},
};

// The name chosen here ends up in the test's name, so two cases may not share one.
INSTANTIATE_TEST_SUITE_P(Cases, RaiseTest, ::testing::ValuesIn(kRaiseCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
