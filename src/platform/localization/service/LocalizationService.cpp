/*
 * Picks the current locale, keeps its merged text table and answers requests for texts, fonts and
 * currency. A requested locale first passes through GetSupportedLocale, then LoadContent merges
 * the tables of its fallback chain, and LocaleUpdated tells the listeners. GetText looks a key up
 * in that table and runs the text through the processors that support the locale.
 */
#include "platform/localization/service/LocalizationService.h"

#include <ranges>

#include "core/logging/Detavix.h"
#include "persistence/cloud/CloudRead.h"
#include "platform/localization/processors/SegmentationProcessor.h"
#include "platform/localization/service/UserPreferences.h"
#include "platform/localization/sources/AndroidInterop.h"
#include "platform/localization/sources/JsonContentProvider.h"
#include "platform/localization/sources/XmlContentProvider.h"

namespace Tavix::Localization::Services {

LocalizationService::LocalizationService(const std::vector<Assets::LocalizedFont>& fonts)
    : m_Platform(CreatePlatformInterop()),
      m_Configuration(Engine::Create<Configurations::LocalizationConfiguration>()) {
    // Processors and providers are in place before Load, since SetLocale reads the tables through
    // the providers. Refresh is handed over last, after the configuration and fonts.
    m_Processors.push_back(std::make_unique<Processors::SegmentationProcessor>());
    m_ContentProviders.push_back(std::make_unique<IO::XmlContentProvider>());
    m_ContentProviders.push_back(std::make_unique<IO::JsonContentProvider>());

    m_Configuration->Updated.Add(this, &LocalizationService::OnConfigurationUpdated);
    m_Configuration->Load();
    m_Fonts = LoadFonts(fonts);
    CloudRead::WhenReadComplete({this, &LocalizationService::Refresh});
}

void LocalizationService::Refresh() {
    const std::optional<Locale> preferred = m_UserPreferences.PreferredLocale();
    // The saved choice, then the system's locale, then the configured default: the first that
    // leads to a supported locale wins. When none does, the current locale stays as it is.
    for (const std::optional<Locale>& candidate : {preferred, SystemLocale(), DefaultLocale()}) {
        const std::optional<Locale> supported =
            candidate ? GetSupportedLocale(*candidate, *m_Configuration) : std::nullopt;
        if (!supported) continue;
        // Saved only when there is no choice yet, so a stored locale that is unsupported now is
        // not overwritten.
        if (!preferred) SetPreferredLocale(supported);
        return SetLocale(*supported);
    }
}

void LocalizationService::SetLocale(const Locale& locale) {
    const std::optional<Locale> supported = GetSupportedLocale(locale, *m_Configuration);
    if (!supported) {
        Detavix::LogErrorFormat(DEBUG_TAG, "Locale unsupported: \"{0}\". Fallback cannot be determined.", locale.ID());
        return;
    }
    if (supported->ID() != locale.ID()) {
        Detavix::LogWarningFormat(DEBUG_TAG, "Locale unsupported: \"{0}\". Using fallback: \"{1}\".", locale.ID(),
                                  supported->ID());
    }

    m_Content = LoadContent(*supported, *m_Configuration,
                            m_ContentProviders);  // first, so that a malformed table changes nothing
    m_Locale = supported;
    Detavix::LogFormat(DEBUG_TAG, "Locale set: \"{0}\".", supported->ID());
    // Raised last, so that a listener asking for texts gets the new ones. Setting the current
    // locale again also reloads and raises.
    LocaleUpdated.Raise(*supported);
}

void LocalizationService::SetPreferredLocale(const std::optional<Locale>& locale) {
    m_UserPreferences.SetPreferredLocale(locale);
}

std::unique_ptr<Interop::IInterop> LocalizationService::CreatePlatformInterop() {
    return std::make_unique<Interop::AndroidInterop>();
}

Assets::Localized<Assets::LocalizedFont> LocalizationService::LoadFonts(
    const std::vector<Assets::LocalizedFont>& fonts) {
    Assets::Localized<Assets::LocalizedFont> registry;
    for (const Assets::LocalizedFont& font : fonts) {
        for (const Locale& locale : font.GetLocales()) registry.SetValue(locale, font);
    }
    return registry;
}

std::optional<Locale> LocalizationService::GetSupportedLocale(
    const Locale& locale, const Configurations::LocalizationConfiguration& configuration) {
    if (configuration.IsSupported(locale)) return locale;
    // The chain starts at the locale, so the first hit is the nearest: without configured
    // fallbacks, zh with Hant and TW becomes zh-Hant where that is supported.
    for (const Locale& fallback : configuration.GetFallbacks(locale)) {
        if (configuration.IsSupported(fallback)) return fallback;
    }
    return std::nullopt;
}

IO::StringTable LocalizationService::LoadContent(const Locale& locale,
                                                 const Configurations::LocalizationConfiguration& configuration,
                                                 const ContentProviders& providers) {
    IO::StringTable content;
    const std::vector<Locale> chain = configuration.GetFallbacks(locale);
    // Backwards, so that nearer tables are merged over farther ones. For en-GB falling back on en,
    // an override for en is merged before the packaged en-GB texts and gives way to them.
    for (const Locale& entry : chain | std::views::reverse) {
        const IO::StringTable* overrides = configuration.GetOverrides(entry);
        for (const auto& provider : providers) {
            IO::Merge(content, provider->GetStrings(entry, ""));
            IO::Merge(content, provider->GetStrings(entry, "strings"));
            // Repeated after each provider, so that the overrides also come on top of the last
            // provider's texts.
            if (overrides) IO::Merge(content, *overrides);
        }
    }
    return content;
}

std::string LocalizationService::FormatCurrency(const Locale& locale, double value) const {
    return m_Platform->FormatCurrency(locale, value);
}

std::vector<Locale> LocalizationService::GetFallbacks(const Locale& locale) const {
    return m_Configuration->GetFallbacks(locale);
}

const Assets::LocalizedFont* LocalizationService::GetFont(const Locale& locale, Engine::Ref<Engine::Font> font) const {
    for (const Locale& fallback : GetFallbacks(locale)) {
        const Assets::LocalizedFont* entry = m_Fonts.GetValue(fallback);
        // An entry that does not replace this font does not end the search; a farther fallback may
        // have one that does.
        if (entry && entry->Replaces(font)) return entry;
    }
    return nullptr;
}

std::string LocalizationService::GetText(std::string_view key, std::string_view defaultValue) const {
    const std::string* text = m_Content.Find(key);
    // SetLocale fills the table and then sets m_Locale, so a text found here has a locale. The
    // default value is returned unprocessed.
    return text ? ProcessText(*text, *m_Locale, m_Processors) : std::string(defaultValue);
}

std::string LocalizationService::GetText(std::string_view key, const Locale& locale,
                                         std::string_view defaultValue) const {
    if (m_Locale && locale.ID() == m_Locale->ID()) return GetText(key, defaultValue);
    const IO::StringTable content = LoadContent(locale, *m_Configuration, m_ContentProviders);
    const std::string* text = content.Find(key);
    // Processed for the requested locale, even when the text came from a fallback.
    return text ? ProcessText(*text, locale, m_Processors) : std::string(defaultValue);
}

std::string LocalizationService::ProcessText(std::string value, const Locale& locale,
                                             const TextProcessors& processors) {
    for (const auto& processor : processors) {
        // Each processor gets the result of the one before, in the order of registration.
        if (processor->IsSupported(locale)) value = processor->Process(value);
    }
    return value;
}

}  // namespace Tavix::Localization::Services
