/*
 * Looks a caption up by name in the catalogue's button section and passes on FindField's result.
 */
#include "game/localization/LocalizationButton.h"

#include "game/localization/LanguageHelper.h"

namespace game {

const std::string* LocalizationButton::Find(const LanguageHelper& catalogue,
                                            std::string_view name) const {
    return catalogue.btns.FindField(name);
}

}  // namespace game
