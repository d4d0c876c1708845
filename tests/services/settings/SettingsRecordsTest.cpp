/*
 * Loads the settings documents from JSON and checks what each keeps, replaces or rejects, from
 * address maps, credits, help and legal texts up to the whole settings record. Tests that depend
 * on a language call StartLocalization first, and may switch the locale later without loading the
 * document again. The last parts cover when the legal notice appears, the record shipped with the
 * game, and user preferences with their effect on the audio manager. Saved values, static settings
 * and the active locale are shared state, so the order of the steps inside a test matters.
 */
#include "core/initialization/ModuleInitializer.h"
#include "engine/base/formats/Json.h"
#include "persistence/preferences/UserPreferences.h"
#include "persistence/save/SaveManager.h"
#include "platform/localization/service/ILocalizationService.h"
#include "services/settings/configurations/SettingsConfiguration.h"
#include "services/settings/configurations/SettingsInitializer.h"
#include "services/settings/configurations/UrlMap.h"
#include "services/settings/legal/LegalPopupConfiguration.h"
#include "services/settings/legal/LegalRequirementsManager.h"
#include "services/settings/texts/CreditsConfiguration.h"
#include "services/settings/texts/HelpConfiguration.h"
#include "services/settings/texts/LocalizedTextFileConfiguration.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace TavixStudios::Settings;
using Configurations::eUrlType;
using Configurations::SettingsConfiguration;
using TavixStudios::Configurations::JSON::LocalizedUrl;
using TavixStudios::Configurations::JSON::PlatformSpecificUrl;
using TavixStudios::Configurations::JSON::TitledList;

namespace {

class SettingsRecords : public EngineTest {
protected:
    // Brings up the save manager, then the localization module, and sets the locale last because
    // the service must exist by then. The locale text must be parsable, as the result is used
    // without a check.
    static void StartLocalization(const char* locale) {
        SaveManager::PrewarmInstance();
        Resources::Load<Tavix::Initialization::ModuleInitializer<>>("Initialization/Modules/Localization")
            ->Initialize();
        Service().SetLocale(*Tavix::Localization::Locales::Locale::Parse(locale));
    }
    // Call StartLocalization before this: the service is dereferenced directly.
    static Tavix::Localization::Services::ILocalizationService& Service() {
        return *Tavix::Localization::Services::ILocalizationService::Find();
    }
};

TEST_F(SettingsRecords, UrlMapsPickTheExactKeyThenTheDefault) {
    LocalizedUrl legal;
    // Of the four entries, DEFAULT and fr are kept. The empty text and the number are left out, so
    // they cannot hide the default.
    legal.Load(Json::Parse(R"({"DEFAULT": "a", "fr": "b", "de": "", "es": 3})").As<Table>());
    EXPECT_EQ(legal.GetUrl(), "a") << "no localization service";
    EXPECT_FALSE(legal.GetValue("de")) << "an empty address is not loaded";
    EXPECT_FALSE(legal.GetValue("es"));

    StartLocalization("fr");
    EXPECT_EQ(legal.GetUrl(), "b");
    Service().SetLocale(*Tavix::Localization::Locales::Locale::Parse("de"));
    // German was dropped on loading, so the lookup ends at DEFAULT.
    EXPECT_EQ(legal.GetUrl(), "a");

    PlatformSpecificUrl store(Json::Parse(R"({"DEFAULT": "x", "GOOGLEPLAY": "y"})").As<Table>());
    EXPECT_EQ(store.GetUrl(), "y");
    store.Load(Json::Parse(R"({"IOS": "z"})").As<Table>());
    // Neither the platform's key nor DEFAULT is in the new table, so the result is empty rather
    // than the old "y".
    EXPECT_EQ(store.GetUrl(), "") << "a second table drops every entry of the first";

    const TitledList misshapen(Json::Parse(R"({"Name": 3, "Entries": {}})").As<Table>());
    EXPECT_EQ(misshapen.Name(), "");
    // Entries of the wrong shape count as absent, while the constructor without values at the end
    // of this test gives an empty list.
    EXPECT_FALSE(misshapen.Entries());
    const TitledList cars(Json::Parse(R"({"Name": "Cars", "Entries": ["Red", 2]})").As<Table>());
    EXPECT_EQ(cars.Name(), "Cars");
    // The items are not filtered by type: the number 2 stays beside the text.
    EXPECT_EQ(cars.Entries(), (List{"Red", 2}));
    EXPECT_EQ(TitledList(std::nullopt, std::nullopt).Entries(), List());
}

TEST_F(SettingsRecords, CreditsFlattenDepthFirst) {
    const auto credits = Create<Credits::CreditsConfiguration>();
    credits->LoadFromJsonString(R"({"Credits": [{"Name": "A", "Entries": ["B", "C"]},
        {"Name": "S", "Children": [{"Name": "T", "Entries": ["U"]}]}]})");
    // Names and entries take a line each, and a blank line closes the group of A. S has a blank
    // line before its child, and after U one blank line closes T and another closes S.
    EXPECT_EQ(credits->Content(), "A\nB\nC\n\nS\n\nT\nU\n\n\n");

    credits->LoadFromJsonString(R"({"Other": 1})");
    EXPECT_EQ(credits->Content(), "A\nB\nC\n\nS\n\nT\nU\n\n\n") << "no \"Credits\" keeps the text";
    // An empty list is a real value and clears the text, unlike the missing key above.
    credits->LoadFromJsonString(R"({"Credits": []})");
    EXPECT_EQ(credits->Content(), "");
}

