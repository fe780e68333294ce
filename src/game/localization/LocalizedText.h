// What the scene text components share: a catalogue key, the lookup by exact key, and setting
// the text component on the same object once, when the object is first active.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace game {

class LanguageHelper;

class LocalizedText : public engine::Component {
public:
    std::string label;

    // The text under `name` (exact, case-sensitive); empty when there is no such key.
    std::string GetPropertyValueByName(std::string_view name) const;

protected:
    void OnEnable() override;
    // The catalogue section this component reads.
    virtual const std::string* Find(const LanguageHelper& catalogue,
                                    std::string_view name) const = 0;

private:
    // The language cannot change while the game runs, so the text is set only once.
    bool applied = false;
};

}  // namespace game
