/*
 * Builds one toggle button per supported locale and keeps the selected button and the localization
 * service in step. A press travels from the toggle group through OnActiveToggleChanged to
 * SetLocale; a locale change reported by the service travels back through OnLocaleUpdated to
 * SetActiveButton. Rebuild discards the old buttons, makes new ones and resizes the row, so
 * m_Buttons and the toggle group have to hold the same set.
 */
#include "services/settings/views/LanguageSection.h"

#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Layout.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "media/voiceover/VoiceoverManager.h"
#include "platform/localization/service/ILocalizationService.h"

using TavixStudios::TavixUI::TelemetryButtonEffect;
using TavixStudios::TavixUI::TXUIToggle;
using TavixStudios::TavixUI::TXUIToggleButton;

namespace TavixStudios::Settings::Languages {

using Tavix::Localization::Locales::Locale;
using Tavix::Localization::Services::ILocalizationService;

// Maps a locale ID to a localization key, not to the name itself: "de" gives "LANGUAGE_NAME_DE".
// The table is built on the first call and shared afterwards.
const std::map<std::string, std::string, std::less<>>& LanguageData::LOCALE_ID_TO_ENDONYM() {
    static const std::map<std::string, std::string, std::less<>> table = [] {
        std::map<std::string, std::string, std::less<>> rows;
        for (const char* id : {"af", "ar", "be", "bg", "ca", "cs", "da", "de", "el", "en", "es", "et", "eu", "fi",
                               "fo", "fr", "he", "hi", "hr", "hu", "id", "is", "it", "ja", "ko", "lt", "lv", "ms",
                               "nb", "nl", "pl", "pt", "ro", "ru", "sk", "sl", "sv", "th", "tr", "uk", "vi", "zh"}) {
            rows.emplace(id, "LANGUAGE_NAME_" + Engine::Strings::ToUpper(id));
        }
        rows.emplace("en-US", "LANGUAGE_EN_US");
        rows.emplace("en-GB", "LANGUAGE_EN_GB");
        rows.emplace("es-419", "LANGUAGE_ES_LA");
        rows.emplace("fr-FR", "LANGUAGE_FR_EU");
        rows.emplace("fr-CA", "LANGUAGE_FR_CA");
        rows.emplace("pt-BR", "LANGUAGE_NAME_PT");
        rows.emplace("zh-Hans", "LANGUAGE_NAME_ZH");
        rows.emplace("zh-Hant", "LANGUAGE_NAME_ZH_HANT");
        return rows;
    }();
    return table;
}

// A qualified lookup uses the full ID, so "en-US" finds "LANGUAGE_EN_US"; an unqualified one uses
// the language tag, so "en" finds "LANGUAGE_NAME_EN". Nothing is returned when the row or its text
// is missing, which lets the caller choose a substitute.
std::optional<std::string> LanguageData::GetEndonym(const Locale& locale, bool isQualified) {
    const std::string id = isQualified ? locale.ID() : locale.GetLanguage().GetTag();
    const auto row = LOCALE_ID_TO_ENDONYM().find(id);
    if (row == LOCALE_ID_TO_ENDONYM().end() || row->second.empty()) return std::nullopt;
    std::string text = GetLocalizedText(row->second, "");
    if (text.empty()) return std::nullopt;
    return text;
}

std::string LanguageData::GetLocalizedText(std::string_view key, std::string_view defaultValue) {
    const auto service = ILocalizationService::Find();
    return service ? service->GetText(key, defaultValue) : std::string(defaultValue);
}

}  // namespace TavixStudios::Settings::Languages

