/*
 * Keeps the data behind the settings screen: authored fields listed in Describe, values read from
 * the JSON document, and sub-records for credits, help and longer texts. Load runs the base load
 * by key, loads the sub-records, hands the preference keys to UserPreferences and then subscribes
 * to the sub-records. The getters answer from that state and give empty results where a sub-record
 * is missing. An update of a sub-record is passed on through this record's own update event.
 */
#include "services/settings/configurations/SettingsConfiguration.h"

#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "persistence/preferences/UserPreferences.h"
#include "services/settings/functions/SettingsFunctionHandler.h"
#include "services/settings/texts/CreditsConfiguration.h"
#include "services/settings/texts/HelpConfiguration.h"
#include "services/settings/texts/LocalizedTextFileConfiguration.h"

namespace TavixStudios::Settings::Configurations {

using namespace Engine;
namespace Hashtable = Extensions::HashtableExtensions;

ENGINE_CLASS(SettingsConfiguration, ::TavixStudios::Configurations::SwrveDynamicConfiguration);

namespace {

// An authored record is used as it is. Only an empty ref gets a new record, which the owner keeps
// alive while the ref points to it. A second call finds the ref set and loads the same record
// again instead of creating another.
template <class Record>
void LoadSubRecord(Ref<Record>& record, Owned<Record>& owned) {
    if (!record) {
        owned = Create<Record>();
        record = owned;
    }
    record->Load();
}

}  // namespace

// Built once, on the first call, from a default-constructed logo, so the member defaults in
// ExternalLogo remain the one place where the default logo is defined.
const std::string& SettingsConfiguration::Defaults::ESRB() {
    static const std::string text = ExternalLogo{}.ToJson();
    return text;
}

// Each string is the name under which an authored record gives the field, so renaming one here
// cuts it off from values already authored. The links, the age gate switch, the logo and the
// disabled sections are not listed, because LoadFromJsonFile sets them from the document.
void SettingsConfiguration::Describe(Fields<SettingsConfiguration>& fields) {
    fields.Optional("m_AgeGateFlowAction", &SettingsConfiguration::m_AgeGateFlowAction);
    fields.Optional("m_HomeButtonFlowAction", &SettingsConfiguration::m_HomeButtonFlowAction);
    fields.Optional("m_StoreFlowAction", &SettingsConfiguration::m_StoreFlowAction);
    fields.Optional("m_StoreBannerImagePrefab", &SettingsConfiguration::m_StoreBannerImagePrefab);
    fields.Optional("m_StoreBannerTextPrefab", &SettingsConfiguration::m_StoreBannerTextPrefab);
    fields.Optional("m_StoreBannerBackgroundMaterial", &SettingsConfiguration::m_StoreBannerBackgroundMaterial);
    fields.Optional("m_MobileDataPreferenceKey", &SettingsConfiguration::m_MobileDataPreferenceKey);
    fields.Optional("m_MusicPreferenceKey", &SettingsConfiguration::m_MusicPreferenceKey);
    fields.Optional("m_SoundEffectsPreferenceKey", &SettingsConfiguration::m_SoundEffectsPreferenceKey);
    fields.Optional("m_VoiceoversPreferenceKey", &SettingsConfiguration::m_VoiceoversPreferenceKey);
    fields.Optional("m_CustomButtons", &SettingsConfiguration::m_CustomButtons);
    fields.Optional("m_CreditsConfiguration", &SettingsConfiguration::m_CreditsConfiguration);
    fields.Optional("m_HelpConfiguration", &SettingsConfiguration::m_HelpConfiguration);
    fields.Optional("m_PrivacyPolicyConfiguration", &SettingsConfiguration::m_PrivacyPolicyConfiguration);
    fields.Optional("m_UserAgreementConfiguration", &SettingsConfiguration::m_UserAgreementConfiguration);
    fields.Optional("m_HelpAndFaqConfiguration", &SettingsConfiguration::m_HelpAndFaqConfiguration);
}

// The default text and the empty fallback describe the same logo, so the record starts with a
// shown, tappable logo that has no page and no age gate.
SettingsConfiguration::SettingsConfiguration() : m_ESRBLogo(ExternalLogo::FromJson(Defaults::ESRB(), {})) {}

SettingsConfiguration::~SettingsConfiguration() = default;

void SettingsConfiguration::Load(std::string_view key) {
    SwrveDynamicConfiguration::Load(key);
    LoadCreditsConfiguration();
    LoadHelpConfiguration();
    // Nothing else reads the authored texts' documents.
    if (m_PrivacyPolicyConfiguration) m_PrivacyPolicyConfiguration->Load();
    if (m_UserAgreementConfiguration) m_UserAgreementConfiguration->Load();
    if (m_HelpAndFaqConfiguration) m_HelpAndFaqConfiguration->Load();
    // The keys are authored fields of this record, and SettingsInitializer loads the player's
    // preferences only after this Load has returned, so the keys are in place by then.
    SetUserPreferenceKeys();
    // OnEnable can run before the credits and help records have been created, so the subscription
    // is repeated once they exist.
    ListenToSubRecords(true);
}

void SettingsConfiguration::LoadCreditsConfiguration() {
    LoadSubRecord(m_CreditsConfiguration, m_OwnedCredits);
}

void SettingsConfiguration::LoadHelpConfiguration() {
    LoadSubRecord(m_HelpConfiguration, m_OwnedHelp);
}

// GetKeys returns a reference, so these assignments change the key set that UserPreferences itself
// holds.
void SettingsConfiguration::SetUserPreferenceKeys() const {
    UserPreferences::Keys& keys = UserPreferences::GetKeys();
    keys.MobileDataEnabledKey = m_MobileDataPreferenceKey;
    keys.MusicEnabledKey = m_MusicPreferenceKey;
    keys.SoundEffectsEnabledKey = m_SoundEffectsPreferenceKey;
    keys.VoiceoversEnabledKey = m_VoiceoversPreferenceKey;
}

// Members left out of the document fall into two groups. Links keep the value they had, while the
// age gate, the logo, its visibility and the disabled sections return to their defaults. For
// example, a document that holds only "ShowESRB": false hides the logo, turns the age gate back on
// and enables all sections it had disabled, but leaves an earlier Facebook address in place.
void SettingsConfiguration::LoadFromJsonFile(const JsonUtilities::JSONFile& document) {
    const Table& values = document.Values();
    m_DisabledSectionIds.clear();

    if (const Table* urls = values.Get(Keys::PRIVACY_POLICY).TryAs<Table>()) m_PrivacyPolicyUrl.Load(*urls);
    if (const Table* urls = values.Get(Keys::USER_AGREEMENT).TryAs<Table>()) m_UserAgreementUrl.Load(*urls);
    if (const Table* urls = values.Get(Keys::TAVIX_URL).TryAs<Table>()) m_TavixUrl.Load(*urls);
    // The present value serves as the fallback here, unlike the constants used for the switches
    // below.
    m_FacebookUrl = Hashtable::GetValue<std::string>(values, Keys::FACEBOOK_URL, m_FacebookUrl);
    m_YoutubeUrl = Hashtable::GetValue<std::string>(values, Keys::YOUTUBE_URL, m_YoutubeUrl);
    if (const Table* urls = values.Get(Keys::MORE_APPS_URL).TryAs<Table>()) m_MoreAppsUrl.Load(*urls);

    m_ShouldUseAgeGate = Hashtable::GetValue(values, Keys::SHOULD_USE_AGEGATE, Defaults::SHOULD_USE_AGEGATE);
    m_ShowESRB = Hashtable::GetValue(values, SHOW_ESRB_KEY, true);
    // The logo is a JSON text inside the document. A malformed one keeps the logo as it was.
    m_ESRBLogo =
        ExternalLogo::FromJson(Hashtable::GetValue<std::string>(values, Keys::ESRB, Defaults::ESRB()), m_ESRBLogo);

    // The set was emptied above, so without a list here the document disables nothing. Entries are
    // kept as their text, and a repeated id counts once.
    if (const List* sections = values.Get(Keys::DISABLED_SECTIONS).TryAs<List>()) {
        for (const Value& section : *sections) m_DisabledSectionIds.insert(section.ToString());
    }
}

// Either set can disable a section. The first belongs to this record and is rebuilt with each
// document; the second is shared by the application and is untouched by a reload.
bool SettingsConfiguration::IsSectionEnabled(std::string_view sectionId) const {
    if (sectionId.empty()) return true;
    return !m_DisabledSectionIds.contains(sectionId) && !CustomDisabledSectionIds().contains(sectionId);
}

// The switch has no default label, so a compiler can warn about a page without a case. NONE leaves
// the switch and gets the empty address below it.
std::string SettingsConfiguration::GetUrl(eUrlType type) const {
    switch (type) {
        case eUrlType::TAVIX: return m_TavixUrl.GetUrl();
        case eUrlType::FACEBOOK: return m_FacebookUrl;
        case eUrlType::MORE_APPS: return m_MoreAppsUrl.GetUrl();
        case eUrlType::MORE_FAQ: return GetMoreFaqUrl();
        case eUrlType::PRIVACY_POLICY: return m_PrivacyPolicyUrl.GetUrl();
        case eUrlType::USER_AGREEMENT: return m_UserAgreementUrl.GetUrl();
        case eUrlType::YOUTUBE: return m_YoutubeUrl;
        case eUrlType::NONE: break;
    }
    return {};
}

std::string SettingsConfiguration::GetMoreFaqUrl() const {
    return m_HelpConfiguration ? m_HelpConfiguration->HelpAndFaqUrl() : std::string();
}

std::string SettingsConfiguration::GetCredits() const {
    return m_CreditsConfiguration ? m_CreditsConfiguration->Content() : std::string();
}

OrderedMap<std::string, std::string> SettingsConfiguration::GetHowToPlay() const {
    return m_HelpConfiguration ? m_HelpConfiguration->HowToPlay() : OrderedMap<std::string, std::string>();
}

std::string SettingsConfiguration::PrivacyPolicyTitle() const {
    return m_PrivacyPolicyConfiguration ? m_PrivacyPolicyConfiguration->Title() : std::string();
}

std::string SettingsConfiguration::PrivacyPolicy() const {
    return m_PrivacyPolicyConfiguration ? m_PrivacyPolicyConfiguration->Text() : std::string();
}

std::string SettingsConfiguration::UserAgreementTitle() const {
    return m_UserAgreementConfiguration ? m_UserAgreementConfiguration->Title() : std::string();
}

std::string SettingsConfiguration::UserAgreement() const {
    return m_UserAgreementConfiguration ? m_UserAgreementConfiguration->Text() : std::string();
}

std::string SettingsConfiguration::HelpAndFaqTitle() const {
    return m_HelpAndFaqConfiguration ? m_HelpAndFaqConfiguration->Title() : std::string();
}

std::string SettingsConfiguration::HelpAndFaq() const {
    // Nothing is put between the two parts: the text "More at: " and the address "X" give "More
    // at: X", so a space or line break must end the text itself. Without the authored text the
    // result is empty, even when the help record has an address.
    return m_HelpAndFaqConfiguration ? m_HelpAndFaqConfiguration->Text() + GetMoreFaqUrl() : std::string();
}

std::shared_ptr<Functions::ResetHandler>& SettingsConfiguration::ResetHandler() {
    return AppState<std::shared_ptr<Functions::ResetHandler>>();
}

// AppState is chosen by type alone, so another use of it with this same set type would share these
// ids.
std::set<std::string, std::less<>>& SettingsConfiguration::CustomDisabledSectionIds() {
    return AppState<std::set<std::string, std::less<>>>();
}

void SettingsConfiguration::OnEnable() {
    SwrveDynamicConfiguration::OnEnable();
    ListenToSubRecords(true);
}

void SettingsConfiguration::OnDisable() {
    ListenToSubRecords(false);
    SwrveDynamicConfiguration::OnDisable();
}

void SettingsConfiguration::ListenToSubRecords(bool isListening) {
    const std::initializer_list<::TavixStudios::Configurations::DynamicConfiguration*> records{
        m_CreditsConfiguration.Get(), m_HelpConfiguration.Get(), m_PrivacyPolicyConfiguration.Get(),
        m_UserAgreementConfiguration.Get(), m_HelpAndFaqConfiguration.Get()};
    for (::TavixStudios::Configurations::DynamicConfiguration* record : records) {
        if (!record) continue;
        // Removing before adding keeps one handler per record, although both OnEnable and Load ask
        // for the subscription.
        record->Updated.Remove(this, &SettingsConfiguration::OnSubRecordUpdated);
        if (isListening) record->Updated.Add(this, &SettingsConfiguration::OnSubRecordUpdated);
    }
}

// The sub-record is handed on, not this record, so a handler has to check what it receives, as
// SettingsInitializer does with its cast.
void SettingsConfiguration::OnSubRecordUpdated(::TavixStudios::Configurations::DynamicConfiguration& record) {
    InvokeUpdatedEvent(record);
}

}  // namespace TavixStudios::Settings::Configurations
