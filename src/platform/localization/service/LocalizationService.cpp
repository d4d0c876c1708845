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

using Configurations::UserPreferences;

LocalizationService::LocalizationService(const std::vector<Assets::LocalizedFont>& fonts)
    : m_Platform(std::make_unique<Interop::AndroidInterop>()),
      m_Configuration(Engine::Create<Configurations::LocalizationConfiguration>()) {
    m_Processors.push_back(std::make_unique<Processors::SegmentationProcessor>());
    m_ContentProviders.push_back(std::make_unique<IO::XmlContentProvider>());
    m_ContentProviders.push_back(std::make_unique<IO::JsonContentProvider>());
    for (const Assets::LocalizedFont& font : fonts) {
        for (const Locale& locale : font.GetLocales()) m_Fonts.SetValue(locale, font);
    }

    m_Configuration->Updated.Add(this, [this](TavixStudios::Configurations::DynamicConfiguration&) { Refresh(); });
    m_Configuration->Load();
    CloudRead::WhenReadComplete({this, &LocalizationService::Refresh});
}

void LocalizationService::Refresh() {
    const std::optional<Locale> preferred = UserPreferences::PreferredLocale();
    for (const std::optional<Locale>& candidate : {preferred, SystemLocale(), DefaultLocale()}) {
        const std::optional<Locale> supported = candidate ? GetSupportedLocale(*candidate) : std::nullopt;
        if (!supported) continue;
        if (!preferred) SetPreferredLocale(supported);
        return SetLocale(*supported);
    }
}

void LocalizationService::SetLocale(const Locale& locale) {
    const std::optional<Locale> supported = GetSupportedLocale(locale);
    if (!supported) {
        Detavix::LogErrorFormat(DEBUG_TAG, "Locale unsupported: \"{0}\". Fallback cannot be determined.", locale.ID());
        return;
    }
    if (*supported != locale) {
        Detavix::LogWarningFormat(DEBUG_TAG, "Locale unsupported: \"{0}\". Using fallback: \"{1}\".", locale.ID(),
                                  supported->ID());
    }

    m_Content = LoadContent(*supported);  // first, so that a malformed table changes nothing
    m_Locale = supported;
    Detavix::LogFormat(DEBUG_TAG, "Locale set: \"{0}\".", supported->ID());
    LocaleUpdated.Raise(*supported);
}

void LocalizationService::SetPreferredLocale(const std::optional<Locale>& locale) {
    UserPreferences::SetPreferredLocale(locale);
}

std::optional<Locale> LocalizationService::GetSupportedLocale(const Locale& locale) const {
    for (const Locale& fallback : GetFallbacks(locale)) {
        if (m_Configuration->IsSupported(fallback)) return fallback;
    }
    return std::nullopt;
}

IO::StringTable LocalizationService::LoadContent(const Locale& locale) const {
    IO::StringTable content;
    const std::vector<Locale> chain = GetFallbacks(locale);
    for (const Locale& entry : chain | std::views::reverse) {
        const IO::StringTable* overrides = m_Configuration->GetOverrides(entry);
        for (const auto& provider : m_ContentProviders) {
            IO::Merge(content, provider->GetStrings(entry, ""));
            IO::Merge(content, provider->GetStrings(entry, "strings"));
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
        if (entry && entry->Replaces(font)) return entry;
    }
    return nullptr;
}

std::string LocalizationService::GetText(std::string_view key, std::string_view defaultValue) const {
    const std::string* text = m_Content.Find(key);
    return text ? ProcessText(*text, *m_Locale) : std::string(defaultValue);
}

std::string LocalizationService::GetText(std::string_view key, const Locale& locale,
                                         std::string_view defaultValue) const {
    if (locale == m_Locale) return GetText(key, defaultValue);
    const IO::StringTable content = LoadContent(locale);
    const std::string* text = content.Find(key);
    return text ? ProcessText(*text, locale) : std::string(defaultValue);
}

std::string LocalizationService::ProcessText(std::string text, const Locale& locale) const {
    for (const auto& processor : m_Processors) {
        if (processor->IsSupported(locale)) text = processor->Process(text);
    }
    return text;
}

}  // namespace Tavix::Localization::Services
