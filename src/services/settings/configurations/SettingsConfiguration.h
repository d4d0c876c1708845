/*
 * Declares the record that the settings screen and its buttons query, along with the section ids
 * and link types they query it by. Its data comes from authored fields, from a JSON document and
 * from sub-records for credits, help and longer texts. Load has to run before the links and texts
 * can be relied on; until then the getters return initial or empty values. The reset handler and
 * the sections disabled by code are shared by the application rather than stored in a record.
 */
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "persistence/config/SwrveDynamicConfiguration.h"
#include "services/settings/configurations/ExternalLogo.h"
#include "services/settings/configurations/UrlMap.h"

namespace Engine {
class GameObject;
class Material;
}  // namespace Engine

namespace TavixStudios::Settings::Credits {
// The sub-record types are only declared here, so code that calls methods on a record returned by
// the getters must include that record's own header.
class CreditsConfiguration;
}
namespace TavixStudios::Settings::Help {
class HelpConfiguration;
}
namespace TavixStudios::Settings::LocalizedTextFile {
class PrivacyPolicyConfiguration;
class UserAgreementConfiguration;
class HelpAndFaqConfiguration;
}  // namespace TavixStudios::Settings::LocalizedTextFile

namespace TavixStudios::Settings::Functions {
class ResetHandler;
}

namespace TavixStudios::Settings::Configurations {

/// The outside pages that the settings screen's link buttons open.
enum class eUrlType { NONE, TAVIX, FACEBOOK, MORE_APPS, MORE_FAQ, PRIVACY_POLICY, USER_AGREEMENT, YOUTUBE };
// The names are repeated from the enum, so a new page needs an entry in both lists and a case in
// SettingsConfiguration::GetUrl, which otherwise returns an empty address for it.
ENGINE_ENUM(eUrlType, NONE, TAVIX, FACEBOOK, MORE_APPS, MORE_FAQ, PRIVACY_POLICY, USER_AGREEMENT, YOUTUBE);

/// The ids that the settings screen's rows carry, and that "DisabledSections" lists.
namespace SectionIds {
// Documents spell these texts out, so changing one stops existing documents from disabling that
// section. The comparison is exact and case-sensitive.
inline constexpr std::string_view ADVERTISEMENTS = "ADVERTISEMENTS";
inline constexpr std::string_view AUDIO = "AUDIO";
inline constexpr std::string_view AUDIO_MUSIC = "AUDIO_MUSIC";
inline constexpr std::string_view AUDIO_VOICEOVERS = "AUDIO_VOICEOVERS";
inline constexpr std::string_view CREDITS = "CREDITS";
inline constexpr std::string_view HELP_AND_FAQ = "HELP_AND_FAQ";
inline constexpr std::string_view HOW_TO_PLAY = "HOW_TO_PLAY";
inline constexpr std::string_view LANGUAGE = "LANGUAGE";
inline constexpr std::string_view MORE_TAVIX = "MORE_TAVIX";
inline constexpr std::string_view PRIVACY_POLICY = "PRIVACY_POLICY";
inline constexpr std::string_view RATE_THIS_APP = "RATE_THIS_APP";
inline constexpr std::string_view RESET = "RESET";
inline constexpr std::string_view STORE = "STORE";
inline constexpr std::string_view SOCIAL_NETWORKING = "SOCIAL_NETWORKING";
// An id does not cover others that begin with it: listing "SOCIAL" leaves "SOCIAL_FACEBOOK"
// enabled, because the whole text is looked up.
inline constexpr std::string_view SOCIAL = "SOCIAL";
inline constexpr std::string_view SOCIAL_FACEBOOK = "SOCIAL_FACEBOOK";
inline constexpr std::string_view SOCIAL_WEBSITE = "SOCIAL_WEBSITE";
inline constexpr std::string_view SOCIAL_YOUTUBE = "SOCIAL_YOUTUBE";
inline constexpr std::string_view USER_AGREEMENT = "USER_AGREEMENT";
inline constexpr std::string_view VERSION = "VERSION";
}  // namespace SectionIds

/// The document "Settings", and the authored record "DynamicConfigs/Settings" that holds the settings screen's
/// flow actions, preference keys and texts. Every outside page is empty until a document gives it.
class SettingsConfiguration final : public ::TavixStudios::Configurations::SwrveDynamicConfiguration {
public:
    static constexpr std::string_view CONFIG_FILENAME = "Settings";
    // Read from the top level of the same document as the names in Keys. It decides whether
    // ShowESRB is true and is separate from the logo record's own Show member.
    static constexpr std::string_view SHOW_ESRB_KEY = "ShowESRB";