namespace TavixStudios::Settings::Views::Sections {

using namespace Engine;
using Languages::LanguageData;
using Tavix::Localization::Locales::Locale;
using Tavix::Localization::Services::ILocalizationService;

ENGINE_CLASS(LanguageToggleButton, TXUIToggleButton);
ENGINE_CLASS(LanguageSection, SettingsSection);

// A language's own name is written in that language's font, whatever the current one is.
void LanguageToggleButton::SetLocale(const Locale& locale) {
    m_Locale = locale;
    const auto service = ILocalizationService::Find();
    // The present font stays when there is no service or it has no font for the locale.
    if (const auto* font = service ? service->GetFont(locale, Font()) : nullptr; font && font->GetFont()) {
        SetFont(font->GetFont());
    }
}

void LanguageToggleButton::SetLabel(const std::string& label) {
    SetText(label);
    if (const auto telemetry = GetComponent<TelemetryButtonEffect>()) {
        // Read after SetText, so that telemetry reports the new label.
        telemetry->Parameters()[std::string(TELEMETRY_PARAMETER_KEY)] = Text();
    }
}

void LanguageSection::Describe(Fields<LanguageSection>& fields) {
    fields.Required("m_ToggleGroup", &LanguageSection::m_ToggleGroup);
    fields.Required("m_TogglePrefab", &LanguageSection::m_TogglePrefab);
}

void LanguageSection::SetLocale(const Locale& locale) {
    const auto service = ILocalizationService::Find();
    // Selecting a button from code can lead back here through ActiveToggleChanged; comparing IDs
    // keeps that from setting the same locale again.
    if (service && (!service->GetLocale() || service->GetLocale()->ID() != locale.ID())) {
        service->SetLocale(locale);
        service->SetPreferredLocale(locale);
    }
    // The voices are cached by language, so they are forgotten even when the language stays.
    if (!TavixStudios::Voiceovers::VoiceoverManager::IsInstanceNull()) {
        TavixStudios::Voiceovers::VoiceoverManager::Instance()->ClearCached();
    }
}

// Turns on the first button that agrees in language, region and script. Without a match the
// selection is left as it was.
void LanguageSection::SetActiveButton(const std::vector<Ref<LanguageToggleButton>>& buttons, const Locale& locale) {
    for (const Ref<LanguageToggleButton>& button : buttons) {
        const auto& own = button->GetLocale();
        if (own && own->GetLanguage() == locale.GetLanguage() && own->GetRegion() == locale.GetRegion() &&
            own->GetScript() == locale.GetScript()) {
            button->SetIsOn(true);
            return;
        }
    }
}

// Counts locales per language: en-US, en-GB and de give 2 for "en" and 1 for "de".
std::map<std::string, int> LanguageSection::GetLanguageOccurrences(const std::vector<Locale>& locales) {
    std::map<std::string, int> occurrences;
    for (const Locale& locale : locales) ++occurrences[locale.GetLanguage().GetTag()];
    return occurrences;
}

void LanguageSection::Awake() {
    SettingsSection::Awake();
    m_Localization = ILocalizationService::Find();
}

void LanguageSection::OnEnable() {
    Rebuild();
    SettingsSection::OnEnable();
}

// The settings record is not used, as the buttons depend only on the service's locales.
void LanguageSection::Initialize(const Ref<SettingsConfiguration>&) {
    Rebuild();
}

void LanguageSection::RegisterDelegates() {
    if (m_Localization) {
        // Removing first keeps a single subscription when this is called repeatedly.
        m_Localization->LocaleUpdated.Remove(this, &LanguageSection::OnLocaleUpdated);
        m_Localization->LocaleUpdated.Add(this, &LanguageSection::OnLocaleUpdated);
    }
    m_ToggleGroup->ActiveToggleChanged.Remove(this, &LanguageSection::OnActiveToggleChanged);
    m_ToggleGroup->ActiveToggleChanged.Add(this, &LanguageSection::OnActiveToggleChanged);
}

void LanguageSection::UnregisterDelegates() {
    if (m_Localization) m_Localization->LocaleUpdated.Remove(this, &LanguageSection::OnLocaleUpdated);
    if (m_ToggleGroup) m_ToggleGroup->ActiveToggleChanged.Remove(this, &LanguageSection::OnActiveToggleChanged);
}

// The order matters: toggles leave the group before their objects are destroyed, fitting needs the
// new button count, and the current locale can be selected only once its button exists.
void LanguageSection::Rebuild() {
    for (const Ref<LanguageToggleButton>& button : m_Buttons) {
        if (!button) continue;
        m_ToggleGroup->RemoveToggle(button);
        Destroy(button->GetGameObject());
    }
    m_Buttons.clear();
    CreateButtons();
    FitButtons();
    if (m_Localization && m_Localization->GetLocale()) SetActiveButton(m_Buttons, *m_Localization->GetLocale());
}

// The row is authored tall enough for the languages it was drawn with; each further line of buttons makes it taller,
// so that no language is cut off by the row's mask.
void LanguageSection::FitButtons() {
    const auto grid = m_ToggleGroup->GetComponent<GridLayoutGroup>();
    const auto area = m_ToggleGroup->GetComponent<CanvasRect>();
    const auto body = area ? area->GetTransform()->Parent() : nullptr;
    const auto bodyRect = body ? body->GetComponent<CanvasRect>() : nullptr;
    if (!m_Expandable || !grid || !bodyRect || grid->Constraint() != GridConstraint::FixedColumnCount) return;
    // A negative value means not read yet. The height is read once, before it is first changed, so
    // that later rebuilds do not grow the row from an already enlarged height.
    if (m_AuthoredOpenedHeight < 0) m_AuthoredOpenedHeight = m_Expandable->OpenedHeight();
    const int columns = std::max(grid->ConstraintCount(), 1);
    // Division rounded up: 7 buttons in 3 columns give (7 + 2) / 3 = 3 lines.
    const int lines = (static_cast<int>(m_Buttons.size()) + columns - 1) / columns;
    // Spacing lies only between lines: 3 lines of 80 with spacing 10 and padding 5 above and below
    // need 10 + 240 + 20 = 270.
    const float needed = grid->Padding().top + grid->Padding().bottom + lines * grid->CellSize().y +
                         std::max(lines - 1, 0) * grid->Spacing().y;
    // Negative size deltas reduce the room: an authored 300 with deltas of -20 and -40 leaves 240.
    // If 270 is needed, the row opens to 330; if less than 240 is needed, it keeps its 300.
    const float available = m_AuthoredOpenedHeight + area->SizeDelta().y + bodyRect->SizeDelta().y;
    m_Expandable->SetOpenedHeight(m_AuthoredOpenedHeight + std::max(needed - available, 0.0f));
}

void LanguageSection::CreateButtons() {
    if (!m_Localization) return;
    const std::vector<Locale>& locales = m_Localization->SupportedLocales();
    const std::map<std::string, int> occurrences = GetLanguageOccurrences(locales);
    for (const Locale& locale : locales) {
        // A language offered more than once gets its full ID looked up, so that its variants can
        // have different labels. The count is there for every locale, since it was made from the
        // same list.
        const bool isQualified = occurrences.at(locale.GetLanguage().GetTag()) > 1;
        const Ref<GameObject> instance = Instantiate(m_TogglePrefab, m_ToggleGroup->GetTransform());
        instance->SetName(locale.ID());
        const auto button = instance->GetComponent<LanguageToggleButton>();
        button->SetLocale(locale);
        // A locale without a name of its own shows its ID instead of an empty button.
        button->SetLabel(LanguageData::GetEndonym(locale, isQualified).value_or(locale.ID()));
        m_ToggleGroup->AddToggle(button);
        m_Buttons.push_back(button);
    }
}

// Finds the button behind the toggle by identity and applies its locale. A toggle that is not in
// m_Buttons changes nothing.
void LanguageSection::OnActiveToggleChanged(Ref<TXUIToggle> toggle) {
    for (const Ref<LanguageToggleButton>& button : m_Buttons) {
        if (button && static_cast<TXUIToggle*>(button.Get()) == toggle.Get() && button->GetLocale())
            return SetLocale(*button->GetLocale());
    }
}

// Moves the selection when the locale was changed from somewhere other than these buttons.
void LanguageSection::OnLocaleUpdated(const Locale& locale) {
    SetActiveButton(m_Buttons, locale);
}

}  // namespace TavixStudios::Settings::Views::Sections
