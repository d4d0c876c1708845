#pragma once

#include <string>
#include <vector>

namespace TavixStudios::DataServerClientModule {

/// The player's country and region as the data server last reported them, kept by the save manager across runs.
/// Each is "XX" while unknown.
class DataServerClientLocale {
public:
    static constexpr std::string_view kCountryKey = "LastKnownCountryCode";
    static constexpr std::string_view kRegionKey = "LastKnownRegionCode";

    static bool IsUnknownCountryCode(std::string_view countryCode);

    std::string CountryCode();
    std::string RegionCode();
    /// An empty code is stored as "XX". Only a change is saved.
    void SetCountryCode(std::string_view code) { Set(m_CountryCode, kCountryKey, code); }
    void SetRegionCode(std::string_view code) { Set(m_RegionCode, kRegionKey, code); }

    bool IsGdprComplianceRequired(const std::vector<std::string>& countryCodes) const;
    bool IsGdprComplianceRequired(std::string_view countryCode) const;

private:
    static std::string Read(std::string& held, std::string_view key);
    static void Set(std::string& held, std::string_view key, std::string_view code);

    std::string m_CountryCode;
    std::string m_RegionCode;
};

}  // namespace TavixStudios::DataServerClientModule
