/*
 * Takes the localization service through launches, locale changes, fallback chains, layered
 * content and font entries. A test that needs its own configuration adds it as text first and then
 * calls Launch, which runs the localization module and leaves the service where Service() finds
 * it. What was saved outlives Restart, which is how the choice of language is followed from one
 * launch to the next.
 */
#include "platform/localization/service/LocalizationService.h"

#include "core/initialization/ModuleInitializer.h"
#include "persistence/save/SaveManager.h"
#include "platform/localization/Localization.h"
#include "platform/localization/service/LocaleUpdateInitializer.h"
#include "platform/localization/service/LocalizationInitializer.h"
#include "platform/localization/sources/JsonContentProvider.h"
#include "support/EngineTest.h"

using namespace Tavix::Localization;
using Locales::Locale;

namespace {

class LocalizationServiceTest : public EngineTest {
protected:
    // Plays one start of the game. The device's language and the save must be ready before the
    // module initializes, because the choice of locale draws on both. The returned ID is the
    // locale chosen, which may differ from the one passed in: fr_CA gives fr.
    std::string Launch(const std::string& systemLocale) {
        Engine::Platform::Current().systemLocale = systemLocale;
        SaveManager::PrewarmInstance();
        Engine::Resources::Load<Tavix::Initialization::ModuleInitializer<>>("Initialization/Modules/Localization")
            ->Initialize();
        return Service().GetLocale()->ID();
    }

    // Dereferences the result of Find directly, so it may be used only after a Launch.
    static Services::ILocalizationService& Service() { return *Services::ILocalizationService::Find(); }

    // Joins the fallbacks in the order in which they are tried, beginning with the locale itself.
    // The id must parse, since the optional is dereferenced.
    static std::string Chain(const char* id) {
        std::vector<std::string> ids;
        for (const Locale& each : Service().GetFallbacks(*Locale::Parse(id))) ids.push_back(each.ID());
        return Engine::Strings::Join(ids, " ");
    }
};

TEST_F(LocalizationServiceTest, TakesTheSystemsLanguageOnceAndThenThePlayers) {
    // No service runs before the launch, and the free function then returns the default it was
    // given.
    EXPECT_EQ(GetText("Error", "none yet"), "none yet");
    EXPECT_EQ(Launch("fr_CA"), "fr");
    EXPECT_EQ(GetText("Error"), "Erreur");

    Restart();
    // The first launch saved fr, so the device's new language no longer counts.
    EXPECT_EQ(Launch("de_DE"), "fr");
    // A choice by the player replaces the saved language and must also outlast the restart.
    Service().SetPreferredLocale(Locale::Parse("ru"));
    Restart();
    EXPECT_EQ(Launch("de_DE"), "ru");
}

TEST_F(LocalizationServiceTest, NarrowsALocaleOrRefusesIt) {
    // Japanese is not supported here, so the launch settles on English.
    EXPECT_EQ(Launch("ja_JP"), "en");
    Service().SetLocale(*Locale::Parse("zh-Hans-CN"));
    EXPECT_TRUE(HasWarned("Locale unsupported: \"zh-Hans-CN\". Using fallback: \"zh\"."));
    // The word stands between two zero-width spaces, which do not show on screen; the check proves
    // that loading keeps them.
    EXPECT_THAT(GetText("NO_INTERNET_POPUP_MSG"), testing::HasSubstr("\u200B网络\u200B"));

    ExpectError("Locale unsupported: \"ko\". Fallback cannot be determined.");
    Service().SetLocale(*Locale::Parse("ko"));
    // A refused locale leaves the earlier one, zh, in force.
    EXPECT_EQ(Service().GetLocale()->ID(), "zh");
    // A text can be read in a locale other than the current one: zh is set, and de answers.
    EXPECT_EQ(Service().GetText("Error", *Locale::Parse("de"), ""), "Fehler");
}

TEST_F(LocalizationServiceTest, FallbackChainsEndEvenWhenTheyRunInACircle) {
    // The pt-BR and pt-PT entries point at each other on purpose. From pt-BR the chain goes to
    // pt-PT, whose fallback is already listed, so it goes on to the bare language pt and from
    // there by the custom entry to es. For en-GB the custom entry and the bare language are both
    // en, which is listed once.
    AddText("Configs/Localization", R"({"LocaleFallbacks": {"es-419": "es-MX", "pt-BR": "pt-PT", "pt-PT": "pt-BR"},
                                        "CustomFallbacks": {"pt": "es", "en-GB": "en"}})");
    Launch("C");
    EXPECT_EQ(Chain("es-419"), "es-419 es-MX es");
    EXPECT_EQ(Chain("pt-BR"), "pt-BR pt-PT pt es");
    // Without a configured fallback, the region is dropped first, then the script instead, then
    // both.
    EXPECT_EQ(Chain("zh-Hans-CN"), "zh-Hans-CN zh-Hans zh-CN zh");
    EXPECT_EQ(Chain("en-GB"), "en-GB en");
}

