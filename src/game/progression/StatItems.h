// The stat rows of the upgrade windows: the icon, the caption, the value with its gains written
// after it, and stacked bars showing the value and what the next upgrade adds.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class HeroStatItem : public engine::Component {
public:
    engine::Ref<engine::Image> statIcon;
    engine::Ref<engine::Image> progress;        // the value now
    engine::Ref<engine::Image> updateProgress;  // with the coin gain
    engine::Ref<engine::Image> runesProgress;   // with the rune gain too
    engine::Ref<engine::Text> statName;
    engine::Ref<engine::Text> statValue;

    void Init(const std::string& icon, float maxProgress, const std::string& name, float curValue,
              float updateValue, float runesValue);
};

// The parts of a stat row with one change bar (the weapon and spell windows' rows): the icon,
// the caption, the value with the next upgrade's change, and the bar now and after the upgrade.
class TwoBarStatItem : public engine::Component {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> upgradeProgress;
    engine::Ref<engine::Image> progress;
    engine::Ref<engine::Text> statName;
    engine::Ref<engine::Text> statValue;
};

class WeaponStatItem : public TwoBarStatItem {
public:
    void Init(const std::string& iconSprite, float maxProgress, const std::string& name,
              float curValue, float upgrValue);
};

// A bar's share: `value` of `max`, 0 when there is no maximum to measure against.
float BarShare(float value, float max);

}  // namespace game
