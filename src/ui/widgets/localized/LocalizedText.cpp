/*
 * Looks up a key's text and passes it to UpdateText, with the default text as the fallback. Start,
 * SetKey and a locale change all meet in RefreshText, which subclasses can override.
 */
#include "ui/widgets/localized/LocalizedText.h"

#include "platform/localization/Localization.h"
#include "platform/localization/service/ILocalizationService.h"

using namespace Tavix::Localization;

ENGINE_CLASS(LocalizedText, BoundedText);
ENGINE_CLASS(RefreshLocalizedText, LocalizedText);

void LocalizedText::Describe(Engine::Fields<LocalizedText>& fields) {
    fields.Optional("m_DefaultText", &LocalizedText::m_DefaultText);
    fields.Optional("m_LocalizedKey", &LocalizedText::m_LocalizedKey);
    fields.Optional("m_RefreshTextOnStart", &LocalizedText::m_RefreshTextOnStart);
}

void LocalizedText::Start() {
    BoundedText::Start();
    if (m_RefreshTextOnStart && HasOwnText()) RefreshText();
}

void LocalizedText::SetKey(const std::string& key) {
    m_LocalizedKey = key;
    RefreshText();
}

// Asked with an empty default, so that a word that is its own key, such as "OK", still counts as found.
void LocalizedText::RefreshText() {
    const std::string text = GetText(m_LocalizedKey, "");
    // A result equal to the key is taken as untranslated only if there is a default to show
    // instead. Key "OK" with no default shows "OK"; with default "Okay" it shows "Okay".
    const bool isUntranslated = text == m_LocalizedKey && !m_DefaultText.empty();
    UpdateText(text.empty() || isUntranslated ? m_DefaultText : text);
}

void LocalizedText::OnValidate() {
    BoundedText::OnValidate();
    ValidateKey(m_LocalizedKey);
}

void RefreshLocalizedText::Start() {
    // The first refresh comes from the base class; the subscription covers later locale changes.
    LocalizedText::Start();
    if (const auto service = Services::ILocalizationService::Find()) {
        service->LocaleUpdated.Add(this, &RefreshLocalizedText::RefreshLocale);
    }
}

void RefreshLocalizedText::RefreshLocale(const Locales::Locale&) {
    // Without a key or default, a refresh would overwrite the text that the screen set.
    if (HasOwnText()) RefreshText();
}
