// Puts the floating messages raised while the menu is up on the menu's notice: the bag's and
// the quests' announcements, the adverts' "nothing to show" and the menu windows' own messages. It
// takes them when the menu starts and lets go when the menu goes, so the floor's own notice can
// take them in its turn.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace game {

class FloatingNotice;

class MenuMessages : public engine::Component {
public:
    // Set by the scene builder.
    engine::Ref<FloatingNotice> notice;

    void Show(const std::string& message);
    // The text a quest announcement stands for: its catalogue line, then the quest's name.
    static std::string QuestText(const std::string& path, const std::string& questName);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // What the advert helper calls; a type of its own, so that only ours is taken back.
    struct AdvertRelay {
        engine::Ref<MenuMessages> messages;
        void operator()(const std::string& text) const;
    };

    engine::EventToken inventoryToken_ = 0;
    engine::EventToken questToken_ = 0;
};

}  // namespace game
