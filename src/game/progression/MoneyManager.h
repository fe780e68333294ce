// Owner of the two currencies. Nothing is cached: every read goes to the preference store, so
// what the player sees is always what is saved.
#pragma once

#include "engine/core/Component.h"

namespace game {

class MoneyManager : public engine::Component {
public:
    static MoneyManager* Instance() { return instance; }

    int GetCoinsAmount() const;
    // Adds `value` (negative to spend). Spending callers check the balance first.
    void ChangeCoins(int value);
    int GetRunesAmount() const;
    // Adds `value` and mirrors the new total into the inventory count of runes.
    void ChangeRunes(int value);

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override;

private:
    static inline MoneyManager* instance = nullptr;
};

}  // namespace game
