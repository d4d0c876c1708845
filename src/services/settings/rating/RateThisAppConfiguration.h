#pragma once

#include "persistence/config/SwrveDynamicConfiguration.h"
#include "services/settings/configurations/UrlMap.h"

/// The document "RateThisApp": when the prompt may come, and the store page's address.
class RateThisAppConfiguration final : public TavixStudios::Configurations::SwrveDynamicConfiguration {
public:
    static constexpr std::string_view CONFIG_FILENAME = "RateThisApp";

    RateThisAppConfiguration();

    std::string Key() const override { return std::string(CONFIG_FILENAME); }

    /// The product page's base address, without a query.
    std::string Url() const { return GetBaseUri(m_PlatformUrl); }
    bool UseAgeGate() const { return m_UseAgeGate; }
    int MinLoopsSession() const { return m_MinLoopsSession; }
    int MinLoopsLifetime() const { return m_MinLoopsLifetime; }
    int MaxPerSession() const { return m_MaxPerSession; }

    /// The address for this build's store, else the default one, cut before a "?" or "{" past its first character.
    static std::string GetBaseUri(const TavixStudios::Configurations::JSON::PlatformSpecificUrl& platformUrl);

private:
    void LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) override;

    TavixStudios::Configurations::JSON::PlatformSpecificUrl m_PlatformUrl;
    bool m_UseAgeGate = false;
    int m_MinLoopsSession = 2;
    int m_MinLoopsLifetime = 6;
    int m_MaxPerSession = 1;
};
