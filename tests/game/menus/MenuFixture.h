// Drives the real main menu like a player: the game started over a saved state that has been
// past the tutorial, taps on named objects, the back key, and restarts over the same store.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/services/TestServices.h"
#include "engine/ui/Input.h"
#include "engine/ui/WindowStack.h"

namespace menutest {

class MenuFixture : public ::testing::Test {
protected:
    MenuFixture();
    ~MenuFixture() override;

    // One application run: a fresh world over the same saved state.
    struct Run {
        engine::World world;
        engine::Input input;
        Run();
    };

    // Starts the game (again) and steps until the menu stands alone; `day`/`year` set the clock.
    void StartGame();
    // Lets frames (and window animations) run.
    void Step(float seconds = 0.5f);
    // Starts the first floor from level select and goes home again, within the same run.
    void PlayAFloorAndComeBack();
    void PlayTheFirstFloor();
    // From the game scene back to the menu.
    void GoHome();

    engine::Scene& MenuScene() const;
    // The object of that name in the menu scene (depth first); fails the test when missing.
    engine::SceneObject& Named(const std::string& name) const;
    engine::SceneObject* FindNamed(const std::string& name) const;
    // `path` is "Root/Child/..."  below a root of the menu scene.
    engine::SceneObject& At(const std::string& rootName, const std::string& path) const;
    // Taps the object and lets the frame (and window animations) run; whether the tap reached it.
    bool TapOn(engine::SceneObject& object);
    bool TapAt(const std::string& rootName, const std::string& path) {
        return TapOn(At(rootName, path));
    }
    void BackKey();

    // No daily reward due and no rating prompt: the bare menu.
    void Quiet();
    bool IsOpen(const std::string& windowRoot) const;
    std::string TextOf(engine::SceneObject& object) const;
    int Coins() const;
    int ButtonClicks() const;

    engine::TestServices services{TORCHDEEP_DATA_DIR};
    std::unique_ptr<Run> run;
};

}  // namespace menutest
