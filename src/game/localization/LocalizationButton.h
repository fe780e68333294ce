// Sets a scene's button caption from the catalogue by key: the text component on the same object
// gets the text of `label` (a key of TR_Buttnons::GetAllFieldsNames()) in the catalogue's btns.
#pragma once

#include "game/localization/LocalizedText.h"

namespace game {

class LocalizationButton : public LocalizedText {
protected:
    const std::string* Find(const LanguageHelper& catalogue, std::string_view name) const override;
};

}  // namespace game