TEST_F(SettingsRecords, HelpKeepsThisPlatformsEntriesOnceEach) {
    const auto help = Create<Help::HelpConfiguration>();
    help->LoadFromJsonString(R"({"HowToPlay": [
        {"Question": "Q1", "Answer": "A1", "Platforms": ["ANDROID"]},
        {"Question": "Q2", "Answer": "A2", "Platforms": ["IOS"]},
        {"Question": "Q3", "Answer": "A3", "Platforms": ["IOS", "GOOGLEPLAY"]},
        {"Question": "Q4", "Answer": "A4"},
        {"Question": "Q5", "Answer": "", "Platforms": ["ANDROID"]},
        {"Question": "Q1", "Answer": "A9", "Platforms": ["ANDROID"]}],
        "HelpAndFaqUrl": {"DEFAULT": "page"}})");
    // Q2 is for another platform, Q4 names none and Q5 has no answer, so they are dropped. Q3
    // stays because one matching platform is enough. The keys keep the order of the document.
    EXPECT_THAT(help->HowToPlay().Keys(), testing::ElementsAre("Q1", "Q3"));
    EXPECT_EQ(help->HowToPlay().At("Q1"), "A1") << "the first of two equal questions wins";
    EXPECT_TRUE(HasWarned("Attempted to add the same Q1 twice."));
    EXPECT_EQ(help->HelpAndFaqUrl(), "page");
}

TEST_F(SettingsRecords, LegalTextsFallBackOnEnglish) {
    StartLocalization("de");
    const auto policy = Create<LocalizedTextFile::PrivacyPolicyConfiguration>();
    policy->LoadFromJsonString(R"({"en": {"Content": ["One", 2, "Three"]}, "fr": {"Content": ["Un"]}})");
    // The number leaves an empty line instead of being printed or skipped, hence the blank line
    // between One and Three.
    EXPECT_EQ(policy->Text(), "One\n\nThree\n");
    EXPECT_TRUE(HasWarned("No localized content found for \"de\"; defaulting to \"en\"."));
    Service().SetLocale(*Tavix::Localization::Locales::Locale::Parse("fr"));
    // The text follows the current locale at the time of the call, so no new load is needed.
    EXPECT_EQ(policy->Text(), "Un\n");

    // This load removes the English text, so Russian finds neither its own content nor the
    // fallback.
    policy->LoadFromJsonString(R"({"fr": {"Content": ["Un"]}})");
    Service().SetLocale(*Tavix::Localization::Locales::Locale::Parse("ru"));
    // The expected error is announced before the call that logs it.
    ExpectError("No content found for en");
    EXPECT_EQ(policy->Text(), "");
}

