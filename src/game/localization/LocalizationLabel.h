// Sets a scene's label from the catalogue by key: the text component on the same object gets the
// text of `label` (a key of TR_Labels::GetAllFieldsNames()) in the catalogue's labels.
#pragma once

#include "game/localization/LocalizedText.h"

namespace game {

class LocalizationLabel : public LocalizedText {
protected:
    const std::string* Find(const LanguageHelper& catalogue, std::string_view name) const override;
};

}  // namespace game
