#pragma once

#include <algorithm>
#include <map>
#include <optional>

#include "platform/localization/locales/Locale.h"
#include "services/settings/views/SettingsSections.h"

namespace TavixStudios::Settings::Languages {

/// Each language by the key of its own name.
class LanguageData {
public:
    static const std::map<std::string, std::string, std::less<>>& LOCALE_ID_TO_ENDONYM();
    /// By the whole identifier when qualified, else by the language alone; none without a row or a text.
    static std::optional<std::string> GetEndonym(const Tavix::Localization::Locales::Locale& locale, bool isQualified);
    static std::string GetLocalizedText(std::string_view key, std::string_view defaultValue);
};

}  // namespace TavixStudios::Settings::Languages

namespace TavixStudios::Settings::Views::Sections {

/// The toggle of one language.
class LanguageToggleButton final : public TavixStudios::TavixUI::TXUIToggleButton {
public:
    static constexpr std::string_view TELEMETRY_PARAMETER_KEY = "Localization";

    const std::optional<Tavix::Localization::Locales::Locale>& GetLocale() const { return m_Locale; }
    void SetLocale(const Tavix::Localization::Locales::Locale& locale);
    /// The telemetry of the button names the language by the label it shows.
    void SetLabel(const std::string& label);

private:
    std::optional<Tavix::Localization::Locales::Locale> m_Locale;
};

/// One toggle for each language that the game ships in.
class LanguageSection final : public SettingsSection {
public:
    static void Describe(Engine::Fields<LanguageSection>& fields);

    static void SetLocale(const Tavix::Localization::Locales::Locale& locale);
    static void SetActiveButton(const std::vector<Engine::Ref<LanguageToggleButton>>& buttons,
                                const Tavix::Localization::Locales::Locale& locale);
    static std::map<std::string, int> GetLanguageOccurrences(
        const std::vector<Tavix::Localization::Locales::Locale>& locales);

private:
    void Awake() override;
    void OnEnable() override;
    void Initialize(const Engine::Ref<SettingsConfiguration>& configuration) override;
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void Rebuild();
    void CreateButtons();
    void FitButtons();
    void OnActiveToggleChanged(Engine::Ref<TavixStudios::TavixUI::TXUIToggle> toggle);
    void OnLocaleUpdated(const Tavix::Localization::Locales::Locale& locale);

    Engine::Ref<TavixStudios::TavixUI::TXUIToggleGroup> m_ToggleGroup;
    Engine::Ref<Engine::GameObject> m_TogglePrefab;
    std::vector<Engine::Ref<LanguageToggleButton>> m_Buttons;
    float m_AuthoredOpenedHeight = -1;
    Engine::Ref<Tavix::Localization::Services::ILocalizationService> m_Localization;
};

}  // namespace TavixStudios::Settings::Views::Sections
