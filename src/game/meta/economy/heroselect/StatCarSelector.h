/*
 * Declares the part of the hero screen that turns a hero's unlock state into either a play button
 * or a price. Its sprite names must match sprites that m_CurrencyIcon can switch to.
 */
#pragma once

#include "core/observer/Subject.h"
#include "game/meta/economy/heroes/CarUtilities.h"

namespace Engine {
class TextRenderer;
}
class BoundedText;
class LockedPopup;
class TavixSprite;

/// Offers to play a hero that is unlocked, and to buy one that is not.
class StatCarSelector final : public Subject {
public:
    static constexpr const char* HARD_CURRENCY_SPRITE_NAME = "Icon_Gem";
    static constexpr const char* SOFT_CURRENCY_SPRITE_NAME = "Coin";
    static constexpr const char* FUEL_SPRITE_NAME = "Vitrel";

    static void Describe(Engine::Fields<StatCarSelector>& fields);

    void UpdateVisual(eCars character);

private:
    // Puts the controls and the popup in a consistent state before another hero is passed in.
    void Awake() override { UpdateVisual(eCars::ZARVO); }

    Engine::Ref<Engine::GameObject> m_PlayButtonParent;
    Engine::Ref<BoundedText> m_ActionButtonText;
    Engine::Ref<Engine::TextRenderer> m_PurchaseCharacterText;
    Engine::Ref<TavixSprite> m_CurrencyIcon;
    Engine::Ref<LockedPopup> m_LockedPopup;
};
