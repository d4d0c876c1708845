/*
 * Holds the player's country and region in memory, backed by the save, with one shared marker for
 * a value not known yet. Both getters go through the same lazy read, and the setter updates memory
 * and save together.
 */
#include "services/dataserver/DataServerClientLocale.h"

#include <algorithm>

#include "persistence/save/SaveManager.h"
#include "services/dataserver/CountryCodes.h"

namespace TavixStudios::DataServerClientModule {

using namespace Constants;

bool DataServerClientLocale::IsUnknownCountryCode(std::string_view countryCode) {
    return countryCode == CountryCodes::UNKNOWN;
}

std::string DataServerClientLocale::CountryCode() {
    return Read(m_CountryCode, kCountryKey);
}

std::string DataServerClientLocale::RegionCode() {
    return Read(m_RegionCode, kRegionKey);
}

std::string DataServerClientLocale::Read(std::string& held, std::string_view key) {
    // An unknown value is not final: the save is asked again on the next call, so a code stored
    // later, or a save manager that starts later, is still picked up.
    if (!held.empty() && !IsUnknownCountryCode(held)) return held;
    std::string stored = SaveManager::IsInstanceNull() ? "" : SaveManager::Instance()->Load(key, CountryCodes::UNKNOWN);
    held = stored.empty() ? std::string(CountryCodes::UNKNOWN) : std::move(stored);
    return held;
}

void DataServerClientLocale::Set(std::string& held, std::string_view key, std::string_view code) {
    const std::string value = code.empty() ? std::string(CountryCodes::UNKNOWN) : std::string(code);
    // The save is written only when the value changes; without a save manager the value stays in
    // memory.
    if (value != held && !SaveManager::IsInstanceNull()) SaveManager::Instance()->Save(key, value);
    held = value;
}

bool DataServerClientLocale::IsGdprComplianceRequired(const std::vector<std::string>& countryCodes) const {
    // One matching country is enough, and an empty list gives false.
    return std::ranges::any_of(countryCodes,
                               [this](const std::string& code) { return IsGdprComplianceRequired(code); });
}

bool DataServerClientLocale::IsGdprComplianceRequired(std::string_view countryCode) const {
    return !countryCode.empty() && std::ranges::find(CountryCodes::GDPR, countryCode) != CountryCodes::GDPR.end();
}

}  // namespace TavixStudios::DataServerClientModule
