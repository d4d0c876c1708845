/*
 * Pays the collector when a currency pickup is taken: the shared OnPickedUp asks the concrete kind
 * for its currency and amount. The dynamic kind chooses between hard and soft currency in
 * InternalInit, and its look, sound, attribute ID and payment all follow that one choice.
 */
#include "game/player/pickups/CurrencyPickup.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/particles/ParticleSystem.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/player/pickups/HardCurrencySpawnController.h"
#include "game/player/pickups/PickupCollector.h"
#include "game/player/pickups/PickupsDataManager.h"
#include "media/audio/AudioManager.h"
#include "presentation/sprites/TavixAnimatorStarter.h"

using namespace Engine;

ENGINE_CLASS(SoftCurrencyPickup, CurrencyPickup);
ENGINE_CLASS(HardCurrencyPickup, CurrencyPickup);
ENGINE_CLASS(DynamicHardCurrencyPickup, CurrencyPickup);

int SoftCurrencyPickup::GivenAmount() const {
    return PickupsDataManager::Instance()->GivenSoftCurrencyAmount();
}

int HardCurrencyPickup::GivenAmount() const {
    return PickupsDataManager::Instance()->PickupsConfigData().HardCurrencyPickupAmount;
}

int DynamicHardCurrencyPickup::GivenAmount() const {
    const Ref<PickupsDataManager> pickups = PickupsDataManager::Instance();
    // Reads the same flag as Currency, so the amount always belongs to the currency paid.
    return m_IsHardCurrency ? pickups->PickupsConfigData().HardCurrencyPickupAmount
                            : pickups->GivenSoftCurrencyAmount();
}

void CurrencyPickup::OnPickedUp() {
    // The collector must be set before this runs.
    m_Collector->GiveCurrency(Currency(), GivenAmount());
}

void DynamicHardCurrencyPickup::Describe(Fields<DynamicHardCurrencyPickup>& fields) {
    fields.Required("m_SoftCurrencyAnimation", &DynamicHardCurrencyPickup::m_SoftCurrencyAnimation);
    fields.Required("m_HardCurrencyAnimation", &DynamicHardCurrencyPickup::m_HardCurrencyAnimation);
    fields.Optional("m_SoftCurrencyParticles", &DynamicHardCurrencyPickup::m_SoftCurrencyParticles);
    fields.Optional("m_HardCurrencyParticles", &DynamicHardCurrencyPickup::m_HardCurrencyParticles);
    fields.Optional("m_SoftCurrencySFX", &DynamicHardCurrencyPickup::m_SoftCurrencySFX);
    fields.Optional("m_HardCurrencySFX", &DynamicHardCurrencyPickup::m_HardCurrencySFX);
}

void DynamicHardCurrencyPickup::Awake() {
    CurrencyPickup::Awake();
    // Inactive children are searched too, so the starter is found even if its object is switched
    // off at this point.
    m_AnimatorStarter =
        GetComponentInChildren<TavixStudios::Velkar::Common::TavixAnimatorStarter>(Search::IncludeInactive);
}

void DynamicHardCurrencyPickup::InternalInit() {
    CurrencyPickup::InternalInit();
    const auto ration = InGameServiceLocator::Find<HardCurrencySpawnController>();
    // Without a controller the pickup keeps the kind it had, which for a new one is soft currency.
    if (!ration) return;
    // Must come first, as each choice below reads the flag.
    m_IsHardCurrency = ration->ShouldSpawnHardCurrency();
    m_AnimatorStarter->SetAnimationToStart(m_IsHardCurrency ? m_HardCurrencyAnimation : m_SoftCurrencyAnimation);
    m_BakedInParticles = m_IsHardCurrency ? m_HardCurrencyParticles : m_SoftCurrencyParticles;
    // Reported when the pickup becomes hard currency, not when it is collected, so one that the
    // player misses is reported as well.
    if (m_IsHardCurrency) ration->HardCurrencySpawned();
    // Written for both kinds, so a pickup set up again does not keep the ID of its former kind.
    Data->m_AttributeID = m_IsHardCurrency ? "HardCurrencyPickup" : "SoftCurrencyPickup";
}

void DynamicHardCurrencyPickup::OnPickedUp() {
    AudioManager::Instance()->PlaySFX(m_IsHardCurrency ? m_HardCurrencySFX : m_SoftCurrencySFX);
    // The payment is made in the base method; without this call the sound would play and nothing
    // would be given.
    CurrencyPickup::OnPickedUp();
}
