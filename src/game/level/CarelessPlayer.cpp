/*
 * Plays random tricks on the input while a floor is in play, one frame at a time. Act counts the
 * frame and runs the actions put off to it; if none ran and no press is held, it plays a new prank
 * once its frame has come. Prank picks a target, sends taps or keys to the engine's input, and may
 * leave a second step to Later, which a following Act carries out. The random source is seeded by
 * the constructor, so the order of draws shapes the run.
 */
#include "game/level/CarelessPlayer.h"

#include <optional>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/Input.h"
#include "engine/ui/WindowStack.h"
#include "game/board/TileController.h"
#include "game/level/LevelManager.h"
#include "game/progression/TasksAndIndexes.h"
#include "game/spells/SpellHelper.h"
#include "game/spells/SpellItem.h"

namespace game {

namespace {

// Searches depth first and returns the first match. An inactive object ends its branch, as nothing
// below it can be active either, but the search goes on among its siblings.
engine::SceneObject* FindActive(engine::SceneObject& root, std::string_view name) {
    if (!root.ActiveInHierarchy()) {
        return nullptr;
    }
    if (root.Name() == name) {
        return &root;
    }
    for (const auto& child : root.Children()) {
        if (engine::SceneObject* found = FindActive(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

bool AnyWindowUp() {
    const engine::WindowStack* stack = engine::WindowStack::Instance();
    return stack && (stack->AnyOpen() || stack->HasPending());
}

}  // namespace

engine::SceneObject* CarelessPlayer::Named(engine::World& world, const char* name) const {
    engine::Scene* scene = world.Scenes().GetScene(TasksAndIndexes::GAME_SCENE_INDEX);
    if (!scene) {
        return nullptr;
    }
    for (const auto& root : scene->Roots()) {
        if (engine::SceneObject* found = FindActive(*root, name)) {
            return found;
        }
    }
    return nullptr;
}

engine::SceneObject* CarelessPlayer::AnyTarget(engine::World& world) {
    // Each target in the list has the same chance: with 9 cards, 3 spells and 3 buttons a card
    // comes up 9 times in 15.
    std::vector<engine::SceneObject*> targets;
    if (const TileController* board = TileController::Instance()) {
        for (const auto& t : board->spawnedTiles) {
            if (t) {
                targets.push_back(&t->Owner());
            }
        }
    }
    if (const SpellHelper* spells = SpellHelper::Instance()) {
        for (SpellItem* b : spells->Buttons()) {
            targets.push_back(&b->Owner());
        }
    }
    for (const char* name : {"BtnPause", "BtnDiary", "BtnBag"}) {
        if (engine::SceneObject* b = Named(world, name)) {
            targets.push_back(b);
        }
    }
    // An empty list must not reach the draw, which would index past its end.
    if (targets.empty()) {
        return nullptr;
    }
    return targets[static_cast<size_t>(random.Range(0, static_cast<int>(targets.size())))];
}

void CarelessPlayer::TapAt(engine::Vec2 point) const {
    engine::Input::Current().Tap(point);
}

void CarelessPlayer::Later(int frames, std::function<void()> act) {
    // Counts from the current frame: a delay of 3 asked for in frame 200 falls due in the Act of
    // frame 203.
    pending.push_back({frame + frames, std::move(act)});
}

bool CarelessPlayer::Act(engine::World& world) {
    ++frame;
    bool acted = false;
    // What was put off to now, in the order it was planned.
    for (size_t i = 0; i < pending.size();) {
        if (pending[i].frame <= frame) {
            // Taken out of the list before it runs, so an action may itself call Later and grow
            // the list. The index stays, since the next entry has moved into this place.
            std::function<void()> act = std::move(pending[i].act);
            pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
            act();
            acted = true;
        } else {
            ++i;
        }
    }
    // A held press stops new pranks too. Its release is among the put-off actions above, so it
    // comes even when the floor is no longer in play.
    if (acted || holding) {
        return true;
    }
    const LevelManager* level = LevelManager::Instance();
    // The frame count also runs outside play, so a prank that fell due meanwhile comes in the
    // first free frame of play.
    if (frame < nextPrank || !level || !TileController::Instance() ||
        level->GetState() != LevelManager::State::Playing) {
        return false;
    }
    // A prank every 0.3 to 4 seconds of play.
    nextPrank = frame + random.Range(20, 240);
    Prank(world);
    return true;
}

void CarelessPlayer::Prank(engine::World& world) {
    engine::Input& input = engine::Input::Current();
    const int kind = random.Range(0, 10);
    switch (kind) {
        case 0: {  // a tap anywhere on the floor's screen, bare board included
            if (AnyWindowUp()) {
                input.BackKey();
                break;
            }
            TapAt({random.Range(0.0f, engine::Screen::Width()),
                   random.Range(0.0f, engine::Screen::Height())});
            break;
        }
        case 1:  // a tap on a card, a spell or a top-bar button
            if (engine::SceneObject* t = AnyTarget(world)) {
                engine::Tap(*t);
            }
            break;
        case 2: {  // a double tap: in the same frame, or a few frames apart
            engine::SceneObject* t = AnyTarget(world);
            const std::optional<engine::Vec2> at = t ? engine::Input::CentreOf(*t) : std::nullopt;
            if (!at) {
                break;
            }
            TapAt(*at);
            // Gives 0 to 7, so one time in eight both taps fall in the same frame. The point is
            // copied: the later tap goes to the same place even if the card has moved.
            const int gap = random.Range(0, 8);
            if (gap == 0) {
                TapAt(*at);
            } else {
                const engine::Vec2 p = *at;
                Later(gap, [this, p] { TapAt(p); });
            }
            break;
        }
        case 3: {  // a long press, let go half a second to two seconds later
            engine::SceneObject* t = AnyTarget(world);
            const std::optional<engine::Vec2> at = t ? engine::Input::CentreOf(*t) : std::nullopt;
            if (!at) {
                break;
            }
            input.PointerDown(*at);
            // Act returns true until the release clears this, so a press without its PointerUp
            // would keep the bot waiting.
            holding = true;
            const engine::Vec2 p = *at;
            Later(random.Range(30, 120), [this, p] {
                engine::Input::Current().PointerUp(p);
                holding = false;
            });
            break;
        }
        case 4:  // the back key, whatever is up
            input.BackKey();
            break;
        case 5:
        case 6:
        case 7: {  // pause, bag or diary, closed again soon or while it is still coming up
            const char* button = kind == 5 ? "BtnPause" : kind == 6 ? "BtnBag" : "BtnDiary";
            if (engine::SceneObject* b = Named(world, button)) {
                engine::Tap(*b);
                // One time in three the back key follows after 1 to 5 frames, otherwise after 10
                // to 149.
                const bool midway = random.Range(0, 3) == 0;
                Later(midway ? random.Range(1, 6) : random.Range(10, 150),
                      [] { engine::Input::Current().BackKey(); });
            }
            break;
        }
        case 8:  // the back key at once, on whatever just came up
            if (AnyWindowUp()) {
                input.BackKey();
            } else if (engine::SceneObject* t = AnyTarget(world)) {
                engine::Tap(*t);
                Later(random.Range(1, 4), [] { engine::Input::Current().BackKey(); });
            }
            break;
        default: {  // pause by the back key and resume with it
            input.BackKey();
            Later(random.Range(1, 90), [] { engine::Input::Current().BackKey(); });
            break;
        }
    }
}

}  // namespace game
