// The chapter title card: a chapter's background, number and title shown over the floor with
// an opening and a closing animation, after which the chapter's page opens in the story window.
// The game stands still from the card until the story window closes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WindowStack.h"

namespace game {

class StoryController : public engine::Window {
public:
    // Reached while its card is still closed (and so not yet awoken): it counts from creation.
    StoryController();
    ~StoryController() override;
    static StoryController* Instance() { return instance; }

    void ShowStory(const std::string& back, const std::string& title, const std::string& name,
                   const std::vector<std::string>& text);
    // The opening has ended: the closing plays.
    void SkipStory();
    // The closing has ended: the card goes and the page opens.
    void OnSkipAnimFinished();

    // Set by the scene.
    engine::Ref<engine::SceneObject> container;
    engine::Ref<engine::Image> back;
    engine::Ref<engine::Text> chapterTitle;
    engine::Ref<engine::Text> chapterName;
    // The two animations, in real seconds (the game is still while they run).
    float openSeconds = 1.6f;
    float closeSeconds = 0.5f;

    std::vector<std::string> storyText;
    // Handed to the story window as its close action (the tutorial sets and clears it).
    std::function<void()> hideAction;

protected:
    void OnShow() override;
    // The card cannot be sent away; it goes on its own.
    void OnBack() override {}

private:
    static inline StoryController* instance = nullptr;
    bool playing_ = false;
};

}  // namespace game