    // The values differ in form. The privacy policy, user agreement, Tavix and more-apps members
    // are tables, the Facebook and YouTube ones are plain text, "DisabledSections" is a list, and
    // "ESRB" is a string that itself contains JSON.
    struct Keys {
        static constexpr std::string_view DISABLED_SECTIONS = "DisabledSections";
        static constexpr std::string_view PRIVACY_POLICY = "PrivacyPolicyUrl";
        static constexpr std::string_view USER_AGREEMENT = "UserAgreementUrl";
        static constexpr std::string_view TAVIX_URL = "TavixUrl";
        static constexpr std::string_view FACEBOOK_URL = "FacebookUrl";
        static constexpr std::string_view MORE_APPS_URL = "MoreAppsUrl";
        static constexpr std::string_view YOUTUBE_URL = "YoutubeUrl";
        static constexpr std::string_view SHOULD_USE_AGEGATE = "ShouldUseAgeGate";
        static constexpr std::string_view ESRB = "ESRB";
    };
    struct Defaults {
        // Serves both as the initial value and as the fallback at each document load, so the gate
        // stays on unless the current document turns it off.
        static constexpr bool SHOULD_USE_AGEGATE = true;
        /// The JSON text of a default logo record.
        static const std::string& ESRB();
    };

    static void Describe(Engine::Fields<SettingsConfiguration>& fields);

    SettingsConfiguration();
    // Defined in the source file, where the sub-record types held by the owning members are
    // complete.
    ~SettingsConfiguration() override;

    std::string Key() const override { return std::string(CONFIG_FILENAME); }
    /// The document by key, then the credits and help records, then the preference keys.
    void Load(std::string_view key) override;
    using ::TavixStudios::Configurations::DynamicConfiguration::Load;
    // Creates a record when none is authored. Called on its own, it does not subscribe to a record
    // it has just created; Load and OnEnable do that.
    void LoadCreditsConfiguration();
    void LoadHelpConfiguration();
    // Const because this record stays unchanged; what changes is the key set of UserPreferences.
    void SetUserPreferenceKeys() const;

    /// An empty id is always enabled.
    bool IsSectionEnabled(std::string_view sectionId) const;
    // Empty for NONE and for a page that has not been given, so callers must be ready for an empty
    // address.
    std::string GetUrl(eUrlType type) const;
    std::string GetMoreFaqUrl() const;

    std::string Credits() const { return GetCredits(); }
    std::string GetCredits() const;
    Engine::OrderedMap<std::string, std::string> HowToPlay() const { return GetHowToPlay(); }
    Engine::OrderedMap<std::string, std::string> GetHowToPlay() const;
    // The title and text getters return empty text when their record is not authored, since Load
    // does not create these records as it does for credits and help.
    std::string PrivacyPolicyTitle() const;
    std::string PrivacyPolicy() const;
    std::string UserAgreementTitle() const;
    std::string UserAgreement() const;
    std::string HelpAndFaqTitle() const;
    /// The text, then directly the address of the help pages.
    std::string HelpAndFaq() const;

    const std::string& AgeGateFlowAction() const { return m_AgeGateFlowAction; }
    const std::string& HomeButtonFlowAction() const { return m_HomeButtonFlowAction; }
    // Changes the field only and raises no update event, so code that has already read the old
    // action keeps it.
    void SetHomeButtonFlowAction(std::string action) { m_HomeButtonFlowAction = std::move(action); }
    const std::string& StoreFlowAction() const { return m_StoreFlowAction; }
    Engine::Ref<Engine::GameObject> StoreBannerImagePrefab() const { return m_StoreBannerImagePrefab; }
    Engine::Ref<Engine::GameObject> StoreBannerTextPrefab() const { return m_StoreBannerTextPrefab; }
    Engine::Ref<Engine::Material> StoreBannerBackgroundMaterial() const { return m_StoreBannerBackgroundMaterial; }
    const std::string& MobileDataPreferenceKey() const { return m_MobileDataPreferenceKey; }
    const std::string& MusicPreferenceKey() const { return m_MusicPreferenceKey; }
    const std::string& SoundEffectsPreferenceKey() const { return m_SoundEffectsPreferenceKey; }
    const std::string& VoiceoversPreferenceKey() const { return m_VoiceoversPreferenceKey; }
    const std::vector<Engine::Ref<Engine::GameObject>>& CustomButtons() const { return m_CustomButtons; }
    bool ShouldUseAgeGate() const { return m_ShouldUseAgeGate; }
    bool ShowESRB() const { return m_ShowESRB; }
    // The reference points into this record, and the next document load overwrites the logo in
    // place. Copy it if the old values are still needed afterwards.
    const ExternalLogo& ESRBLogo() const { return m_ESRBLogo; }

