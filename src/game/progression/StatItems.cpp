/*
 * Fills the stat rows of the upgrade windows with an icon, a caption, bars and a value text. Both
 * Init methods set each bar through BarShare and append every nonzero gain to the value in its own
 * colour. An unset image or label is skipped, so a row may lack some parts.
 */
#include "game/progression/StatItems.h"

#include "engine/ui/NumberFormat.h"

namespace game {

namespace {
void SetFill(const engine::Ref<engine::Image>& bar, float share) {
    if (engine::Image* image = bar.Get()) {
        image->SetFillAmount(share);
    }
}
void SetLabel(const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* t = label.Get()) {
        t->SetText(std::move(text));
    }
}
}  // namespace

float BarShare(float value, float max) {
    // The share is not clamped here: 12 of 10 gives 1.2. A zero or negative maximum gives 0.
    return max > 0 ? value / max : 0;
}

void HeroStatItem::Init(const std::string& icon, float maxProgress, const std::string& name,
                        float curValue, float updateValue, float runesValue) {
    if (engine::Image* image = statIcon.Get()) {
        image->sprite = icon;
    }
    SetFill(progress, BarShare(curValue, maxProgress));
    SetFill(updateProgress, BarShare(curValue + updateValue, maxProgress));
    // Each bar takes the running total, not its own gain: 10, then 5, then 5 of 40 fill 0.25,
    // 0.375 and 0.5.
    SetFill(runesProgress, BarShare(curValue + updateValue + runesValue, maxProgress));
    SetLabel(statName, name);
    std::string value = engine::FormatNumber(curValue);
    if (updateValue != 0) {
        value += " + <color=green>" + engine::FormatNumber(updateValue) + "</color>";
    }
    if (runesValue != 0) {
        value += " + <color=#50CDF3>" + engine::FormatNumber(runesValue) + "</color>";
    }
    SetLabel(statValue, std::move(value));
}

void WeaponStatItem::Init(const std::string& iconSprite, float maxProgress, const std::string& name,
                          float curValue, float upgrValue) {
    if (engine::Image* image = icon.Get()) {
        image->sprite = iconSprite;
    }
    SetFill(upgradeProgress, BarShare(curValue + upgrValue, maxProgress));
    SetFill(progress, BarShare(curValue, maxProgress));
    SetLabel(statName, name);
    std::string value = engine::FormatNumber(curValue);
    if (upgrValue != 0) {
        value += " + <color=green>" + engine::FormatNumber(upgrValue) + "</color>";
    }
    SetLabel(statValue, std::move(value));
}

}  // namespace game
