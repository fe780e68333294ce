// What a player sees on the screen, told to the page for its tests and the curious: the scenes
// loaded, the window on top and the buttons on it that a tap would reach (with no window, the
// screen's own), the cards on the board,
// where the tutorial's finger points and the safe area the layout keeps to. Every point is in CSS
// pixels on the page, so a test taps there through the browser's own touch events.
#include <emscripten.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/TapTarget.h"
#include "engine/ui/WindowStack.h"
#include "game/board/Tile.h"
#include "game/board/TileController.h"
#include "game/level/TutorialFlowManager.h"
#include "web/WebWindow.h"

namespace {

using nlohmann::json;

bool Under(const engine::SceneObject* object, const engine::SceneObject& root) {
    for (; object; object = object->Parent()) {
        if (object == &root) {
            return true;
        }
    }
    return false;
}

// Where a tap on `object` lands on the page, when a tap there reaches it (nothing covers it).
json Reachable(const web::WebWindow& window, engine::SceneObject& object) {
    const std::optional<engine::Vec2> centre = engine::Input::CentreOf(object);
    if (!centre) {
        return nullptr;
    }
    const engine::Input::Hit hit = engine::Input::Current().Raycast(*centre);
    if (!Under(hit.object, object) && !(hit.world && Under(&hit.world->Owner(), object))) {
        return nullptr;
    }
    const engine::Vec2 at = window.ToPage(*centre);
    return json::array({at.x, at.y});
}

void Buttons(const web::WebWindow& window, engine::SceneObject& root, json& out) {
    if (!root.ActiveInHierarchy()) {
        return;
    }
    if (const auto* button = root.GetComponent<engine::Button>();
        button && button->IsInteractable()) {
        if (json at = Reachable(window, root); !at.is_null()) {
            out.push_back({{"name", root.Name()}, {"at", at}});
        }
    }
    for (const auto& child : root.Children()) {
        Buttons(window, *child, out);
    }
}

json Screen(const web::WebWindow& window) {
    json screen = json::object();
    json scenes = json::array();
    for (const engine::Scene* scene : engine::World::Current().Scenes().LoadedScenes()) {
        scenes.push_back(scene->Name());
    }
    screen["scenes"] = scenes;

    const engine::WindowStack* stack = engine::WindowStack::Instance();
    engine::Window* top = stack ? stack->Top() : nullptr;
    screen["window"] = top ? json(top->Owner().Name()) : json(nullptr);
    screen["pending"] = stack && stack->HasPending();
    json buttons = json::array();
    if (top) {
        Buttons(window, top->Owner(), buttons);
    } else {
        // No window up: the screen's own buttons (the menu's, the board's).
        for (const engine::Scene* scene : engine::World::Current().Scenes().LoadedScenes()) {
            for (const auto& root : scene->Roots()) {
                Buttons(window, *root, buttons);
            }
        }
    }
    screen["buttons"] = buttons;

    json cards = json::array();
    if (const game::TileController* board = game::TileController::Instance()) {
        screen["busy"] = board->IsBusy();
        for (const auto& tile : board->spawnedTiles) {
            if (tile) {
                cards.push_back({{"at", Reachable(window, tile->Owner())}, {"open", tile->isOpen}});
            }
        }
    }
    screen["cards"] = cards;

    json finger = nullptr;
    json step = nullptr;
    if (const game::TutorialFlowManager* guide = game::TutorialFlowManager::Instance()) {
        step = static_cast<int>(guide->GetStep());
        if (engine::SceneObject* pointed = guide->PointedAt()) {
            finger = Reachable(window, *pointed);
        }
    }
    screen["finger"] = finger;
    screen["guide"] = step;

    const engine::Rect safe = engine::Screen::SafeArea();
    const engine::Vec2 from = window.ToPage({safe.x, safe.y});
    const engine::Vec2 to = window.ToPage({safe.x + safe.w, safe.y + safe.h});
    screen["safe"] = {{"left", from.x}, {"top", from.y}, {"right", to.x}, {"bottom", to.y}};
    return screen;
}

}  // namespace

extern "C" {

// The screen as JSON (see above); "{}" before the game runs. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* torchdeep_screen() {
    static std::string text;
    const web::WebWindow* window = web::WebWindow::Current();
    text = window && engine::World::HasCurrent() ? Screen(*window).dump() : "{}";
    return text.c_str();
}
}
