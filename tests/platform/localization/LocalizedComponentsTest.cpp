/*
 * Exercises the components that fit texts, fonts and sprites to the current locale. The fixture
 * installs a localization service with one replacement font, for zh, before a test makes its
 * objects, and Speak changes the locale through that service. Objects are made from short
 * descriptions, and the outcome is read from their TextMesh or sprite. Whether Step comes before
 * or after Speak matters, because a component may take its text when it starts.
 */
#include "engine/text/TextMesh.h"
#include "platform/localization/service/LocalizationService.h"
#include "presentation/sprites/TavixSprite.h"
#include "support/EngineTest.h"
#include "ui/widgets/localized/LocalizedFontText.h"
#include "ui/widgets/localized/LocalizedText.h"
#include "ui/widgets/text/BoundedText.h"
#include "ui/widgets/text/TextArea.h"
#include "ui/widgets/text/TextSizeCalculator.h"

using namespace Engine;
using namespace Tavix::Localization;
using Locales::Locale;

namespace {

class LocalizedComponentsTest : public EngineTest {
protected:
    // The replacement's numbers recur in the tests below: the scale 1.25 turns a size of 40 into
    // 50 and one of 20 into 25, and the offset raises a text by 3.
    LocalizedComponentsTest() {
        Assets::LocalizedFont chinese(Resources::Load<Font>("Fonts/Chinese"), {*Locale::Parse("zh")});
        chinese.SetScale(1.25f);
        chinese.SetOffset({0, 3, 0});
        Tavix::Core::CoreServices::Set<Services::ILocalizationService>(
            std::make_shared<Services::LocalizationService>(std::vector{chinese}));
    }

    // The id must parse, since the optional is dereferenced.
    static void Speak(const char* id) { Services::ILocalizationService::Find()->SetLocale(*Locale::Parse(id)); }
};

TEST_F(LocalizedComponentsTest, OnlyARefreshingTextFollowsTheLocale) {
    const auto fixed = Make<TextMesh>("{TextMesh: {}, LocalizedText: {m_LocalizedKey: Error}}");
    const auto following = Make<TextMesh>("{TextMesh: {}, RefreshLocalizedText: {m_LocalizedKey: Error}}");
    const auto missing = Make<TextMesh>("{TextMesh: {}, LocalizedText: {m_LocalizedKey: NOTHING, m_DefaultText: Hm}}");
    // The texts start in English here. Without this Step the fixed text would first be filled
    // after the change and would read German too.
    Step();
    Speak("de");
    EXPECT_EQ(fixed->Text() + " " + following->Text() + " " + missing->Text(), "Error Fehler Hm");
}

// A label without a key or a default is one its screen fills in, and keeps what it was given.
TEST_F(LocalizedComponentsTest, ALabelWithoutAKeyKeepsItsScreensText) {
    const auto label = Make<TextMesh>("{TextMesh: {}, RefreshLocalizedText: {}}");
    // The text is given before the first Step, so neither the component's start nor the change of
    // locale may overwrite it.
    label->GetComponent<LocalizedText>()->UpdateText("3/10");
    Step();
    Speak("de");
    EXPECT_EQ(label->Text(), "3/10");
}

// "OK" is its own text in most languages: without a default it is still shown, not left blank.
TEST_F(LocalizedComponentsTest, AWordThatIsItsOwnKeyIsShownUnlessADefaultIsGiven) {
    const auto bare = Make<TextMesh>("{TextMesh: {}, LocalizedText: {m_LocalizedKey: OK}}");
    // The German text for OK equals its key, which counts as no translation once a default is
    // given; hence Fine is shown.
    const auto withDefault = Make<TextMesh>("{TextMesh: {}, LocalizedText: {m_LocalizedKey: OK, m_DefaultText: Fine}}");
    // The locale changes before the first Step, so even a LocalizedText that does not refresh
    // starts in German.
    Speak("de");
    Step();
    EXPECT_EQ(bare->Text() + " " + withDefault->Text(), "OK Fine");
}

// Unlike a LocalizedText, an area shows a key that has no text as the key itself; only an empty key takes the default.
TEST_F(LocalizedComponentsTest, ALocalizedAreaShowsTheTextTheKeyOrItsDefault) {
    AddContent("Test/Word", "TextMesh: {anchor: MiddleLeft, characterSize: 30}");
    Speak("de");
    // Makes a new area for the key and returns what it shows. The description passes through
    // fmt::format, so its own braces are doubled and only the pair around the key is filled in.
    // The prefab Test/Word must have been added before.
    const auto words = [this](const char* key) {
        const auto area = Make<LocalizedTextArea>(fmt::format(R"(
BoxCollider: {{size: [10, 10, 1]}}
LocalizedTextArea: {{localizedKey: "{}", defaultText: Vorgabe, m_NormalTextPrefab: Test/Word, m_TextBounds: ./Bounds}}
children:
  Bounds: {{BoxCollider: {{size: [300, 50, 1], enabled: false}}}}
)",
                                                              key));
        std::string shown;
        // The pieces are joined without a separator, which suits the one-word texts used here.
        for (const Ref<GameObject>& word : area->TextMeshes()) shown += word->GetComponent<TextMesh>()->Text();
        return shown;
    };
    EXPECT_EQ(words("Error"), "Fehler");
    EXPECT_EQ(words("NO_SUCH_KEY"), "NO_SUCH_KEY");
    EXPECT_EQ(words(""), "Vorgabe");
}