TEST_F(LocalizationServiceTest, TheSupportedListKeepsItsOrderAndLeavesOutWhatIsNoLocale) {
    AddText("Configs/Localization", R"({"SupportedLocales": ["en", "xx", "FR", "fr"]})");
    ExpectError("The supported locale \"xx\" is not a locale, and is left out.");
    Launch("C");
    std::vector<std::string> ids;
    for (const Locale& each : Service().SupportedLocales()) ids.push_back(each.ID());
    // "FR" is normalized to fr, and the second fr is kept: the list is not cleared of duplicates.
    EXPECT_EQ(Engine::Strings::Join(ids, " "), "en fr fr");
}

TEST_F(LocalizationServiceTest, TheMostSpecificTextWins) {
    // With this custom entry the chain for fr-CA is fr-CA, fr, en, and the four keys each test one
    // step of it.
    AddText("Configs/Localization", R"({"SupportedLocales": ["en", "fr-CA"], "CustomFallbacks": {"fr": "en"}})");
    AddText("Configs/LocalizationOverrides", R"({":hash": "1", "fr": {"C": "override", "D": "override"}})");
    AddText("Configs/Localization/en/more", R"({"A": "en", "B": "en"})");
    // The older XML content is filed under the older identifier FR. In this raw string the
    // backslash and the n are two characters; the loader turns them into the line break expected
    // below.
    AddText("XML/LocalizedStrings/FR/old",
            R"(<a><LocalizedString><Key>B</Key><Value>x\nml</Value></LocalizedString></a>)");
    AddText("Configs/Localization/fr/more", R"({"C": "fr"})");
    AddText("Configs/Localization/fr-CA/more", R"({"D": "fr-CA"})");
    Launch("fr_CA");
    // A exists only in en. B is in en and in the XML of fr, and fr is more specific. For C the
    // override beats the table of the same locale, fr. For D the table of fr-CA beats an override
    // that belongs only to fr.
    EXPECT_EQ(GetText("A") + " " + GetText("B") + " " + GetText("C") + " " + GetText("D"), "en x\nml override fr-CA");
}

