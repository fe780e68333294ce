// Starts the managers that live for the whole run, in a fixed order, and counts their
// completion reports; the loading screen follows its events to fill its bar and move on.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

class LoadingManager : public engine::Component {
public:
    static inline const std::string CODE_LANGUAGE = "Language Helper";
    static inline const std::string CODE_QUEST = "Quest Manager";
    static inline const std::string CODE_CHARACTER = "Character Manager";
    static inline const std::string CODE_WEAPON = "Weapon Manager";
    static inline const std::string CODE_SPELL = "Spell Manager";

    // Raised by each manager when its Init has finished, with its code.
    static inline engine::Event<const std::string&> OnComponentLoaded;
    // Raised after each completion with the share done so far.
    static inline engine::Event<float> OnComponentLoadingComplete;
    // Raised once every completion has arrived.
    static inline engine::Event<> OnLoadingComplete;

    int allComponents = 5;
    int progress = 0;

    // The managers' Init calls, in the order they must run (the scene that builds this
    // component fills it: the text catalogue first, so names are in place before the models).
    std::vector<std::function<void()>> initializers;

protected:
    void Awake() override { progress = 0; }
    void Start() override;
    void OnDestroy() override;

private:
    void CountCompletion();
    engine::EventToken subscription = 0;
};

}  // namespace game
