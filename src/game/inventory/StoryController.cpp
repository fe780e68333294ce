#include "game/inventory/StoryController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/inventory/InventoryHelper.h"

namespace game {

StoryController::StoryController() {
    if (!instance) {
        instance = this;
    }
    pausesGame = true;
    appearSeconds = 0;
}

StoryController::~StoryController() {
    if (instance == this) {
        instance = nullptr;
    }
}

void StoryController::ShowStory(const std::string& picture, const std::string& title,
                                const std::string& name, const std::vector<std::string>& text) {
    if (playing_) {
        return;
    }
    playing_ = true;
    if (back) {
        back->sprite = picture;
    }
    if (chapterTitle) {
        chapterTitle->SetText(title);
    }
    if (chapterName) {
        chapterName->SetText(name);
    }
    storyText = text;
    // On the stack, the card stops the game and locks the board like any window over it; the
    // opening plays once it is up.
    Open();
}

void StoryController::OnShow() {
    engine::SceneObject* card = container.Get();
    if (!card) {
        OnSkipAnimFinished();
        return;
    }
    card->localAlpha = 0;
    card->localScale = {1.15f, 1.15f, 1};
    engine::Tweens& tweens = engine::World::Current().GetTweens();
    tweens.Scale(*card, engine::Vec3::One(), openSeconds)
        .SetEase(engine::Ease::OutCubic)
        .SetIgnoreTimeScale();
    tweens.Fade(*card, 1, openSeconds * 0.4f).SetIgnoreTimeScale();
    engine::Ref<StoryController> self(*this);
    // The opening ends after the card has been read for a moment.
    InvokeRealtime(
        [self] {
            if (self) {
                self->SkipStory();
            }
        },
        openSeconds);
}

void StoryController::SkipStory() {
    engine::SceneObject* card = container.Get();
    if (!card) {
        OnSkipAnimFinished();
        return;
    }
    engine::Ref<StoryController> self(*this);
    engine::World::Current()
        .GetTweens()
        .Fade(*card, 0, closeSeconds)
        .SetIgnoreTimeScale()
        .OnComplete([self] {
            if (self) {
                self->OnSkipAnimFinished();
            }
        });
}

void StoryController::OnSkipAnimFinished() {
    if (!playing_) {
        return;
    }
    playing_ = false;
    // Closed and followed by the page in one go, so no game time runs between the two.
    Close();
    if (InventoryHelper* bag = InventoryHelper::Instance()) {
        bag->ShowStoryWindow(storyText, true, {}, hideAction);
    }
}

}  // namespace game
