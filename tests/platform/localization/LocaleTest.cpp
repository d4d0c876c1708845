/*
 * Checks how locale identifiers are parsed, described and translated, and what the language, money
 * and store sources built on them answer. Tests turn a text into a Locale and compare its
 * normalized ID, its parts, or what a processor or device source makes of it. Device answers come
 * from Engine::NativeBridge::Override or from fields of Engine::Platform::Current(), and must be
 * set before the call that asks for them. The store test works with static events, so what its
 * listeners hear depends on the order of its calls.
 */
#include "platform/localization/locales/Locale.h"

#include "engine/device/NativeBridge.h"
#include "platform/localization/locales/LegacyLocaleUtility.h"
#include "platform/localization/processors/HindiProcessor.h"
#include "platform/localization/sources/AndroidInterop.h"
#include "platform/localization/sources/EditorInterop.h"
#include "platform/localization/sources/IOSInterop.h"
#include "platform/localization/sources/XmlContentProvider.h"
#include "platform/localization/store/AndroidLocalizationInterop.h"
#include "platform/localization/store/EditorLocalizationInterop.h"
#include "platform/localization/store/StoreLocalization.h"
#include "support/EngineTest.h"

using namespace Tavix::Localization;
using Locales::Locale;

namespace {

class LocaleTest : public EngineTest {};

TEST_F(LocaleTest, ParsesIdentifiersIntoTheirOneForm) {
    // Parts are recognized by what they are, not by where they stand: in "sr-RS-Latn" the script
    // follows the region and is still written before it. Of two parts of one kind the first wins,
    // so "fr-CA-FR" stays fr-CA. Once a language is found an unknown part is skipped, as in
    // "en-xx-US", but the first part must itself be a language: "-en" begins with an empty one and
    // gives no locale.
    const std::pair<const char*, const char*> cases[] = {{"EN", "en"},
                                                         {"en--", "en"},
                                                         {"zh-hant-tw", "zh-Hant-TW"},
                                                         {"es-419", "es-419"},
                                                         {"es-_419", "es-419"},
                                                         {"en-840", "en-US"},
                                                         {"en-xx-US", "en-US"},
                                                         {"sr-RS-Latn", "sr-Latn-RS"},
                                                         {"zh-Hans-Hant", "zh-Hans"},
                                                         {"fr-CA-FR", "fr-CA"},
                                                         {"", ""},
                                                         {"xx", ""},
                                                         {"None", ""},
                                                         {"5", ""},
                                                         {"-en", ""}};
    for (const auto& [text, id] : cases) {
        const std::optional<Locale> locale = Locale::Parse(text);
        // A text that gives no locale counts as the empty ID, so one table covers both outcomes.
        EXPECT_EQ(locale ? locale->ID() : "", id) << text;
    }
}

TEST_F(LocaleTest, PartsGainTheirNamesAndOtherCodes) {
    EXPECT_EQ(Locale::Parse("de")->GetLanguage().ToString(),
              "Language (Alpha2=DE, Alpha3B=GER, Alpha3T=DEU, Name=\"German\")");
    EXPECT_EQ(Locale::Parse("es-419")->GetRegion().Name, "Latin America");

    // A script hashes its code alone; a language or a region its fields too.
    const Locales::Script hans = Locale::Parse("zh-Hans")->GetScript();
    EXPECT_EQ((Locales::Script{.Alpha4 = hans.Alpha4, .Name = "unnamed"}).GetHashCode(), hans.GetHashCode());
    EXPECT_EQ(Locale::Parse("EN")->GetLanguage().GetHashCode(), Locale::Parse("en")->GetLanguage().GetHashCode());
    EXPECT_NE(Locale::Parse("en")->GetLanguage().GetHashCode(), Locale::Parse("fr")->GetLanguage().GetHashCode());
    // The number 840 and the letters US lead to the same region entry, so the fields agree and the
    // hashes with them.
    EXPECT_EQ(Locale::Parse("en-840")->GetRegion().GetHashCode(), Locale::Parse("en-US")->GetRegion().GetHashCode());

    // A language whose codes have been cleared matches only another without codes, as an empty region does.
    Locales::Language cleared = Locale::Parse("en")->GetLanguage(), alsoCleared = Locale::Parse("fr")->GetLanguage();
    // Only the three codes are cleared, so the names the two languages were given do not take part
    // in the equality below.
    cleared.Alpha2 = alsoCleared.Alpha2 = {};
    cleared.Alpha3B = alsoCleared.Alpha3B = {};
    cleared.Alpha3T = alsoCleared.Alpha3T = {};
    EXPECT_EQ(cleared, alsoCleared);
    EXPECT_NE(cleared, Locale::Parse("en")->GetLanguage());
}

TEST_F(LocaleTest, ADamagedCodeTableLeavesThePartsUnnamed) {
    // This is valid JSON but an array, so it passes the parser and has to be caught by the check
    // for an object.
    AddText("Configs/Localization/ISO-3166", R"(["not", "an object"])");
    ExpectError("The code table Configs/Localization/ISO-3166 is not a JSON object.");
    const std::optional<Locale> locale = Locale::Parse("fr-CA");
    ASSERT_TRUE(locale);
    // The damaged table costs the region its name, not its place in the identifier.
    EXPECT_EQ(locale->ID(), "fr-CA");
    EXPECT_EQ(locale->GetLanguage().Name, "French");
    EXPECT_EQ(locale->GetRegion().Name, "");  // the UN table has areas, not Canada
}

TEST_F(LocaleTest, TranslatesOlderIdentifiers) {
    // Separator and case are normalized and the surplus third part is dropped.
    EXPECT_EQ(Locales::LegacyLocaleUtility::GetProperLanguageString("pt_br_x"), "pt-BR");
    // LA stands here for Latin America, which is the UN area 419, and not for the country with
    // that code.
    EXPECT_EQ(Locales::LegacyLocaleUtility::GetProperLanguageString("ES_LA"), "es-419");
    EXPECT_FALSE(Locales::LegacyLocaleUtility::IsLegacyLanguageCode("en_US"));
    // Simplified Chinese is plain ZH in the older scheme, whatever the region; only the
    // traditional script gets a suffix.
    EXPECT_EQ(IO::XmlContentProvider::GetTavixLocaleID(*Locale::Parse("zh-Hans-CN")), "ZH");
    EXPECT_EQ(IO::XmlContentProvider::GetTavixLocaleID(*Locale::Parse("zh-Hant")), "ZH_HANT");

    // "in" is the former code for Indonesian and must come out as "id"; the encoding after the dot
    // is dropped.
    Engine::Platform::Current().systemLocale = "in_ID.UTF-8";
    EXPECT_EQ(Interop::AndroidInterop().CurrentLocale()->ID(), "id-ID");
}

// The phone's bridge passes the identifier and the amount to the device and its answer back; the desktop tools write
// the money as the locale's culture does.
TEST_F(LocaleTest, MoneyIsWrittenForTheLocale) {
    std::string asked;
    // The handler keeps a reference to the local variable asked, so no call may reach it after
    // this test returns.
    Engine::NativeBridge::Override(
        Interop::AndroidInterop::JAVA_CLASS_NAME, Interop::AndroidInterop::MethodNames::FORMAT_CURRENCY,
        [&](const Engine::List& arguments) {
            asked = fmt::format("{} {}", arguments.at(0).ToString(), arguments.at(1).ToDouble());
            return "2,50 EUR";
        });
    const Locale french = *Locale::Parse("fr-FR");
    EXPECT_EQ(Interop::AndroidInterop().FormatCurrency(french, 2.5), "2,50 EUR");
    EXPECT_EQ(asked, "fr-FR 2.5");
    // The amount and the euro sign are joined by a no-break space; an ordinary space here would
    // fail the comparison.
    EXPECT_EQ(Interop::EditorInterop().FormatCurrency(french, 2.5), "2,50\u00a0€");
    // This build links no iOS library: the device's locale is unknown, and money is a plain number.
    EXPECT_FALSE(Interop::IOSInterop().CurrentLocale());
    EXPECT_EQ(Interop::IOSInterop().FormatCurrency(french, 2.5), "2.5");
}

TEST_F(LocaleTest, HindiIsReorderedIntoTypewriterGlyphs) {
    const Processors::HindiProcessor hindi;
    // The right column holds plain typewriter characters. Shift moves them to where Process puts
    // its output, which keeps the table readable. The first row shows the reordering: the short i
    // follows its consonant in Unicode but precedes it in the glyphs.
    const std::pair<const char*, const char32_t*> cases[] = {
        {"हिन्दी", U"fgUnh"}, {"स्थिति", U"fLFkfr"}, {"कार्यों", U"dk;ksaZ"}, {"'क'\"ग\"", U"^d*Þxß"}, {"ज़ि", U"ft+"}};
    for (const auto& [text, glyphs] : cases) {
        EXPECT_EQ(hindi.Process(text), Engine::Strings::FromUtf32(hindi.Shift(glyphs))) << text;
    }
    // The round trip does not give back the same quotes: straight ones return as curly ones. The
    // placeholder {0} must survive both ways, or later formatting would break.
    EXPECT_EQ(hindi.Revert(hindi.Process("'क' {0} खेल")), "‘क’ {0} खेल");
    // One text to look for and no replacement: the two lists must be equally long.
    EXPECT_THROW(hindi.Replace(U"a", {U"a"}, {}), Engine::ArgumentException);
    EXPECT_EQ(hindi.ReplaceFirstOccurrence(U"abab", U"b", U"c"), U"acab");
}

TEST_F(LocaleTest, TheStoreAnnouncesEachCodeThatChanges) {
    Engine::NativeBridge::Override(AndroidLocalizationInterop::KORVEL_PURCHASING_EXTENSIONS, "GetCountryCode",
                                   [](const Engine::List&) { return "us"; });
    // The empty code comes first to show that it is passed over and USD is taken.
    StoreConnection::Get().ProductCurrencyCodes = [] { return std::vector<std::string>{"", "USD"}; };
    Engine::Tracked listener;
    std::string heard;
    StoreLocalization::LocaleChanged().Add(&listener, [&](const StoreLocale& locale) {
        heard += locale.CountryCode() + "/" + locale.CurrencyCode() + " ";
    });

    StoreLocalization::Initialize();
    StoreConnection::Get().Initialized.Raise();
    StoreLocalization::Refresh();
    StoreLocalization::Refresh();
    // One code changes from each announcement to the next: the currency goes from XXX, the code
    // for no currency, to USD, then the country from us to US. Four calls give three
    // announcements, so a call that finds nothing new stays silent.
    EXPECT_EQ(heard, "us/XXX us/USD US/USD ");

    std::string fixed;
    EditorLocalizationInterop::CountryCodeChanged.Add(&listener, [&](const std::string& code) { fixed += code; });
    EditorLocalizationInterop::CurrencyCodeChanged.Add(&listener, [&](const std::string& code) { fixed += code; });
    // Both listeners are added before this call because it raises the events. The result is the
    // country CA followed by the currency CAD.
    EditorLocalizationInterop::Initialize();
    EXPECT_EQ(fixed, "CACAD");
}

}  // namespace
