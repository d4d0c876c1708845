/*
 * Implements the rows of the settings screen on a shared base that stores the configuration,
 * decides whether the row is enabled and ties event listeners to OnEnable and OnDisable. Switch
 * rows load a preference in Awake and save it when the player changes the switch. The text rows
 * prepare their content when a configuration arrives, hand it to the display when the row starts
 * to open, and build it again when the locale changes. Reset and store rows connect a button to a
 * handler or a flow action taken from the configuration.
 */
#include "services/settings/views/SettingsSections.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "persistence/preferences/UserPreferences.h"
#include "platform/localization/service/ILocalizationService.h"
#include "services/advertising/front/AdvertisementHelper.h"
#include "services/settings/functions/SettingsFunctionHandler.h"

using TavixStudios::TavixUI::FlowButtonEffect;
using TavixStudios::TavixUI::ITXUIButton;
using TavixStudios::TavixUI::TXUIExpandableSection;
using TavixStudios::TavixUI::Styles::TXUIStyleResource;

namespace TavixStudios::Settings::Views::Sections {

using namespace Engine;
using Configurations::UserPreferences;
using Tavix::Localization::Services::ILocalizationService;

ENGINE_CLASS(SettingsSection, TXUIExpandableSection);
ENGINE_CLASS(ToggleSwitchSection, SettingsSection);
ENGINE_CLASS(MusicSection, ToggleSwitchSection);
ENGINE_CLASS(SoundEffectsSection, ToggleSwitchSection);
ENGINE_CLASS(VoiceoversSection, ToggleSwitchSection);
ENGINE_CLASS(AdvertisementsSection, SettingsSection);
ENGINE_CLASS(CreditsSection, SettingsSection);
ENGINE_CLASS(HowToPlaySection, SettingsSection);
ENGINE_CLASS(ResetSection, SettingsSection);
ENGINE_CLASS(StoreSection, SettingsSection);

// ---- Rows ----

void SettingsSection::Describe(Fields<SettingsSection>& fields) {
    fields.Optional("m_Background", &SettingsSection::m_Background);
    fields.Optional("m_Label", &SettingsSection::m_Label);
    fields.Optional("m_SectionContainer", &SettingsSection::m_SectionContainer);
    fields.Optional("m_SectionId", &SettingsSection::m_SectionId);
}

void SettingsSection::SetConfiguration(const Ref<SettingsConfiguration>& configuration) {
    // Stored before the test, because IsSectionEnabled reads this member.
    m_Configuration = configuration;
    if (IsSectionEnabled()) {
        // A row that is not enabled is hidden and never reaches Initialize, so overrides called
        // from here can rely on a configuration that is not null. Showing an enabled row is left
        // to UpdateEnabledStatus.
        Initialize(configuration);
    } else {
        SetSectionActive(false);
    }
}

void SettingsSection::SetStyle(Ref<TXUIStyleResource> style) {
    // Without a style the row keeps the colours it has.
    if (!style) return;
    if (m_Background) m_Background->SetColor(Color(style->NeutralColor()));
    if (m_Label) m_Label->SetColor(style->ButtonTextColors().normalColor);
}

void SettingsSection::UpdateEnabledStatus() {
    // The answer is worked out afresh on each call, so a row can appear or vanish when a condition
    // outside the configuration changes, such as the advertisement rules or the reset handler.
    SetSectionActive(IsSectionEnabled());
}

bool SettingsSection::IsSectionEnabled() const {
    // Before a configuration has come, a row counts as not enabled. Overrides call this first and
    // add their own condition.
    return m_Configuration && m_Configuration->IsSectionEnabled(m_SectionId);
}

void SettingsSection::SetSectionActive(bool isActive) {
    if (m_SectionContainer) m_SectionContainer->SetActive(isActive);
}

void SettingsSection::OnEnable() {
    TXUIExpandableSection::OnEnable();
    // Listeners registered here live only while the row is enabled. Overrides must bear being
    // called many times, once for each enabling.
    RegisterDelegates();
}

void SettingsSection::OnDisable() {
    TXUIExpandableSection::OnDisable();
    UnregisterDelegates();
}

// ---- Switches ----

void ToggleSwitchSection::Describe(Fields<ToggleSwitchSection>& fields) {
    // Required, because Awake and RegisterDelegates use the switch without a null test.
    fields.Required("m_ToggleSwitch", &ToggleSwitchSection::m_ToggleSwitch);
}

void ToggleSwitchSection::Awake() {
    SettingsSection::Awake();
    // Set without notifying, so that showing the stored value does not count as a change by the
    // player and save it again.
    m_ToggleSwitch->SetIsOnWithoutNotify(LoadState());
}

void ToggleSwitchSection::RegisterDelegates() {
    // Remove before Add leaves exactly one listener, so one flip of the switch saves once even
    // after repeated registration.
    m_ToggleSwitch->ValueChanged.Remove(this, &ToggleSwitchSection::SaveState);
    m_ToggleSwitch->ValueChanged.Add(this, &ToggleSwitchSection::SaveState);
}

void ToggleSwitchSection::UnregisterDelegates() {
    // The switch may already be gone when the row is being torn down, hence a test that
    // RegisterDelegates does not make.
    if (m_ToggleSwitch) m_ToggleSwitch->ValueChanged.Remove(this, &ToggleSwitchSection::SaveState);
}

// This row and the two after it differ only in the preference they read and write; the base does
// the rest.
bool MusicSection::LoadState() const {
    return UserPreferences::MusicEnabled();
}

void MusicSection::SaveState(bool isOn) {
    UserPreferences::SetMusicEnabled(isOn, true);
}

bool SoundEffectsSection::LoadState() const {
    return UserPreferences::SoundEffectsEnabled();
}

void SoundEffectsSection::SaveState(bool isOn) {
    UserPreferences::SetSoundEffectsEnabled(isOn, true);
}

bool VoiceoversSection::LoadState() const {
    return UserPreferences::VoiceoversEnabled();
}

void VoiceoversSection::SaveState(bool isOn) {
    UserPreferences::SetVoiceoversEnabled(isOn, true);
}

void AdvertisementsSection::Describe(Fields<AdvertisementsSection>& fields) {
    fields.Required("m_AdvertisementsToggle", &AdvertisementsSection::m_AdvertisementsToggle);
}

bool AdvertisementsSection::IsSectionEnabled() const {
    // Both must agree: a configuration that enables the row is not enough while the helper forbids
    // the change, and the helper is not asked when the configuration already says no.
    return SettingsSection::IsSectionEnabled() && Tavix::Advertisements::AdvertisementHelper::CanToggleAdvertisement();
}

void AdvertisementsSection::Awake() {
    SettingsSection::Awake();
    // As in the other switches, the stored choice is shown without calling OnToggled.
    m_AdvertisementsToggle->SetIsOnWithoutNotify(UserPreferences::AreAdvertisementsEnabled());
}

void AdvertisementsSection::RegisterDelegates() {
    m_AdvertisementsToggle->ValueChanged.Remove(this, &AdvertisementsSection::OnToggled);
    m_AdvertisementsToggle->ValueChanged.Add(this, &AdvertisementsSection::OnToggled);
}

void AdvertisementsSection::UnregisterDelegates() {
    if (m_AdvertisementsToggle) m_AdvertisementsToggle->ValueChanged.Remove(this, &AdvertisementsSection::OnToggled);
}

void AdvertisementsSection::OnToggled(bool isOn) {
    UserPreferences::SetAdvertisementsEnabled(isOn);
}

// ---- Texts ----

void CreditsSection::Describe(Fields<CreditsSection>& fields) {
    fields.Required("m_ExpandableSection", &CreditsSection::m_ExpandableSection);
    fields.Required("m_ContentDisplay", &CreditsSection::m_ContentDisplay);
    fields.Optional("m_Scroller", &CreditsSection::m_Scroller);
}

void CreditsSection::Awake() {
    SettingsSection::Awake();
    // Bound from Awake to OnDestroy rather than in RegisterDelegates, so this listener stays while
    // the row is disabled, unlike the locale listener.
    m_ExpandableSection->OpenStarted.Add(this, &CreditsSection::OnOpenStarted);
}

void CreditsSection::OnDestroy() {
    if (m_ExpandableSection) m_ExpandableSection->OpenStarted.Remove(this, &CreditsSection::OnOpenStarted);
    SettingsSection::OnDestroy();
}

// Works line by line. "ART_LEAD\nLead Artist\nART" has its first line looked up; the second has
// lower case letters and a space, and the third has no underscore, so both stay. Without a
// localization service the text comes back unchanged.
std::string CreditsSection::Translated(const std::string& credits) {
    const auto service = ILocalizationService::Find();
    if (!service) return credits;
    const auto isKey = [](std::string_view line) {
        // The empty test must come first, since front() on an empty line is undefined. The first
        // character must be a capital, so "_ART" and "3_ART" are no keys. The casts matter because
        // the character functions do not accept the negative values that bytes of accented letters
        // can have.
        return !line.empty() && line.find('_') != std::string_view::npos &&
               std::isupper(static_cast<unsigned char>(line.front())) && std::ranges::all_of(line, [](char c) {
                   return std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) ||
                          c == '_';
               });
    };
    const std::vector<std::string> lines = Strings::Split(credits, '\n');
    std::string result;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) result += '\n';
        // The line is its own fallback, so a key without a translation shows as the key itself.
        result += isKey(lines[i]) ? service->GetText(lines[i], lines[i]) : lines[i];
    }
    return result;
}

