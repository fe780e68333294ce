// One timed effect left by a poison or a trap, ticked at every turn end.
#pragma once

namespace game {

enum class TurnPropertyType { Damage, HealthDecline, DamageDecline };

class TurnProperty {
public:
    TurnProperty(TurnPropertyType type, float propertyValue, int turnsCount, float savedValue)
        : type(type),
          propertyValue(propertyValue),
          turnsCount(turnsCount),
          savedValue(savedValue) {}

    TurnPropertyType GetPropertyType() const { return type; }
    float GetPropertyValue() const { return propertyValue; }
    int GetTurnsCount() const { return turnsCount; }
    // For damage: the turn-end count at which no hit is dealt (the first hit came at once).
    float SavedValue() const { return savedValue; }

    TurnPropertyType type;
    float propertyValue;
    int turnsCount;
    float savedValue;
};

}  // namespace game
