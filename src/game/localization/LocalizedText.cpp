#include "game/localization/LocalizedText.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/localization/LanguageHelper.h"

namespace game {

std::string LocalizedText::GetPropertyValueByName(std::string_view name) const {
    const LanguageHelper* catalogue = LanguageHelper::Instance();
    const std::string* text = catalogue ? Find(*catalogue, name) : nullptr;
    return text ? *text : std::string();
}

void LocalizedText::OnEnable() {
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
