/*
 * Keeps one text per language code and picks one by the current locale. Loading joins each
 * language's lines into a single string; reading looks up the locale's full ID, then the default
 * code. The three concrete classes differ in their document key and title key.
 */
#include "services/settings/texts/LocalizedTextFileConfiguration.h"

#include "core/logging/Detavix.h"
#include "engine/assets/Fields.h"
#include "platform/localization/service/ILocalizationService.h"

namespace TavixStudios::Settings::LocalizedTextFile {

using namespace Engine;
using Tavix::Localization::Services::ILocalizationService;

ENGINE_CLASS(LocalizedTextFileConfiguration, ::TavixStudios::Configurations::SwrveDynamicConfiguration);
ENGINE_CLASS(PrivacyPolicyConfiguration, LocalizedTextFileConfiguration);
ENGINE_CLASS(UserAgreementConfiguration, LocalizedTextFileConfiguration);
ENGINE_CLASS(HelpAndFaqConfiguration, LocalizedTextFileConfiguration);

namespace {

constexpr std::string_view kTag = "LocalizedTextFileConfiguration";

std::string CurrentLanguageCode() {
    const auto service = ILocalizationService::Find();
    // An empty code stands for no service or no locale, and leads to the default language.
    if (!service || !service->GetLocale()) return {};
    return service->GetLocale()->ID();
}

}  // namespace

std::string LocalizedTextFileConfiguration::GetLocalizedText(std::string_view key, std::string_view defaultValue) {
    const auto service = ILocalizationService::Find();
    if (!service || key.empty()) return std::string(defaultValue);
    return service->GetText(key, defaultValue);
}

std::string LocalizedTextFileConfiguration::GetLocalizedContent() const {
    std::string code = CurrentLanguageCode();
    // The match is exact: for "pt-BR", a document with only "pt" and "en" gives the "en" text.
    if (code.empty() || !m_Content.Contains(code)) {
        Detavix::LogWarningFormat(kTag, "No localized content found for \"{0}\"; defaulting to \"{1}\".", code,
                                  DEFAULT_LANGUAGE_CODE);
        code = DEFAULT_LANGUAGE_CODE;
    }
    if (const std::string* text = m_Content.Find(code)) return *text;
    Detavix::LogError(kTag, "No content found for " + code);
    return {};
}

void LocalizedTextFileConfiguration::LoadFromJsonFile(const JsonUtilities::JSONFile& document) {
    // Cleared before the check, so a document without content leaves no old text behind.
    m_Content = {};
    if (!ContainsContent(document)) {
        Detavix::LogErrorFormat(kTag, ERROR_LOG, Key());
        return;
    }
    for (const auto& [language, value] : document.Values()) {
        const Table* entry = value.TryAs<Table>();
        if (!entry) continue;
        std::string text;
        if (const List* lines = entry->Get(CONTENT_KEY).TryAs<List>()) {
            for (const Value& line : *lines) {
                if (const std::string* part = line.TryAs<std::string>()) text += *part;
                // Added for elements that are not strings too, so "a", 5, "b" becomes a, an empty
                // line, b.
                text.push_back('\n');
            }
        }
        m_Content.Set(language, std::move(text));
    }
}

}  // namespace TavixStudios::Settings::LocalizedTextFile
