/*
 * Builds the hero's health and attack for a floor from the saved character and weapon, then
 * changes them as the floor is played and mirrors them to texts and bars. Start runs Init, which
 * adds the character's figures first and the weapon's after them, because the weapon's bonus
 * depends on the character. The maximums are taken from those sums and stay put while damage,
 * healing and disarming move the current figures. Each such change ends in UpdateUI, and the first
 * time health reaches zero LevelManager is told of the loss.
 */
#include "game/level/PlayerController.h"

#include <algorithm>
#include <array>

#include "engine/services/Prefs.h"
#include "engine/services/Services.h"
#include "engine/ui/NumberFormat.h"
#include "game/board/RandomSource.h"
#include "game/level/EffectManager.h"
#include "game/level/GameTexts.h"
#include "game/level/LevelManager.h"
#include "game/localization/LanguageHelper.h"
#include "game/progression/CharacterManager.h"
#include "game/progression/PrefsNames.h"
#include "game/progression/WeaponManager.h"

namespace game {

void PlayerController::Awake() {
    instance = this;
}

void PlayerController::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

void PlayerController::Init() {
    engine::Prefs& prefs = engine::Services::Prefs();
    if (auto* characters = CharacterManager::Instance()) {
        // The saved choice is a name, looked up in the manager; the default name stands in when
        // none is saved. A missing manager leaves the pointer null, and the steps below for it are
        // skipped.
        character = characters->GetCharacterByName(
            prefs.GetString(std::string(PrefsNames::CURRENT_CHARACTER),
                            std::string(PrefsNames::DEFAULT_CHARACTER)));
    }
    if (auto* weapons = WeaponManager::Instance()) {
        weapon = weapons->GetWeaponByName(prefs.GetString(std::string(PrefsNames::CURRENT_WEAPON),
                                                          std::string(PrefsNames::DEFAULT_WEAPON)));
    }
    if (character) {
        SetupCharacter(*character);
        SetupCharacterParams(character->CharacterName());
    }
    if (weapon) {
        SetupWeapon(*weapon);
    }
    UpdateUI();
}

// Adds to the current figures instead of setting them, so it must run once on a fresh object: a
// character with 20 health gives 20 of 20, and a second call would give 40 of 40.
void PlayerController::SetupCharacter(const CharacterModel& c) {
    character = &c;
    health += c.CharacterHealth();
    attackDamage += c.CharacterDamage();
    if (characterSprite) {
        characterSprite->sprite = c.CharacterSprite();
    }
    maxHealth = health;
}

void PlayerController::SetupCharacterParams(const std::string& characterName) {
    LanguageHelper* lang = LanguageHelper::Instance();
    if (!lang) {
        return;
    }
    // The name is compared with the four class names of the current language. The label is written
    // when one of them matches; with no match it keeps the text it had.
    const std::array<const std::string*, 4> names = {
        &lang->heroes.basic.name, &lang->heroes.knight.name, &lang->heroes.archer.name,
        &lang->heroes.wizard.name};
    for (const std::string* name : names) {
        if (*name == characterName) {
            if (characterClassName) {
                characterClassName->SetText(*name);
            }
            return;
        }
    }
}

// Must follow SetupCharacter, since without a character the bonus is skipped. With a character
// damage of 3, a weapon damage of 2 and a bonus of 1 for this character, attack becomes 6. The
// maximum is read last so that it includes the bonus.
void PlayerController::SetupWeapon(const WeaponModel& w) {
    weapon = &w;
    attackDamage += w.WeaponDamage();
    if (weaponSprite) {
        weaponSprite->sprite = w.WeaponSprite();
    }
    if (character) {
        for (const Character* c : w.BonusAppliedCharacters()) {
            // Characters are matched by address, so the weapon's list has to point at the same
            // Character object that the model refers to.
            if (c == &character->AssignedCharacter()) {
                attackDamage += static_cast<float>(w.BonusDamage());
            }
        }
    }
    maxDamage = attackDamage;
}

void PlayerController::SetBar(engine::SceneObject* bar, float fill) {
    if (bar) {
        bar->localScale.x = std::clamp(fill, 0.0f, 1.0f);
    }
}

void PlayerController::UpdateUI() {
    if (healthText) {
        healthText->SetText(engine::FormatNumber(health) + "/" + engine::FormatNumber(maxHealth));
    }
    if (damageText) {
        damageText->SetText(engine::FormatNumber(attackDamage) + "/" +
                            engine::FormatNumber(maxDamage));
    }
    // A maximum of zero gives an empty bar instead of a division by zero. SetBar also clips the
    // share to 0..1, while the texts above show the figures as they are.
    SetBar(healthProgress.Get(), maxHealth > 0 ? health / maxHealth : 0);
    SetBar(damageProgress.Get(), maxDamage > 0 ? attackDamage / maxDamage : 0);
}

void PlayerController::ShowSpeech(SpeechCase speechCase, SpellApplySpeechCase spellCase,
                                  TileType tileType) {
    // The draw stands first in the condition, so a number is taken from GameRandom on every call,
    // even with no character or bubble. Moving it would change the sequence that later draws see.
    if (!(GameRandom().Value() < 0.2f) || !character || !speechContainer) {
        return;
    }
    const HeroSpeech& speech = character->HeroSpeech();
    const SpeechLines* lines = nullptr;
    switch (speechCase) {
        case SpeechCase::TakeDamage:
            lines = &speech.take_damage;
            break;
        case SpeechCase::Kill:
            lines = &speech.kill;
            break;
        case SpeechCase::CardOpen:
            switch (tileType) {
                case TileType::Monster:
                case TileType::QuestMonster:
                    lines = &speech.card_open.monsters_speeches;
                    break;
                case TileType::Chest:
                    lines = &speech.card_open.chests_speeches;
                    break;
                case TileType::Trap:
                    lines = &speech.card_open.traps_speeches;
                    break;
                case TileType::Pile:
                    lines = &speech.card_open.piles_speeches;
                    break;
                case TileType::NPC:
                    lines = &speech.card_open.quests_speeches;
                    break;
                // Other kinds of card have no lines: the pointer stays null and the hero says
                // nothing, though the chance was won.
                default:
                    break;
            }
            break;
        case SpeechCase::SpellApply:
            switch (spellCase) {
                case SpellApplySpeechCase::Fireball:
                    lines = &speech.spell_apply.fireball_speeches;
                    break;
                case SpellApplySpeechCase::WaterDome:
                    lines = &speech.spell_apply.waterDome_speeches;
                    break;
                case SpellApplySpeechCase::ShadowWalk:
                    lines = &speech.spell_apply.shadowWalk_speeches;
                    break;
                default:
                    break;
            }
            break;
    }
    if (!lines || lines->empty()) {
        return;
    }
    // A second draw picks the line. The empty list was turned away above, and the index has to
    // stay below the size, so this relies on Range leaving out its upper bound.
    speechContainer->Say(
        (*lines)[static_cast<size_t>(GameRandom().Range(0, static_cast<int>(lines->size())))]);
}

void PlayerController::HideSpeech() {
    if (speechContainer) {
        speechContainer->OnPress();
    }
}

// Health stops at zero: 5 health and 8 damage leave 0, while the floating text still shows the
// full 8. The isDead flag lets Lose be called once, however many hits follow. The bars are redrawn
// before that call, so they already show zero when the loss is handled.
void PlayerController::ApplyDamage(float damage) {
    if (auto* fx = EffectManager::Instance(); fx && portrait) {
        fx->Punch(*portrait, 0.2f);
        fx->ShowFloating(portrait->WorldPosition() + engine::Vec3{0, 1.0f, 0},
                         texts::Join("-", engine::FormatNumber(damage)),
                         engine::Color::FromHex(0xFF5A4A), 0.8f);
    }
    ShowSpeech(SpeechCase::TakeDamage, SpellApplySpeechCase::None, TileType::Monster);
    health = std::max(health - damage, 0.0f);
    if (!(health > 0) && !isDead) {
        isDead = true;
        UpdateUI();
        if (auto* level = LevelManager::Instance()) {
            level->Lose();
        }
    }
    UpdateUI();
}

// Health stops at the maximum: 18 of 20 healed by 5 becomes 20, while the floating text shows the
// 5 that was offered.
void PlayerController::Heal(float hillHealth) {
    if (auto* fx = EffectManager::Instance(); fx && portrait) {
        fx->ShowFlash(portrait->WorldPosition(), engine::Color::FromHex(0x60E080), 1.6f);
        fx->Burst(portrait->WorldPosition(), "Sprites/UI/fx_spark.svg",
                  engine::Color::FromHex(0x90FFA0), 12, 1.5f, 2.0f);
        fx->ShowFloating(portrait->WorldPosition() + engine::Vec3{0, 1.0f, 0},
                         texts::Join("+", engine::FormatNumber(hillHealth)),
                         engine::Color::FromHex(0x70F090), 0.8f);
    }
    health = std::min(health + hillHealth, maxHealth);
    UpdateUI();
}

// Takes off the same WeaponDamage that ReturnWeapon adds back; a character bonus stays in the
// attack. From the 6 of 6 in the example at SetupWeapon, the hero drops to 4 of 6, since the
// maximum is left alone. The hasWeapon flag keeps two disarms in a row from subtracting twice.
void PlayerController::RemoveWeapon() {
    if (!hasWeapon || !weapon) {
        return;
    }
    attackDamage -= weapon->WeaponDamage();
    if (weaponSprite) {
        weaponSprite->sprite = emptyHand;
    }
    hasWeapon = false;
    UpdateUI();
}

void PlayerController::ReturnWeapon() {
    // Mirrors the guard in RemoveWeapon: a hero who still holds the weapon gains nothing.
    if (hasWeapon || !weapon) {
        return;
    }
    attackDamage += weapon->WeaponDamage();
    if (weaponSprite) {
        weaponSprite->sprite = weapon->WeaponSprite();
    }
    hasWeapon = true;
    UpdateUI();
}

}  // namespace game
