/*
 * Looks up a label key in the catalogue's `labels` section, for the text setting inherited from
 * LocalizedText.
 */
#include "game/localization/LocalizationLabel.h"

#include "game/localization/LanguageHelper.h"

namespace game {

const std::string* LocalizationLabel::Find(const LanguageHelper& catalogue,
                                           std::string_view name) const {
    return catalogue.labels.FindField(name);
}

}  // namespace game
