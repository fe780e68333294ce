/*
 * Each case builds a few objects, looks components up by type and returns the tags it found as one
 * string, which LookupTest compares with the expected one. The tag tells which instance was found,
 * so wrong order, a missed component and a stale answer all show as a different string. Shape,
 * Other and Ear share the base Tagged, so a lookup by base can match any of them.
 */
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "engine/core/SceneObject.h"

using namespace engine;
using enginetest::WorldTest;

namespace {

class Tagged : public Component {
public:
    explicit Tagged(std::string t) : tag(std::move(t)) {}
    std::string tag;
};
class Shape : public Tagged {
public:
    using Tagged::Tagged;
};
class Other : public Tagged {
public:
    using Tagged::Tagged;
};
// An interface beside Component, as pointer handlers are.
class Listening {
public:
    virtual ~Listening() = default;
};
// Listening is the second base, so its part of the object lies at another address than the
// Component part; a lookup has to convert the pointer, not reinterpret it.
class Ear : public Tagged, public Listening {
public:
    using Tagged::Tagged;
};

template <class T>
std::string TagsInChildren(const SceneObject& o, bool includeInactive = false) {
    std::vector<T*> found;
    o.GetComponentsInChildren(found, includeInactive);
    std::string out;
    for (T* t : found) {
        // The reference form of the cast throws if a found component is not Tagged, so a wrong
        // find fails the test instead of reading through null.
        out += dynamic_cast<Tagged&>(*t).tag;
    }
    return out;
}

// A dash marks "nothing found", so a miss keeps its place in the joined string.
std::string TagOf(const Tagged* t) {
    return t ? t->tag : "-";
}

struct LookupCase {
    std::string name;
    std::function<std::string(Scene&)> run;
    std::string expected;
};

// Googletest finds this by the argument's type and prints the case name instead of raw bytes.
void PrintTo(const LookupCase& c, std::ostream* os) {
    *os << c.name;
}

class LookupTest : public WorldTest, public ::testing::WithParamInterface<LookupCase> {};

// Lookups answer as a scan of the components in order would, whenever components are added.
TEST_P(LookupTest, FindsWhatAScanInOrderFinds) {
    EXPECT_EQ(GetParam().run(*scene), GetParam().expected);
}

const std::vector<LookupCase> kLookupCases = {
    {"FirstOfAKindAndItsBase",
     [](Scene& s) {
         SceneObject& o = s.CreateObject("o");
         o.AddComponent<Other>("o");
         o.AddComponent<Shape>("s1");
         o.AddComponent<Shape>("s2");
         // Shape passes over the Other and takes the first of its two, "s1"; the base matches the
         // Other that was added before them, "o".
         return TagOf(o.GetComponent<Shape>()) + TagOf(o.GetComponent<Tagged>());
     },
     "s1o"},
    {"AddedAfterALookup",
     [](Scene& s) {
         SceneObject& o = s.CreateObject("o");
         o.AddComponent<Other>("o");
         // Both lookups miss here, giving "-" and nothing. The same lookups after the add must
         // give "s" twice, so a remembered miss may not outlive it.
         const std::string before = TagOf(o.GetComponent<Shape>()) + TagsInChildren<Shape>(o);
         o.AddComponent<Shape>("s");
         return before + TagOf(o.GetComponent<Shape>()) + TagsInChildren<Shape>(o);
     },
     "-ss"},
    {"InterfaceBesideComponent",
     [](Scene& s) {
         SceneObject& o = s.CreateObject("o");
         o.AddComponent<Shape>("s");
         o.AddComponent<Ear>("e");
         return TagOf(dynamic_cast<Tagged*>(o.GetComponent<Listening>()));
     },
     "e"},
    {"InChildrenInOrderAndInactiveOnlyWhenAsked",
     [](Scene& s) {
         SceneObject& root = s.CreateObject("root");
         root.AddComponent<Shape>("r");
         root.CreateChild("a").AddComponent<Shape>("a");
         SceneObject& hidden = root.CreateChild("b");
         hidden.AddComponent<Shape>("b");
         hidden.CreateChild("c").AddComponent<Shape>("c");
         // Hides "b" and with it the still active "c" below, so the plain search gives "ra" and
         // the inclusive one "rabc".
         hidden.SetActive(false);
         return TagsInChildren<Shape>(root) + "|" + TagsInChildren<Shape>(root, true) + "|" +
                TagOf(hidden.GetComponentInChildren<Shape>()) +
                TagOf(hidden.GetComponentInChildren<Shape>(true));
     },
     "ra|rabc|-b"},
    {"MoreComponentsThanTheCacheHolds",
     [](Scene& s) {
         SceneObject& o = s.CreateObject("o");
         for (int i = 0; i < 70; ++i) {
             o.AddComponent<Other>("o");
         }
         // The only Shape comes after seventy others, and both lookups must still reach it.
         o.AddComponent<Shape>("s");
         return TagOf(o.GetComponent<Shape>()) + TagsInChildren<Shape>(o);
     },
     "ss"},
};

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, LookupTest, ::testing::ValuesIn(kLookupCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