// Overrides are found by exactly the identifier that a locale forms; the document's hash and an empty name are none.
TEST_F(LocalizationServiceTest, OverridesAreFoundByTheExactIdentifier) {
    auto overrides =
        TavixStudios::Configurations::DynamicConfiguration::Create<Configurations::OverridesConfiguration>();
    overrides->LoadFromJsonString(R"({":hash": {"PLAY": "#"}, "": {"PLAY": "?"}, "fr": {"PLAY": "Jouer"}})");
    ASSERT_TRUE(overrides->Get("fr"));
    EXPECT_EQ(*overrides->Get("fr")->Find("PLAY"), "Jouer");
    // FR differs from the stored fr in case alone and still finds nothing.
    for (const char* id : {"FR", "", ":hash", "en-GB"}) EXPECT_FALSE(overrides->Get(id)) << id;
}

// An entry is named by its locales (an empty one is none), the fonts it replaces and its own; of two for one locale
// the later serves it.
TEST_F(LocalizationServiceTest, FontEntriesAreNamedByWhatTheyServeAndALaterOneWins) {
    AddContent("Test/Fonts", R"(
class: LocalizationSettings
m_Fonts:
  - {m_Locales: [ja, "", ko], m_Font: Fonts/Chinese}
  - {m_Locales: [ja], m_Font: Fonts/Regular, m_ReplacedFonts: [Fonts/Bold, Fonts/Chinese]}
)");
    const auto& fonts = Engine::Resources::Load<LocalizationSettings>("Test/Fonts")->Fonts();
    // An entry that lists no replaced fonts is written with * in their place.
    EXPECT_EQ(fonts[0].Name(), "ja, ko: * → Chinese");
    EXPECT_EQ(fonts[1].Name(), "ja: Bold, Chinese → Regular");
    const auto registry = Services::LocalizationService::LoadFonts(fonts);
    EXPECT_EQ(registry.GetValue(*Locale::Parse("ja"))->GetFont()->Name(), "Regular");
    EXPECT_EQ(registry.GetValue(*Locale::Parse("ko"))->GetFont()->Name(), "Chinese");
    EXPECT_FALSE(registry.GetValue(*Locale::Parse("zh")));
}

TEST_F(LocalizationServiceTest, AMalformedTableChangesNothing) {
    // The table of de is cut short, which is harmless until de is asked for; the launch in French
    // therefore succeeds.
    AddText("Configs/Localization/de/more", "{");
    Launch("fr_FR");
    EXPECT_THROW(Service().SetLocale(*Locale::Parse("de")), Engine::FormatException);
    // The locale and the strings are both still French, so the failed change did not leave one of
    // them switched.
    EXPECT_EQ(Service().GetLocale()->ID() + GetText("Error"), "frErreur");
}

TEST_F(LocalizationServiceTest, MigratesTheNumberedLanguageOnce) {
    using namespace Tavix::UpdatingUtility::LocaleUpdateInitializer;
    Launch("en_US");
    // The number 42 is matched to no language, so nothing is migrated.
    SaveManager::Instance()->Save(OLD_SAVE_LANG_KEY, 42);
    EXPECT_FALSE(SetLocaleUponVersionUpdate());
    SaveManager::Instance()->Save(OLD_SAVE_LANG_KEY, 15);
    EXPECT_TRUE(SetLocaleUponVersionUpdate());
    // The first success uses up the old number, so a second call has nothing left to do.
    EXPECT_FALSE(SetLocaleUponVersionUpdate());
    Restart();
    // The migrated language was saved, and so it wins over the device's English.
    EXPECT_EQ(Launch("en_US"), "de");
}

TEST_F(LocalizationServiceTest, TheFontsHaveEveryCharacterOfEveryString) {
    Launch("en_US");
    // The list is copied, so the loop does not depend on the service's own list while other
    // content loads.
    for (const Locale& locale : std::vector(Service().SupportedLocales())) {
        for (const auto& [key, text] : IO::JsonContentProvider().GetStrings(locale, "")) {
            for (const char32_t character : Engine::Strings::ToUtf32(text)) {
                if (character == U'\u2420' || Engine::Strings::IsWhiteSpace(character)) continue;
                // Texts are set in the bold face or the regular one; each falls back to the same others.
                for (const char* font : {"Fonts/Bold", "Fonts/Regular"}) {
                    EXPECT_TRUE(Engine::Resources::Load<Engine::Font>(font)->HasCharacter(character)) << fmt::format(
                        "{} lacks U+{:04X} in {} ({})", font, static_cast<int>(character), key, locale.ID());
                }
            }
        }
    }
}

TEST_F(LocalizationServiceTest, TheContentCheckHearsOfAKeyThatLeadsNowhere) {
    ValidateKey("OK");
    ExpectError("There is no string \"NO_SUCH_KEY\"");
    ValidateKey("NO_SUCH_KEY");
}

}  // namespace
