// A world with one scene, the reference screen, a camera and an input, plus builders for the
// small UI trees the tests need.
#pragma once

#include <string>

#include "../core/WorldFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"

namespace enginetest {

class UiTest : public WorldTest {
public:
    UiTest() {
        engine::Screen::Reset();
        cameraObject.AddComponent<engine::Camera>().orthographicSize = 5;
    }
    ~UiTest() override { engine::Screen::Reset(); }

    engine::SceneObject& MakeCanvas(std::string name, int order = 0) {
        engine::SceneObject& o = scene->CreateObject(std::move(name));
        o.AddComponent<engine::Canvas>().sortingOrder = order;
        o.AddComponent<engine::RectTransform>();
        return o;
    }

    // An element with its bottom-left corner at `x`, `y` from the parent's bottom-left.
    engine::RectTransform& MakeElement(engine::SceneObject& parent, std::string name, float x,
                                       float y, float w, float h) {
        engine::SceneObject& o = parent.CreateChild(std::move(name));
        auto& rt = o.AddComponent<engine::RectTransform>();
        rt.SetAnchor({0, 0}).SetPivot({0, 0}).SetPosition({x, y}).SetSize({w, h});
        return rt;
    }

    engine::Image& MakeImage(engine::SceneObject& parent, std::string name, float x, float y,
                             float w, float h) {
        return MakeElement(parent, std::move(name), x, y, w, h)
            .Owner()
            .AddComponent<engine::Image>();
    }

    // A button with an image, counting its clicks into `clicks`.
    engine::Button& MakeButton(engine::SceneObject& parent, std::string name, float x, float y,
                               float w, float h, int& clicks) {
        engine::SceneObject& o = MakeImage(parent, std::move(name), x, y, w, h).Owner();
        auto& b = o.AddComponent<engine::Button>();
        b.onClick.Subscribe([&clicks] { ++clicks; });
        return b;
    }

    // Canvas y points down; elements are placed from the bottom.
    static engine::Vec2 FromBottom(float x, float y) { return {x, engine::Screen::Height() - y}; }

    engine::SceneObject& cameraObject = scene->CreateObject("Main Camera");
    engine::Input input;
};

}  // namespace enginetest
