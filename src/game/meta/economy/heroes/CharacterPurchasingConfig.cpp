/*
 * Reads the purchasing list from JSON and finds a hero's entry in it. The entries keep the
 * document's text, and their typed accessors parse it at first use, which Find sets off through
 * Car. Loading replaces the whole list, so a pointer from Find must not be kept across a load.
 */
#include "game/meta/economy/heroes/CharacterPurchasingConfig.h"

#include "persistence/json/JsonConvert.h"

using namespace Engine;
using namespace TavixStudios::JsonUtilities;

void CharacterPurchaseData::Describe(Fields<CharacterPurchaseData>& fields) {
    fields.Optional("CarString", &CharacterPurchaseData::CarString);
    fields.Optional("PurchasableWith", &CharacterPurchaseData::PurchasableWith);
    fields.Optional("PurchasePriceSoftCurrency", &CharacterPurchaseData::PurchasePriceSoftCurrency);
    fields.Optional("PurchasePriceHardCurrency", &CharacterPurchaseData::PurchasePriceHardCurrency);
}

eCars CharacterPurchaseData::Car() const {
    // The result is kept, the ZARVO fallback included, so changing CarString after the first call
    // has no effect.
    if (!m_Car) m_Car = TryParseEnum<eCars>(CarString);
    if (!m_Car) {
        Log::Error("ERROR Character Purchasing tried to deserialize {} but it could not be found in the ENUM.",
                   CarString);
        m_Car = eCars::ZARVO;
    }
    return *m_Car;
}

std::optional<ePurchaseType> CharacterPurchaseData::PurchasableWithTyped() const {
    // The outer optional tells whether the text was parsed, the inner one what came of it. An
    // unknown currency is thus remembered as none and not parsed again.
    if (!m_PurchasableWithTyped) m_PurchasableWithTyped = TryParseEnum<ePurchaseType>(PurchasableWith);
    return *m_PurchasableWithTyped;
}

void CharacterPurchasingListConfigData::Describe(Fields<CharacterPurchasingListConfigData>& fields) {
    fields.Optional("Characters", &CharacterPurchasingListConfigData::Characters);
}

const CharacterPurchaseData* CharacterPurchasingListConfigData::Find(eCars car) const {
    // The projection calls Car on each entry up to the match, so this search is what first parses
    // and logs them.
    const auto entry = std::ranges::find(Characters, car, &CharacterPurchaseData::Car);
    return entry != Characters.end() ? &*entry : nullptr;
}

void CharacterPurchasingConfig::LoadFromJsonFile(const JSONFile& document) {
    auto data = JsonConvert::Deserialize<CharacterPurchasingListConfigData>(document.ToJson());
    // Hero select shows only the heroes listed here, and cannot show none: such a list is refused, and the one before
    // it stays, or the shipped one when there was none.
    if (data.Characters.empty()) {
        Log::Error("CharacterPurchasingConfig lists no heroes; the heroes listed before stay.");
        // Data is still untouched at this point, so returning keeps the current list and the
        // pointers into it valid.
        if (!Data.Characters.empty()) return;
        JSONFile shipped;
        shipped.Initialize(JSONFile::DefaultPathWithKey(Key(), true));
        data = JsonConvert::Deserialize<CharacterPurchasingListConfigData>(shipped.ToJson());
    }
    Data = std::move(data);
}
