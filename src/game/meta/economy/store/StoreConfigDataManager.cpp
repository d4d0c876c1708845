/*
 * Reads the store's two configurations from JSON, the packs for sale and the order of the
 * sections, and keeps them for the buttons and the list to look up.
 */
#include "game/meta/economy/store/StoreConfigDataManager.h"

#include "persistence/json/JsonConvert.h"

using namespace Engine;
using namespace TavixStudios::JsonUtilities;

ENGINE_CLASS(StoreConfigDataManager, SingletonComponent<StoreConfigDataManager>);

void CurrencyPack::Describe(Fields<CurrencyPack>& fields) {
    fields.Optional("Key", &CurrencyPack::Key);
    fields.Optional("HardCurrencyCost", &CurrencyPack::HardCurrencyCost);
    fields.Optional("SoftCurrencyAmount", &CurrencyPack::SoftCurrencyAmount);
}

void CurrencyPacksConfigData::Describe(Fields<CurrencyPacksConfigData>& fields) {
    fields.Optional("Packs", &CurrencyPacksConfigData::Packs);
}

void CurrencyPackConfiguration::LoadFromJsonFile(const JSONFile& document) {
    // The whole structure is replaced, so references into the old Packs do not outlive a load;
    // TakePack copies what it needs.
    ActiveConfig = JsonConvert::Deserialize<CurrencyPacksConfigData>(document.ToJson());
}

void StoreOrderingSection::Describe(Fields<StoreOrderingSection>& fields) {
    fields.Optional("SectionName", &StoreOrderingSection::SectionName);
    fields.Optional("SortMode", &StoreOrderingSection::SortMode);
}

void StoreOrderingData::Describe(Fields<StoreOrderingData>& fields) {
    fields.Optional("Sections", &StoreOrderingData::Sections);
}

void StoreOrderingConfiguration::LoadFromJsonFile(const JSONFile& document) {
    Data = JsonConvert::Deserialize<StoreOrderingData>(document.ToJson());
}

// The configurations exist only from here on. TakePack and SortScrollItemsFromConfig use them
// without a null check, so this has to run before either.
void StoreConfigDataManager::Initialize() {
    SingletonComponent::Initialize();
    m_OrderingConfig = Create<StoreOrderingConfiguration>();
    m_OrderingConfig->Load();
    m_CurrencyPackConfig = Create<CurrencyPackConfiguration>();
    m_CurrencyPackConfig->Load();
}
