/*
 * Formats a level number through one of two patterns from the language labels, which are fetched
 * again on each call, so no text is kept here.
 */
#include "game/progression/LevelTexts.h"

#include "game/localization/LanguageHelper.h"
#include "game/localization/TextPattern.h"

namespace game {

std::string LevelCaption(int shownLevel) {
    return FormatPattern(LanguageHelper::Required().labels.level_caption,
                         static_cast<float>(shownLevel));
}

std::string LevelInText(int shownLevel) {
    return FormatPattern(LanguageHelper::Required().labels.level_in_text,
                         static_cast<float>(shownLevel));
}

}  // namespace game
