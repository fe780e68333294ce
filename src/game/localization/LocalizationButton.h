// Sets a scene's button caption from the catalogue by key: the text component on the same object
// gets the text of `label` in the catalogue's btns when the object is first active.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace game {

class LocalizationButton : public engine::Component {
public:
    // A key of TR_Buttnons::GetAllFieldsNames().
    std::string label;

    // The text under `name` in btns (exact, case-sensitive); empty when there is no such key.
    std::string GetPropertyValueByName(std::string_view name) const;

protected:
    void OnEnable() override;

private:
    // The language cannot change while the game runs, so the text is set only once.
    bool applied = false;
};

}  // namespace game
