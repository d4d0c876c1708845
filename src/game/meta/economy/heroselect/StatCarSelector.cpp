/*
 * Switches the hero screen between playing and buying. UpdateVisual asks whether the hero is
 * unlocked, then shows either the play controls or the price together with the locked popup. The
 * one currency icon serves both cases: fuel for playing, gems or coins for buying.
 */
#include "game/meta/economy/heroselect/StatCarSelector.h"

#include "engine/text/TextRenderer.h"
#include "game/meta/economy/heroes/CharacterPurchasingDataManager.h"
#include "game/meta/economy/heroes/PlayerCarsDataManager.h"
#include "game/meta/economy/heroselect/LockedPopup.h"
#include "platform/localization/Localization.h"
#include "presentation/sprites/TavixSprite.h"
#include "ui/widgets/text/BoundedText.h"

using namespace Engine;

ENGINE_CLASS(StatCarSelector, Subject);

void StatCarSelector::Describe(Fields<StatCarSelector>& fields) {
    fields.Required("m_PlayButtonParent", &StatCarSelector::m_PlayButtonParent);
    fields.Required("m_ActionButtonText", &StatCarSelector::m_ActionButtonText);
    fields.Required("m_PurchaseCharacterText", &StatCarSelector::m_PurchaseCharacterText);
    fields.Required("m_CurrencyIcon", &StatCarSelector::m_CurrencyIcon);
    fields.Required("m_LockedPopup", &StatCarSelector::m_LockedPopup);
}

void StatCarSelector::UpdateVisual(eCars character) {
    const bool isUnlocked = PlayerCarsDataManager::Instance()->HasUnlockedCharacter(character);
    m_PlayButtonParent->SetActive(isUnlocked);
    m_ActionButtonText->GetGameObject()->SetActive(isUnlocked);
    m_PurchaseCharacterText->GetGameObject()->SetActive(!isUnlocked);
    // The popup gets its hero before it is shown, so it does not open on the one before. This
    // happens for unlocked heroes too, although the popup then stays hidden.
    m_LockedPopup->SetCharacter(character);
    m_LockedPopup->Show(!isUnlocked);
    if (isUnlocked) {
        m_ActionButtonText->UpdateText(Tavix::Localization::GetText("TITLE_PLAY"));
        m_CurrencyIcon->SwitchSprite(FUEL_SPRITE_NAME);
        return;
    }

    const CharacterPrice price = CharacterPurchasingDataManager::Instance()->GetPurchasingPriceForCharacter(character);
    // Without a currency there is no price to show, and the amount and icon stay as they were.
    if (!price.Currency) return;
    m_PurchaseCharacterText->SetText(std::to_string(price.Amount));
    // Any currency other than the hard one is drawn as coins.
    m_CurrencyIcon->SwitchSprite(price.Currency == HardCurrency::Id ? HARD_CURRENCY_SPRITE_NAME
                                                                    : SOFT_CURRENCY_SPRITE_NAME);
}
