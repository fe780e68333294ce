// The floor's floating messages: a short notice (a quest taken or passed, a wrong code, no
// advert to watch) that shows over the game and its windows, rises and fades. Counted in real
// time, so it also runs while a window keeps the game still.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace game {

class FloatingNotice;

class FloatingMessageController : public engine::Component {
public:
    static FloatingMessageController* Instance() { return instance; }

    // A new message replaces the one showing.
    void ShowFloatingMessage(const std::string& message);
    // The message last shown (empty before the first).
    const std::string& LastMessage() const { return last_; }

    // Set by the scene.
    engine::Ref<FloatingNotice> notice;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // A catalogue path of the quest notices, as its text in the player's language.
    static std::string TextOfPath(const std::string& path);

    engine::EventToken itemToken_ = 0;
    engine::EventToken questToken_ = 0;
    bool ownsAdsMessage_ = false;
    std::string last_;
    static inline FloatingMessageController* instance = nullptr;
};

}  // namespace game
