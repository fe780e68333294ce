/*
 * Takes the counts by walking each scene's object tree and asking the world for its routines and
 * tweens, then formats them for a log line.
 */
#include "game/level/LiveCounts.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/progression/TasksAndIndexes.h"

namespace game {

namespace {

// Counts the object itself plus all its descendants: a root with two children, one of which has a
// child, gives 4.
std::size_t CountTree(const engine::SceneObject& object) {
    std::size_t n = 1;
    for (const auto& child : object.Children()) {
        n += CountTree(*child);
    }
    return n;
}

// A null scene counts as 0, so callers need not check the lookup.
std::size_t CountScene(const engine::Scene* scene) {
    std::size_t n = 0;
    if (scene) {
        for (const auto& root : scene->Roots()) {
            n += CountTree(*root);
        }
    }
    return n;
}

}  // namespace

// Begins with a comma, so it must follow at least one field already written.
std::string LiveCounts::JsonFields() const {
    return ",\"objects\":" + std::to_string(objects) + ",\"routines\":" + std::to_string(routines) +
           ",\"tweens\":" + std::to_string(tweens);
}

LiveCounts CountLive(engine::World& world) {
    LiveCounts counts;
    engine::SceneManager& scenes = world.Scenes();
    counts.objects = CountScene(scenes.GetScene(engine::SceneManager::kPersistentIndex));
    for (const engine::Scene* scene : scenes.LoadedScenes()) {
        counts.objects += CountScene(scene);
    }
    counts.routines = world.Routines().Count();
    counts.tweens = world.GetTweens().Count();
    return counts;
}

bool BetweenFloors(engine::World& world) {
    const engine::SceneManager& scenes = world.Scenes();
    return !scenes.IsLoaded(TasksAndIndexes::GAME_SCENE_INDEX) &&
           !scenes.IsLoaded(TasksAndIndexes::MENU_SCENE_INDEX);
}

}  // namespace game