    // The class also has a method named Credits, yet "Credits::" still finds the namespace,
    // because name lookup before "::" ignores functions.
    Engine::Ref<Credits::CreditsConfiguration> CreditsConfiguration() const { return m_CreditsConfiguration; }
    Engine::Ref<Help::HelpConfiguration> HelpConfiguration() const { return m_HelpConfiguration; }

    /// The one the game registers at start-up; none until then.
    static std::shared_ptr<Functions::ResetHandler>& ResetHandler();
    /// Sections that code switches off while the game runs.
    static std::set<std::string, std::less<>>& CustomDisabledSectionIds();

protected:
    void LoadFromJsonFile(const JsonUtilities::JSONFile& document) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // May be called with true repeatedly; each record still ends up with one handler.
    void ListenToSubRecords(bool isListening);
    void OnSubRecordUpdated(::TavixStudios::Configurations::DynamicConfiguration& record);

    // These initial texts hold when the authored record leaves the field out, and when
    // SettingsInitializer has to create the record itself.
    std::string m_AgeGateFlowAction = "GO_TO_AGE_GATE";
    std::string m_HomeButtonFlowAction = "CLOSE";
    std::string m_StoreFlowAction = "GO_TO_STORE";
    ::TavixStudios::Configurations::JSON::PlatformSpecificUrl m_MoreAppsUrl;
    ::TavixStudios::Configurations::JSON::PlatformSpecificUrl m_TavixUrl;
    std::string m_FacebookUrl;
    std::string m_YoutubeUrl;
    Engine::Ref<Engine::GameObject> m_StoreBannerImagePrefab;
    Engine::Ref<Engine::GameObject> m_StoreBannerTextPrefab;
    Engine::Ref<Engine::Material> m_StoreBannerBackgroundMaterial;
    ::TavixStudios::Configurations::JSON::LocalizedUrl m_PrivacyPolicyUrl;
    ::TavixStudios::Configurations::JSON::LocalizedUrl m_UserAgreementUrl;
    // These name the player's stored switches, so another text points UserPreferences at another
    // entry and the value saved under the old name is no longer read.
    std::string m_MobileDataPreferenceKey = "MobileDataEnabled";
    std::string m_MusicPreferenceKey = "MusicEnabled";
    std::string m_SoundEffectsPreferenceKey = "SoundEffectsEnabled";
    std::string m_VoiceoversPreferenceKey = "VoiceoversEnabled";
    std::vector<Engine::Ref<Engine::GameObject>> m_CustomButtons;
    // Load fills this ref and the help one if they are empty; the three text refs below may stay
    // empty, which their getters check.
    Engine::Ref<Credits::CreditsConfiguration> m_CreditsConfiguration;
    Engine::Ref<Help::HelpConfiguration> m_HelpConfiguration;
    Engine::Ref<LocalizedTextFile::PrivacyPolicyConfiguration> m_PrivacyPolicyConfiguration;
    Engine::Ref<LocalizedTextFile::UserAgreementConfiguration> m_UserAgreementConfiguration;
    Engine::Ref<LocalizedTextFile::HelpAndFaqConfiguration> m_HelpAndFaqConfiguration;
    bool m_ShouldUseAgeGate = Defaults::SHOULD_USE_AGEGATE;
    bool m_ShowESRB = true;
    ExternalLogo m_ESRBLogo;
    // The transparent comparison lets IsSectionEnabled look up a string_view without first
    // building a string.
    std::set<std::string, std::less<>> m_DisabledSectionIds;

    // The records made here when none is authored.
    Engine::Owned<Credits::CreditsConfiguration> m_OwnedCredits;
    // Empty while an authored help record is in use; otherwise it keeps alive the record that
    // m_HelpConfiguration points to.
    Engine::Owned<Help::HelpConfiguration> m_OwnedHelp;
};

}  // namespace TavixStudios::Settings::Configurations
