// Our own advert on screen: over the whole screen, a picture and a tip about the game in the
// player's language, with a countdown of five real seconds before the close button comes. A
// rewarded advert earns its reward when the countdown ends; closing it earlier (the back key)
// earns nothing. It counts in real time, so it runs on while the game stands still beneath it.
#pragma once

#include <array>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/services/HouseAds.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WindowStack.h"

namespace game {

class HouseAdvertWindow : public engine::Window {
public:
    static constexpr float kCountdownSeconds = 5;
    // The picture beside each tip of the catalogue, in the tips' order.
    static constexpr std::array<const char*, 8> kPictures = {
        "Sprites/Faces/knight.svg",         "Sprites/Items/flask.svg",
        "Sprites/Faces/chest.svg",          "Sprites/UI/wheel.svg",
        "Sprites/Faces/bear_trap.svg",      "Sprites/Items/code_box.svg",
        "Sprites/Faces/goblin_warrior.svg", "Sprites/Faces/bone_king.svg",
    };

    // Set by the scene builder.
    engine::Ref<engine::Image> picture;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> tip;
    engine::Ref<engine::Text> countdown;
    engine::Ref<engine::Text> reward;
    engine::Ref<engine::SceneObject> closeButton;

    // Puts `showing` on screen; an advert still up is closed first.
    void Present(std::shared_ptr<engine::HouseAds::Showing> showing);

    // The advert page of the running game, if built.
    static HouseAdvertWindow* Instance() { return instance; }

    // Real seconds left before the advert may be closed (0 once it may).
    float Remaining() const;
    bool CountdownOver() const { return countdownOver_; }
    // The tip shown next, counted from 0 and wrapping.
    int NextTip() const { return nextTip_; }

protected:
    void OnShow() override;
    void OnHide() override;
    void OnBack() override;
    void Update() override;
    void Awake() override;
    void OnDestroy() override;

private:
    static inline HouseAdvertWindow* instance = nullptr;
    void FillTexts();
    void ShowTime();
    void EndCountdown();
    void Finish();

    std::shared_ptr<engine::HouseAds::Showing> showing_;
    double shownAt_ = 0;
    bool counting_ = false;
    bool countdownOver_ = false;
    int nextTip_ = 0;
    int shownSeconds_ = -1;
};

}  // namespace game