void CreditsSection::Initialize(const Ref<SettingsConfiguration>& configuration) {
    // Only stored here; OnOpenStarted passes it to the display, so a row that is never opened
    // costs no text layout at this point.
    m_Content = Translated(configuration->GetCredits());
}

void CreditsSection::RegisterDelegates() {
    if (const auto service = ILocalizationService::Find()) {
        service->LocaleUpdated.Remove(this, &CreditsSection::OnLocaleUpdated);
        service->LocaleUpdated.Add(this, &CreditsSection::OnLocaleUpdated);
    }
}

void CreditsSection::UnregisterDelegates() {
    if (const auto service = ILocalizationService::Find()) {
        service->LocaleUpdated.Remove(this, &CreditsSection::OnLocaleUpdated);
    }
}

void CreditsSection::OnLocaleUpdated(const Tavix::Localization::Locales::Locale&) {
    // Locale events can arrive as soon as the row is enabled, which may be before SetConfiguration
    // has run.
    if (!m_Configuration) return;
    m_Content = Translated(m_Configuration->GetCredits());
    m_ContentDisplay->SetContent(m_Content);
}

void CreditsSection::OnOpenStarted() {
    // An empty string means that nothing is waiting, either because there is no text or because an
    // earlier opening has handed it over and cleared it.
    if (m_Content.empty()) return;
    m_ContentDisplay->SetContent(m_Content);
    m_Content.clear();
}

