#include "game/localization/LocalizationButton.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/localization/LanguageHelper.h"

namespace game {

std::string LocalizationButton::GetPropertyValueByName(std::string_view name) const {
    const LanguageHelper* catalogue = LanguageHelper::Instance();
    if (!catalogue) {
        return {};
    }
    const std::string* text = catalogue->btns.FindField(name);
    return text ? *text : std::string();
}

void LocalizationButton::OnEnable() {
    if (applied) {
        return;
    }
    // A builder may add the text component after this one; then the next activation sets it.
    if (auto* text = Owner().GetComponent<engine::Text>()) {
        text->SetText(GetPropertyValueByName(label));
        applied = true;
    }
}

}  // namespace game