TEST_F(LocalizedComponentsTest, AReplacementFontIsAppliedOnceAndUndone) {
    const auto text = Make<TextMesh>(
        "{TextMesh: {characterSize: 40}, LocalizedText: {m_LocalizedKey: Error}, LocalizedFontTextStyle: {m_Style: "
        "Italic}}");
    // The widget fits again from its default size, which must carry the factor as the text does.
    const auto roomy = Make<TextMesh>(
        "{layer: UI, TextMesh: {characterSize: 40}, BoxCollider: {size: [600, 100, 1]}, BoundedText: "
        "{m_IgnoreTextColor: true}, LocalizedFontText: {}}");
    // The widget gets its text and a Step before the font changes, so that there is an earlier fit
    // to redo.
    roomy->GetComponent<BoundedText>()->UpdateText("Error");
    Step();
    Speak("zh");
    // The second change to the same locale must not apply the replacement again: the size stays 40
    // × 1.25 = 50 rather than 62.5, and the height 3 rather than 6.
    Speak("zh");
    EXPECT_EQ(text->Text(), "错误");
    EXPECT_EQ(text->GetFont()->Name(), "Chinese");
    // The style of LocalizedFontTextStyle takes effect together with the replacement font; in
    // English the text is back to Normal.
    EXPECT_EQ(text->GetFontStyle(), FontStyle::Italic);
    EXPECT_FLOAT_EQ(text->CharacterSize(), 50);
    EXPECT_EQ(text->GetTransform()->Position().y, 3);
    EXPECT_FLOAT_EQ(roomy->CharacterSize(), 50);

    Speak("en");
    // Going back restores the values the text had before the replacement. Its description names no
    // font, so that is the default one.
    EXPECT_EQ(text->GetFont(), Font::Default());
    EXPECT_EQ(text->GetFontStyle(), FontStyle::Normal);
    EXPECT_FLOAT_EQ(text->CharacterSize(), 40);
    EXPECT_EQ(text->GetTransform()->Position().y, 0);
    EXPECT_FLOAT_EQ(roomy->CharacterSize(), 40);
}

