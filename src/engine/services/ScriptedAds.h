// Adverts for tests: each load succeeds, fails or waits as the test says, and an advert on screen
// opens, earns and closes when the test says so. Answers to loads come with the next Update, as
// a real service's would.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/services/Ads.h"

namespace engine {

class ScriptedAds final : public Ads {
public:
    enum class Answer { Succeed, Fail, Wait };

    // How every later load of `kind` is answered (Succeed unless set).
    void SetAnswer(AdKind kind, Answer answer) { Slot(kind).answer = answer; }
    // Answers a load left waiting; false when none waits.
    bool FinishLoad(AdKind kind, bool loaded);

    // The advert on screen: each returns false when no advert of that kind is showing.
    bool Open(AdKind kind);
    bool Earn();
    bool Close(AdKind kind);

    // What the game asked for.
    int Loads(AdKind kind) const { return Slot(kind).loads; }
    int Shows(AdKind kind) const { return Slot(kind).shows; }
    const std::string& LastUnit(AdKind kind) const { return Slot(kind).unit; }
    bool Showing(AdKind kind) const { return Slot(kind).onScreen.has_value(); }
    bool Waiting(AdKind kind) const { return Slot(kind).state == State::Waiting; }

    void Load(AdKind kind, const std::string& unitId, AdCallbacks callbacks) override;
    bool IsLoaded(AdKind kind) const override { return Slot(kind).state == State::Loaded; }
    void Show(AdKind kind) override;
    void Update(double realSeconds) override;
    double SecondsUntilDue(double realSeconds) const override;

private:
    enum class State { None, Due, Waiting, Loaded, Failed };
    struct KindSlot {
        Answer answer = Answer::Succeed;
        State state = State::None;
        bool dueLoaded = false;  // the answer a Due load delivers
        AdCallbacks callbacks;
        std::optional<AdCallbacks> onScreen;
        int loads = 0;
        int shows = 0;
        std::string unit;
    };
    KindSlot& Slot(AdKind kind) { return slots_[static_cast<int>(kind)]; }
    const KindSlot& Slot(AdKind kind) const { return slots_[static_cast<int>(kind)]; }

    std::array<KindSlot, 2> slots_;
};

}  // namespace engine