TEST_F(SettingsRecords, SettingsDocumentReplacesSectionsAndKeepsMissingPages) {
    const auto settings = Create<SettingsConfiguration>();
    // The rating logo is JSON inside a JSON string, so it is parsed a second time on its own and
    // can fail without spoiling the rest of the document.
    settings->LoadFromJsonString(R"({"DisabledSections": ["RESET", "SOCIAL"],
        "PrivacyPolicyUrl": {"DEFAULT": "p"}, "FacebookUrl": "f", "ShouldUseAgeGate": false,
        "ESRB": "{\"Show\": false, \"CanTap\": true, \"Url\": \"u\", \"UseAgeGate\": true}"})");
    EXPECT_FALSE(settings->IsSectionEnabled("RESET"));
    // An empty section name is not in the list and therefore counts as enabled.
    EXPECT_TRUE(settings->IsSectionEnabled(""));
    EXPECT_FALSE(settings->ShouldUseAgeGate());
    EXPECT_FALSE(settings->ESRBLogo().Show);
    EXPECT_EQ(settings->ESRBLogo().Url, "u");
    EXPECT_EQ(settings->GetUrl(eUrlType::PRIVACY_POLICY), "p");
    EXPECT_EQ(settings->GetUrl(eUrlType::NONE), "");
    // A page that the document does not mention gives an empty address, just like NONE.
    EXPECT_EQ(settings->GetUrl(eUrlType::YOUTUBE), "");

    // This set is static and separate from the list in the document, so loading does not clear it
    // and CREDITS stays disabled below.
    SettingsConfiguration::CustomDisabledSectionIds().insert("CREDITS");
    settings->LoadFromJsonString(R"({"FacebookUrl": "g", "UserAgreementUrl": {}})");
    EXPECT_TRUE(settings->IsSectionEnabled("RESET")) << "a document without the list enables every section again";
    EXPECT_FALSE(settings->IsSectionEnabled("CREDITS"));
    EXPECT_EQ(settings->GetUrl(eUrlType::PRIVACY_POLICY), "p") << "a missing map stays";
    EXPECT_EQ(settings->GetUrl(eUrlType::FACEBOOK), "g");
    // The flag is not in the second document, so it returns to its default instead of keeping the
    // false from the first.
    EXPECT_TRUE(settings->ShouldUseAgeGate());
    EXPECT_TRUE(settings->ESRBLogo().Show) << "the built-in logo";

    ExpectError("The rating logo \"{\" could not be read");
    // The broken logo does not stop the load: ShowESRB from the same document still takes effect.
    settings->LoadFromJsonString(R"({"ESRB": "{", "ShowESRB": false})");
    EXPECT_TRUE(settings->ESRBLogo().Show) << "a malformed logo keeps the one before";
    EXPECT_FALSE(settings->ShowESRB());
}

}  // namespace

namespace {

using Tavix::LegalRequirements::Popup::LegalRequirementsInitializer;
using Tavix::LegalRequirements::Popup::LegalRequirementsManager;

// The notice needs to be enabled, to have a translated message, and to differ in version or
// message from the last one shown. The test changes one of these conditions at a time.
TEST_F(SettingsRecords, TheLegalNoticeShowsOncePerVersionAndMessage) {
    StartLocalization("en");
    LegalRequirementsInitializer legal;
    legal.Initialize();
    // The manager reads this same object, so each load below changes its next answer without any
    // further call.
    const auto config = LegalRequirementsInitializer::Configuration();

    config->LoadFromJsonString(R"({"Enabled": false, "MessageKey": "LEGAL_NOTICE_MSG"})");
    EXPECT_FALSE(LegalRequirementsManager::ShouldShowPopup());
    config->LoadFromJsonString(R"({"Enabled": true, "MessageKey": "NO_SUCH_TEXT"})");
    EXPECT_FALSE(LegalRequirementsManager::ShouldShowPopup()) << "an untranslated message hides the notice";
    config->LoadFromJsonString(R"({"Enabled": true, "MessageKey": "LEGAL_NOTICE_MSG"})");
    EXPECT_TRUE(LegalRequirementsManager::ShouldShowPopup());

    // Remembers both the app version and the message, so repeating the question with nothing
    // changed gives false.
    LegalRequirementsManager::SaveLastShown();
    EXPECT_FALSE(LegalRequirementsManager::ShouldShowPopup());
    // Overwriting the stored version imitates an earlier release, so the running one looks like an
    // update.
    SaveManager::Instance()->Save(LegalRequirementsManager::SaveKeys::LAST_SHOWN_APP_VERSION, "0.0.1");
    EXPECT_TRUE(LegalRequirementsManager::ShouldShowPopup()) << "an update shows it again";
    // Stores the current version again, so that the new message is the only difference in the next
    // check.
    LegalRequirementsManager::SaveLastShown();
    config->LoadFromJsonString(R"({"Enabled": true, "MessageKey": "RESET_ALL_CONFIRM_MSG"})");
    EXPECT_TRUE(LegalRequirementsManager::ShouldShowPopup()) << "so does a new message";
    config->LoadFromJsonString(R"({"Enabled": false, "InternalForceShow": true, "MessageKey": "NO_SUCH_TEXT"})");
    EXPECT_FALSE(LegalRequirementsManager::ShouldShowPopup()) << "forced only on the studio's devices";
}

}  // namespace