// An override counts only for its exact language and the locale's own replacement font.
TEST_F(LocalizedComponentsTest, ALanguagesOverrideFontTakesThePlaceOfTheReplacement) {
    // In the first list one entry is written zh instead of ZH and the other names a font that is
    // not the replacement for zh, so neither applies and Chinese stays. In the second list the
    // first entry fails for its font and the next one matches: Bold is used, and because
    // m_UseFontStyle is false the italic style is not.
    const char* overrides[] = {
        "{m_Language: zh, LocalizedFont: Fonts/Chinese, OverrideFont: Fonts/Regular}, "
        "{m_Language: ZH, LocalizedFont: Fonts/Regular, OverrideFont: Fonts/Regular}",
        "{m_Language: ZH, LocalizedFont: Fonts/Regular, OverrideFont: Fonts/Regular}, "
        "{m_Language: ZH, LocalizedFont: Fonts/Chinese, OverrideFont: Fonts/Bold, m_UseFontStyle: false}"};
    const std::pair<const char*, FontStyle> shown[] = {{"Chinese", FontStyle::Italic}, {"Bold", FontStyle::Normal}};
    for (int index : {0, 1}) {
        Make(fmt::format("{{QZFontOverrider: {{m_AndroidOverrides: [{}]}}}}", overrides[index]));
        const auto text = Make<TextMesh>("{TextMesh: {}, LocalizedFontTextStyle: {m_Style: Italic}}");
        Speak("zh");
        EXPECT_EQ(text->GetFont()->Name(), shown[index].first) << index;
        EXPECT_EQ(text->GetFontStyle(), shown[index].second) << index;
        // Returning to English makes the next round's Speak a real change of locale for its new
        // text.
        Speak("en");
    }
}

TEST_F(LocalizedComponentsTest, AGivenSizeTakesTheReplacementScale) {
    const auto text = Make<TextMesh>("{TextMesh: {characterSize: 40}, LocalizedFontText: {}}");
    const auto bounded = Make<TextMesh>(
        "{layer: UI, TextMesh: {characterSize: 40}, BoxCollider: {size: [600, 100, 1]}, BoundedText: "
        "{m_IgnoreTextColor: true}, LocalizedFontText: {}}");
    text->GetComponent<LocalizedFontText>()->SetCharacterSize(20);
    // No replacement is in force in English, so the call leaves the size at 40 instead of setting
    // 20.
    EXPECT_FLOAT_EQ(text->CharacterSize(), 40);

    Speak("zh");
    text->GetComponent<LocalizedFontText>()->SetCharacterSize(20);
    bounded->GetComponent<LocalizedFontText>()->SetCharacterSize(20);
    EXPECT_FLOAT_EQ(text->CharacterSize(), 25);
    // For a text with a BoundedText the scaled size, 20 × 1.25, arrives as the lower limit of its
    // fitting.
    EXPECT_FLOAT_EQ(bounded->GetComponent<BoundedText>()->CharacterSizeMin(), 25);
}

// A text that just fits its box is fitted into it again in the larger replacement font, though the text is the same.
TEST_F(LocalizedComponentsTest, ABoundedTextIsFittedAgainInTheReplacementFont) {
    // The box is 96 wide, just enough for the word at size 40. The replacement would ask for 50,
    // which no longer fits, so the final size must lie below that.
    const auto text = Make<TextMesh>(
        "{layer: UI, TextMesh: {characterSize: 40}, BoxCollider: {size: [96, 60, 1]}, BoundedText: "
        "{m_IgnoreTextColor: true, m_CharacterSizeMin: 8}, LocalizedFontText: {}}");
    const auto bounded = text->GetComponent<BoundedText>();
    bounded->UpdateText("Error");
    Step();
    EXPECT_EQ(text->CharacterSize(), 40);
    Speak("zh");
    // The change of font alone must cause a new fit in this Step, since the text is still the same
    // word.
    Step();
    EXPECT_EQ(text->GetFont()->Name(), "Chinese");
    // The lower limit is scaled along with the size: 8 × 1.25 = 10.
    EXPECT_FLOAT_EQ(bounded->CharacterSizeMin(), 10);
    // The small margin allows for rounding in the measured width.
    EXPECT_LE(TextSizeCalculator(text).Width(), 96.01f);
    EXPECT_LT(text->CharacterSize(), 50);
}

TEST_F(LocalizedComponentsTest, ASpriteWithoutTheLocalesPictureTakesItsFallback) {
    const auto sprite = Make<TavixSprite>(
        "{TavixSprite: {m_AtlasData: Logos, m_CurrentSprite: Emblem}, LocalizedSprite: {m_SpriteBaseName: Logo, "
        "m_FallbackLanguage: "
        "Tavix}}");
    // The name is the base name followed by the fallback language, Logo and Tavix. It has already
    // replaced Emblem when the object has been made, without a Step.
    EXPECT_EQ(sprite->CurrentSprite(), "LogoTavix");
}

}  // namespace
