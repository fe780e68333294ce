/*
 * Runs the title card as a chain driven by animation events: ShowStory opens the card and plays
 * the first clip, whose end event calls SkipStory; that plays the second clip, whose end event
 * calls OnSkipAnimFinished. The last step closes the card and opens the page kept in storyText.
 */
#include "game/level/StoryController.h"

#include "game/inventory/InventoryHelper.h"

namespace game {

void StoryController::Awake() {
    if (!instance) {
        instance = this;
    }
}

void StoryController::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

void StoryController::ShowStory(const std::string& picture, const std::string& title,
                                const std::string& name, std::vector<std::string> text) {
    if (showing) {
        return;  // one card at a time; the guide never asks for two
    }
    storyText = std::move(text);
    // With no card to animate, the page opens directly. showing is still false here, so the
    // container is not closed without having been opened.
    if (!container || !anim) {
        OnSkipAnimFinished();
        return;
    }
    showing = true;
    if (back) {
        back->sprite = picture;
    }
    if (chapterTitle) {
        chapterTitle->SetText(title);
    }
    if (chapterName) {
        chapterName->SetText(name);
    }
    container->Open();
    anim->SetUpdateMode(engine::Animator::UpdateMode::UnscaledTime);
    anim->Play(clips[0]);
}

void StoryController::SkipStory() {
    if (showing && anim) {
        anim->Play(clips[1]);
    }
}

void StoryController::OnSkipAnimFinished() {
    const bool wasShowing = showing;
    // Reset before the page opens, so a new card can be asked for from then on.
    showing = false;
    if (wasShowing && container) {
        container->Close();
    }
    if (InventoryHelper* bag = InventoryHelper::Instance()) {
        // The page's window outlives the scene: closed as the scene goes, it runs nothing.
        std::function<void()> hide;
        if (hideAction) {
            // The action is copied as it stands now, so clearing or replacing hideAction later
            // does not change what this page runs when it closes.
            hide = [self = engine::Ref<StoryController>(*this), action = hideAction] {
                if (self) {
                    action();
                }
            };
        }
        bag->ShowStoryWindow(storyText, true, {}, std::move(hide));
    } else if (hideAction) {
        hideAction();  // no window to read it in: the story goes on without its page
    }
}

void StoryContainerEvents::OnAnimationEvent(std::string_view name) {
    if (name == kStartFinished) {
        OnStartAnimationFinished();
    } else if (name == kSkipFinished) {
        OnSkipAnimFinished();
    }
}

void StoryContainerEvents::OnStartAnimationFinished() {
    if (StoryController* story = StoryController::Instance()) {
        story->SkipStory();
    }
}

void StoryContainerEvents::OnSkipAnimFinished() {
    if (StoryController* story = StoryController::Instance()) {
        story->OnSkipAnimFinished();
    }
}

}  // namespace game
