/*
 * Handles one spell button's input, its count of uses and its look. A press starts HoldRoutine,
 * and the release decides between nothing, a refill, a withdrawal and a cast. Casts go out through
 * SpellHelper and come back as OnSpellApplied, where the use is counted. The button keeps no
 * separate selected flag: the outline's active state is the selection.
 */
#include "game/spells/SpellItem.h"

#include "engine/render/Camera.h"
#include "engine/services/Log.h"
#include "engine/services/Services.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/RectTransform.h"
#include "game/level/SoundHelper.h"
#include "game/localization/LanguageHelper.h"
#include "game/services/AdsHelper.h"
#include "game/spells/SpellHelper.h"
#include "game/spells/SpellModel.h"

namespace game {

void SpellItem::Init(SpellHelper* helper, SpellModel* model) {
    spellHelper = helper;
    spellData = model;
    if (sprite && model) {
        sprite->sprite = model->ObjectSprite();
    }
    usesCurrent = 0;
    usesCount = model ? model->NumberOfUses() : 0;
    CheckUsed();
    UpdateUsesCounter();
}

void SpellItem::CheckUsed() {
    if (reloadImg) {
        reloadImg->SetActive(isUsed);
    }
    if (adImg) {
        adImg->SetActive(isUsed);
    }
}

void SpellItem::Block(bool b) {
    block = b;
    if (!b) {
        CheckUsed();
        return;
    }
    // A blocked button shows the reload image but not the advert one, even when spent, because
    // Release ignores taps until it is freed. CheckUsed then restores both from isUsed.
    if (reloadImg) {
        reloadImg->SetActive(true);
    }
    if (adImg) {
        adImg->SetActive(false);
    }
}

void SpellItem::UpdateUsesCounter() {
    if (counter) {
        // Casts still flying are not taken off here: with 3 uses, 1 landed and 1 in flight, the
        // counter shows 2 while CastsLeft gives 1.
        counter->SetText(std::to_string(usesCount - usesCurrent));
    }
}

void SpellItem::SelectSpell(bool selected) {
    if (outline) {
        outline->SetActive(selected);
    }
}

bool SpellItem::IsSelected() const {
    return outline && outline->ActiveSelf();
}

void SpellItem::OnSpellApplied() {
    // Card and heal spells arrive straight from SpellHandler. With no flight counted, 0 - 1 is
    // held at 0; a negative value would add a cast to CastsLeft.
    castsInFlight = std::max(0, castsInFlight - 1);
    usesCurrent = std::min(usesCount, usesCurrent + 1);
    if (usesCurrent >= usesCount) {
        isUsed = true;
        CheckUsed();
    }
    SelectSpell(false);
    UpdateUsesCounter();
}

std::string SpellItem::CombineDescString(const SpellModel& spell) {
    const LanguageHelper* lang = LanguageHelper::Instance();
    std::string amount;
    // The amount is chosen by comparing names in the current language, so the model's name must
    // match the catalogue's. With no match, {0} stays in the text.
    if (lang && spell.SpellName() == lang->spells.fireball.name) {
        if (const auto* fire = dynamic_cast<const DamageSpellModel*>(&spell)) {
            amount = engine::FormatNumber(fire->DamageAmount());
        }
    } else if (lang && spell.SpellName() == lang->spells.water_dome.name) {
        if (const auto* heal = dynamic_cast<const HealSpellModel*>(&spell)) {
            amount = engine::FormatNumber(heal->HealthToHill());
        }
    }
    std::string desc = spell.Description();
    if (!amount.empty()) {
        if (auto at = desc.find("{0}"); at != std::string::npos) {
            desc.replace(at, 3, amount);
        }
    }
    return desc;
}

engine::Vec3 SpellItem::WorldPosition() const {
    const auto* rect = Owner().GetComponent<engine::RectTransform>();
    const engine::Camera* camera = engine::Camera::Main();
    if (!rect || !camera) {
        return Owner().WorldPosition();
    }
    // The button sits on the canvas, so its centre is converted to a point in the world.
    return camera->CanvasToWorldPoint(rect->WorldRect().Center());
}

void SpellItem::OnPointerDown(const engine::PointerEvent& /*e*/) {
    hold = false;
    pressed = true;
    if (holdRoutine) {
        StopRoutine(holdRoutine);
    }
    holdRoutine = StartRoutine(HoldRoutine());
}

void SpellItem::OnPointerUp(const engine::PointerEvent& /*e*/) {
    if (!pressed) {
        return;  // the press began elsewhere
    }
    pressed = false;
    Release();
}

engine::Routine SpellItem::HoldRoutine() {
    float held = 0;
    while (held < kHoldTime) {
        co_await engine::Wait(kHoldStep);
        held += kHoldStep;
    }
    // Set before the window opens, so that letting go afterwards does not cast.
    hold = true;
    holdRoutine = 0;
    if (spellHelper && spellData) {
        spellHelper->ShowSpellDescWindow(CombineDescString(*spellData), spellData->ObjectSprite());
    }
}

void SpellItem::Release() {
    SoundHelper::PlayButtonSound();
    // Stopped before the checks below, so even a short tap on a blocked button cannot open the
    // description later.
    if (holdRoutine) {
        StopRoutine(holdRoutine);
        holdRoutine = 0;
    }
    if (block || hold || !spellHelper || !spellData) {
        return;  // a long press never casts
    }
    if (isUsed) {
        Refill();
    } else if (IsSelected()) {
        spellHelper->CancelSpell(*spellData, *this);
        spellHelper->OnSpellSelected();
    } else if (CastsLeft() > 0) {
        // The order matters: this clears every outline, including this button's, so SelectSpell
        // must follow. ApplySpell comes last because a card or heal spell lands inside it and
        // clears the outline again.
        spellHelper->OnSpellSelected();
        SelectSpell(true);
        spellHelper->ApplySpell(*spellData, *this);
    }
}

void SpellItem::Refill() {
    AdsHelper* ads = AdsHelper::Instance();
    if (!ads) {
        engine::Services::Log().Warning("No advert service: the spent spell stays spent");
        return;
    }
    // The advert may end after the button is gone, so the callback holds a Ref it can test instead
    // of this.
    engine::Ref<SpellItem> self(*this);
    ads->ShowRewardedAd([self](bool success) {
        if (!self || !success) {
            return;
        }
        self->usesCurrent = 0;
        self->castsInFlight = 0;
        self->isUsed = false;
        self->CheckUsed();
        self->UpdateUsesCounter();
        self->SelectSpell(false);
    });
}

}  // namespace game
