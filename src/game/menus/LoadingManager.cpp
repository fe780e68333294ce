#include "game/menus/LoadingManager.h"

namespace game {

void LoadingManager::Start() {
    subscription = OnComponentLoaded.Subscribe([this](const std::string&) { CountCompletion(); });
    // Copied: an initializer may not outlive a scene change, but the list must survive the calls.
    const auto steps = initializers;
    for (const auto& init : steps) {
        init();
    }
}

void LoadingManager::OnDestroy() {
    if (subscription) {
        OnComponentLoaded.Unsubscribe(subscription);
        subscription = 0;
    }
}

void LoadingManager::CountCompletion() {
    progress += 1;
    OnComponentLoadingComplete.Invoke(static_cast<float>(progress) /
                                      static_cast<float>(allComponents));
    if (progress >= allComponents) {
        OnLoadingComplete.Invoke();
    }
}

}  // namespace game
