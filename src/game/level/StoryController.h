// The chapter's title card: its picture, number and title come in and go out over a still game,
// then the chapter's first page opens in the story window. The card plays in real time, since
// game time stands still while it is up.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WindowStack.h"

namespace game {

// The card itself: a window, so that game time stops while it is up and the back key neither
// skips it nor opens the pause window beneath it.
class StoryTitleCard : public engine::Window {
protected:
    void OnBack() override {}
};

class StoryController : public engine::Component {
public:
    static StoryController* Instance() { return instance; }

    // Plays the card with picture `back`, the chapter's number `title` and its title `name`;
    // `text` is the page shown after it.
    void ShowStory(const std::string& back, const std::string& title, const std::string& name,
                   std::vector<std::string> text);
    // The card has come in: it goes out again.
    void SkipStory();
    // The card has gone: the page opens with `hideAction` as its close action.
    void OnSkipAnimFinished();
    bool IsShowing() const { return showing; }

    // Runs when the page after the card closes; set and cleared by the tutorial.
    std::function<void()> hideAction;

    // Set by the scene.
    engine::Ref<StoryTitleCard> container;
    engine::Ref<engine::Image> back;
    engine::Ref<engine::Text> chapterTitle;
    engine::Ref<engine::Text> chapterName;
    engine::Ref<engine::Animator> anim;
    std::string clips[2] = {"open", "close"};

    std::vector<std::string> storyText;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool showing = false;
    static inline StoryController* instance = nullptr;
};

// Placed on the card's animated object: the ends of the opening and closing clips reach the
// controller through their events.
class StoryContainerEvents : public engine::Component {
public:
    static constexpr const char* kStartFinished = "OnStartAnimationFinished";
    static constexpr const char* kSkipFinished = "OnSkipAnimFinished";

    void OnStartAnimationFinished();
    void OnSkipAnimFinished();

protected:
    void OnAnimationEvent(std::string_view name) override;
};

}  // namespace game
