#pragma once

#include "persistence/config/FilterableConfiguration.h"
#include "platform/localization/sources/IContentProvider.h"

namespace Tavix::Localization::Configurations {

using Locales::Locale;

/// Texts that the data server puts in place of the packaged ones, by locale identifier.
class OverridesConfiguration final : public TavixStudios::Configurations::Filtering::FilterableConfiguration {
public:
    struct Keys {
        static constexpr std::string_view DEFAULT_ENTRY = "en";
    };
    struct Defaults {
        static inline const IO::StringTable DEFAULT_ENTRY{};
    };

    std::string Key() const override { return "LocalizationOverrides"; }

    /// Null when it has no entry for exactly that identifier, and for no identifier.
    const IO::StringTable* Get(std::string_view localeID) const {
        return localeID.empty() ? nullptr : m_Content.Find(localeID);
    }

private:
    void LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) override;

    Engine::OrderedMap<std::string, IO::StringTable> m_Content{
        {std::string(Keys::DEFAULT_ENTRY), Defaults::DEFAULT_ENTRY}};
};

/// Which locales the game supports, and how others fall back on them. New overrides raise its Updated too.
class LocalizationConfiguration final : public TavixStudios::Configurations::Filtering::FilterableConfiguration {
public:
    struct Keys {
        static constexpr std::string_view DEFAULT_LOCALE = "DefaultLocale";
        static constexpr std::string_view LOCALE_FALLBACKS = "LocaleFallbacks";
        static constexpr std::string_view SUPPORTED_LOCALES = "SupportedLocales";
        static constexpr std::string_view CUSTOM_FALLBACKS = "CustomFallbacks";
    };
    struct Defaults {
        static constexpr std::string_view DEFAULT_LOCALE = "en";
        static inline const Engine::OrderedMap<std::string, std::string> LOCALE_FALLBACKS{};
        static inline const std::vector<std::string> SUPPORTED_LOCALES{"en"};
        static inline const Engine::OrderedMap<std::string, std::string> CUSTOM_FALLBACKS{};
    };

    std::string Key() const override { return "Localization"; }

    const std::optional<Locale>& DefaultLocale() const { return m_DefaultLocale; }
    /// Without the entries that are no locale.
    const std::vector<Locale>& SupportedLocales() const { return m_SupportedLocales; }
    bool IsSupported(const Locale& locale) const;
    /// The locale, its authored chain, its wider forms, and then the custom targets of all these.
    std::vector<Locale> GetFallbacks(const Locale& locale) const;
    const IO::StringTable* GetOverrides(const Locale& locale) const { return m_Overrides->Get(locale.ID()); }

private:
    void OnEnable() override;
    void LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) override;
    void OnOverridesUpdated(DynamicConfiguration&) { InvokeUpdatedEvent(*this); }

    std::optional<Locale> m_DefaultLocale;
    std::vector<Locale> m_SupportedLocales;
    Engine::OrderedMap<std::string, std::string> m_LocaleFallbacks;
    Engine::OrderedMap<std::string, std::string> m_CustomFallbacks;
    Engine::Owned<OverridesConfiguration> m_Overrides;
};

}  // namespace Tavix::Localization::Configurations
