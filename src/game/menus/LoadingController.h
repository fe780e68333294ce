// The loading screen: at application start it brings up the persistent scene and its managers,
// then opens the first scene (the tutorial floor on a new installation); on every later visit
// it opens the menu or the game scene, filling its bar, and then removes itself.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class AsyncOperation;
class Image;
class Text;
}  // namespace engine

namespace game {

class LoadingController : public engine::Component {
public:
    engine::Ref<engine::Image> progress;
    engine::Ref<engine::Text> loadingText;
    float progressMultipier = 1;
    std::string currentTask;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void LoadPersistentScene();
    void LoadTargetScene();
    void FollowLoad(std::shared_ptr<engine::AsyncOperation> op);
    engine::Routine FillBar(std::shared_ptr<engine::AsyncOperation> op);
    void SetFill(float value);
    float Fill() const;
    void Unsubscribe();

    engine::EventToken componentLoadedToken = 0;
    engine::EventToken loadingCompleteToken = 0;
};

}  // namespace game
