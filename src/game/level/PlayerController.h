// The hero on the game screen: health and attack for the floor being played, shown as numbers
// and bars beside the hero's picture and weapon. Takes damage (the floor is lost at zero), heals,
// and is disarmed and re-armed by traps.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "game/board/BoardEnums.h"
#include "game/level/Speech.h"
#include "game/level/SpeechBubble.h"

namespace game {

class CharacterModel;
class WeaponModel;

class PlayerController : public engine::Component {
public:
    static PlayerController* Instance() { return instance; }

    void Init();
    void SetupCharacter(const CharacterModel& c);
    void SetupCharacterParams(const std::string& characterName);
    void SetupWeapon(const WeaponModel& w);
    void UpdateUI();
    void ApplyDamage(float damage);
    void Heal(float hillHealth);
    void RemoveWeapon();
    void ReturnWeapon();
    // By chance (one call in five), a line of the hero's for the case in the bubble.
    void ShowSpeech(SpeechCase speechCase, SpellApplySpeechCase spellCase, TileType tileType);
    void HideSpeech();

    float PlayerHealth() const { return health; }
    float PlayerAttack() const { return attackDamage; }

    // View, set by the scene.
    engine::Ref<engine::SceneObject> portrait;
    engine::Ref<engine::SpriteRenderer> characterSprite;
    engine::Ref<engine::SpriteRenderer> weaponSprite;
    engine::Ref<engine::WorldText> healthText;
    engine::Ref<engine::SceneObject> healthProgress;  // a bar scaled along x
    engine::Ref<engine::WorldText> damageText;
    engine::Ref<engine::SceneObject> damageProgress;
    engine::Ref<engine::WorldText> characterClassName;
    engine::Ref<SpeechBubble> speechContainer;
    std::string emptyHand = "Sprites/UI/empty_hand.svg";

    float maxHealth = 0;
    float maxDamage = 0;
    float health = 0;
    float attackDamage = 0;
    const CharacterModel* character = nullptr;
    const WeaponModel* weapon = nullptr;
    bool isDead = false;
    bool hasWeapon = true;

protected:
    void Awake() override;
    void Start() override { Init(); }
    void OnDestroy() override;

private:
    static void SetBar(engine::SceneObject* bar, float fill);

    static inline PlayerController* instance = nullptr;
};

}  // namespace game