void HowToPlaySection::Describe(Fields<HowToPlaySection>& fields) {
    fields.Required("m_ExpandableSection", &HowToPlaySection::m_ExpandableSection);
    fields.Required("m_ContentDisplay", &HowToPlaySection::m_ContentDisplay);
}

std::string HowToPlaySection::ToString(const OrderedMap<std::string, std::string>& questionsAndAnswers) {
    const auto service = ILocalizationService::Find();
    // The default is empty, so a missing text can be told from a real one and its pair is left out
    // below. Without a service every text is empty and the whole result is too.
    const auto text = [&](const std::string& key) { return service ? service->GetText(key, "") : std::string(); };
    std::string result;
    for (const auto& [questionKey, answerKey] : questionsAndAnswers) {
        const std::string question = text(questionKey);
        const std::string answer = text(answerKey);
        if (!question.empty() && !answer.empty()) {
            // Each line gets its own pair of bold tags, so no tag spans a line break. The question
            // "A\nB" with the answer "C" gives "<b>A</b>\n<b>B</b>\nC\n", and the line break added
            // after the pair makes the blank line.
            for (const std::string& line : Strings::Split(question, '\n')) result += Format("<b>{0}</b>\n", line);
            result += answer + "\n";
        }
        result += "\n";
    }
    // Takes off the line breaks left at both ends, such as those behind the last answer or from a
    // first pair without texts.
    return std::string(Strings::Trim(result, "\n"));
}

void HowToPlaySection::Awake() {
    SettingsSection::Awake();
    m_ExpandableSection->OpenStarted.Add(this, &HowToPlaySection::OnOpenStarted);
}

void HowToPlaySection::OnDestroy() {
    if (m_ExpandableSection) m_ExpandableSection->OpenStarted.Remove(this, &HowToPlaySection::OnOpenStarted);
    SettingsSection::OnDestroy();
}

void HowToPlaySection::Update() {
    // The flag set by OnLayoutCompleted is taken and cleared before the update, so several
    // completed layouts lead to one update, and a layout completed during UpdateConstraints is
    // kept for the next frame.
    if (!std::exchange(m_IsConstraintsUpdateRequested, false)) return;
    m_ExpandableSection->UpdateConstraints();
}

void HowToPlaySection::Initialize(const Ref<SettingsConfiguration>& configuration) {
    m_Content = ToString(configuration->GetHowToPlay());
}

void HowToPlaySection::RegisterDelegates() {
    m_ContentDisplay->LayoutCompleted.Remove(this, &HowToPlaySection::OnLayoutCompleted);
    m_ContentDisplay->LayoutCompleted.Add(this, &HowToPlaySection::OnLayoutCompleted);
    if (const auto service = ILocalizationService::Find()) {
        service->LocaleUpdated.Remove(this, &HowToPlaySection::OnLocaleUpdated);
        service->LocaleUpdated.Add(this, &HowToPlaySection::OnLocaleUpdated);
    }
}