namespace {

// Reads the record that ships with the game, so a change to its texts, the number of help entries
// or the disabled sections has to be matched here.
TEST_F(SettingsRecords, TheShippedRecordHasItsTextsAndKeepsTheLinksThatLeadNowhereHidden) {
    // The locale is set before the launch step, and the German title and agreement below depend on
    // it.
    StartLocalization("de");
    TavixStudios::Settings::Initialization::SettingsInitializer::OnApplicationLaunch();
    const auto settings = TavixStudios::Settings::Initialization::SettingsInitializer::Configuration();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->Name(), "Settings");
    EXPECT_THAT(settings->Credits(), testing::HasSubstr("Box2D\n"));
    EXPECT_EQ(settings->HowToPlay().Count(), 5);
    EXPECT_THAT(settings->PrivacyPolicy(), testing::HasSubstr("~/.local/share/velkar"));
    EXPECT_EQ(settings->PrivacyPolicyTitle(), "Datenschutz");
    EXPECT_THAT(settings->UserAgreement(), testing::HasSubstr("kostenlos"));
    EXPECT_FALSE(settings->IsSectionEnabled("SOCIAL_FACEBOOK"));
    EXPECT_TRUE(settings->IsSectionEnabled("CREDITS"));
    EXPECT_EQ(TavixStudios::Settings::Configurations::UserPreferences::GetKeys().MusicEnabledKey, "MusicEnabled");
}

}  // namespace

#include "engine/assets/Preferences.h"
#include "media/audio/AudioManager.h"

namespace {

using Configurations::UserPreferences;

// Follows preferences from their defaults through the takeover of older keys to saving. Besides
// the stored values it checks the audio manager, because loading and setting also mute or unmute
// it.
TEST_F(SettingsRecords, PreferencesStartAtTheirDefaultsTakeOverTheEarlierKeysAndRaiseOnlyWhatTheyStored) {
    SaveManager::PrewarmInstance();
    const Ref<AudioManager> audio = AudioManager::Instance();
    // Nothing has been stored yet, so these are the defaults: mobile data is off and the others
    // are on.
    EXPECT_TRUE(UserPreferences::AreAdvertisementsEnabled());
    EXPECT_FALSE(UserPreferences::MobileDataEnabled());
    EXPECT_TRUE(UserPreferences::MusicEnabled() && UserPreferences::SoundEffectsEnabled() &&
                UserPreferences::VoiceoversEnabled());

    // The older keys hold numbers, where 0 means off. They are written past UserPreferences, as an
    // earlier installation would have left them.
    Preferences::SetInt("isMusicOn", 0);
    // Stores the newer key with the opposite value, so that the load has to choose between the
    // two.
    UserPreferences::Save("SoundEffectsEnabled", true);
    Preferences::SetInt("isSFXOn", 0);
    Preferences::SetInt("isAdvertisementEnabled", 0);
    UserPreferences::Load();
    // The older key is removed once it has been taken over, so it cannot override a later choice
    // at the next load.
    EXPECT_FALSE(Preferences::HasKey("isMusicOn"));
    EXPECT_FALSE(UserPreferences::MusicEnabled());
    EXPECT_TRUE(audio->IsMusicMuted());
    EXPECT_FALSE(UserPreferences::SoundEffectsEnabled()) << "the earlier key wins";
    EXPECT_TRUE(audio->IsSFXMuted());
    // This older key is not taken over: it stays where it is, and the 0 in it does not turn
    // advertisements off.
    EXPECT_TRUE(Preferences::HasKey("isAdvertisementEnabled"));
    EXPECT_TRUE(UserPreferences::AdvertisementsEnabled());

    // With false as the second argument the audio manager changes at once but the stored
    // preference does not.
    UserPreferences::SetVoiceoversEnabled(false, false);
    EXPECT_FALSE(audio->IsVOEnabled());
    EXPECT_TRUE(UserPreferences::VoiceoversEnabled()) << "applied, not stored";

    std::vector<std::string> saved;
    UserPreferences::GetEvents().PreferenceSaved.Add(
        audio.Get(), [&](std::string_view key, const Value&) { saved.emplace_back(key); });
    ExpectError("Unable to save object of type");
    // A list cannot be stored: it logs an error, writes no key and raises no event. The plain
    // number after it does raise one.
    UserPreferences::Save("Odd", List{1, 2});
    UserPreferences::Save("Plain", 3);
    EXPECT_FALSE(Preferences::HasKey("Odd"));
    EXPECT_THAT(saved, testing::ElementsAre("Plain"));
}

}  // namespace