void HowToPlaySection::UnregisterDelegates() {
    if (m_ContentDisplay) m_ContentDisplay->LayoutCompleted.Remove(this, &HowToPlaySection::OnLayoutCompleted);
    if (const auto service = ILocalizationService::Find()) {
        service->LocaleUpdated.Remove(this, &HowToPlaySection::OnLocaleUpdated);
    }
}

// Only a stored text is given: a second opening keeps what the first one showed.
void HowToPlaySection::OnOpenStarted() {
    if (m_Content.empty()) return;
    m_ContentDisplay->SetContent(m_Content);
    m_Content.clear();
}

void HowToPlaySection::OnLocaleUpdated(const Tavix::Localization::Locales::Locale&) {
    // The configuration holds keys, not texts, so the new language needs the whole string built
    // again.
    if (!m_Configuration) return;
    m_Content = ToString(m_Configuration->GetHowToPlay());
    m_ContentDisplay->SetContent(m_Content);
}

// ---- Buttons ----

void ResetSection::Describe(Fields<ResetSection>& fields) {
    fields.Required("m_ResetButton", &ResetSection::m_ResetButton);
}

bool ResetSection::IsSectionEnabled() const {
    // Without a registered handler a reset could not be carried out, so the row stays hidden.
    return SettingsSection::IsSectionEnabled() && SettingsConfiguration::ResetHandler() != nullptr;
}

void ResetSection::RegisterDelegates() {
    m_ResetButton->Released.Remove(this, &ResetSection::OnResetReleased);
    m_ResetButton->Released.Add(this, &ResetSection::OnResetReleased);
}

void ResetSection::UnregisterDelegates() {
    if (m_ResetButton) m_ResetButton->Released.Remove(this, &ResetSection::OnResetReleased);
}

void ResetSection::OnResetReleased(ITXUIButton&) {
    // Asked again at the press, since the handler may have changed after the row was shown. The
    // row itself resets nothing; it only opens the prompt.
    if (const auto& handler = SettingsConfiguration::ResetHandler()) handler->ShowConfirmationPrompt();
}

void StoreSection::Describe(Fields<StoreSection>& fields) {
    fields.Optional("m_StoreBannerBackground", &StoreSection::m_StoreBannerBackground);
    fields.Required("m_StoreButton", &StoreSection::m_StoreButton);
    fields.Optional("m_DefaultBackground", &StoreSection::m_DefaultBackground);
    fields.Optional("m_BannerImageAnchor", &StoreSection::m_BannerImageAnchor);
    fields.Optional("m_BannerTextAnchor", &StoreSection::m_BannerTextAnchor);
}

void StoreSection::Initialize(const Ref<SettingsConfiguration>& configuration) {
    // Initialize runs again for each new configuration, so the banners of the previous one go
    // first; otherwise they would pile up under the anchors.
    if (m_StoreBannerImage) Destroy(m_StoreBannerImage);
    if (m_StoreBannerText) Destroy(m_StoreBannerText);
    if (!configuration) return;

    const auto place = [](const Ref<GameObject>& original, const Ref<Transform>& anchor) -> Ref<GameObject> {
        // A missing prefab or anchor gives null, which also clears the member that pointed to the
        // destroyed banner.
        if (!original || !anchor) return nullptr;
        return Instantiate(original, anchor);
    };
    m_StoreBannerImage = place(configuration->StoreBannerImagePrefab(), m_BannerImageAnchor);
    m_StoreBannerText = place(configuration->StoreBannerTextPrefab(), m_BannerTextAnchor);
    if (m_StoreBannerBackground && configuration->StoreBannerBackgroundMaterial()) {
        // The image gets an instance of its own, held by the row, rather than the material that
        // the configuration shares.
        m_BannerMaterial = Owned<Material>(Instantiate(configuration->StoreBannerBackgroundMaterial()));
        m_StoreBannerBackground->SetMaterial(m_BannerMaterial);
        // The default background gives way only when a banner material is really in place.
        if (m_DefaultBackground) m_DefaultBackground->SetEnabled(false);
    }
    if (const auto flow = m_StoreButton->GetComponent<FlowButtonEffect>()) {
        flow->SetAction(configuration->StoreFlowAction());
    }
    if (const auto colours = m_StoreButton->GetComponent<ButtonEffects::StoreButtonEffect>()) colours->SetGraphics();
}

}  // namespace TavixStudios::Settings::Views::Sections
