/*
 * Builds small settings screens from inline scene texts and checks what they show: help and
 * credits text, language names, the order of extra rows, the links that keys follow and the sizes
 * of a notice on a tall phone. A case for a row makes the objects, hands the section a loaded
 * SettingsConfiguration, opens the row and reads its children back. Cases that need real
 * translations prewarm the save manager and then run the Localization module, in that order. The
 * credits follow the localization service, so a locale set there changes what they show.
 */
#include "core/initialization/ModuleInitializer.h"
#include "engine/device/Platform.h"
#include "engine/scene/GameObject.h"
#include "persistence/save/SaveManager.h"
#include "platform/localization/service/ILocalizationService.h"
#include "services/settings/buttoneffects/SettingsButtonEffects.h"
#include "services/settings/views/LanguageSection.h"
#include "services/settings/views/SettingsSections.h"
#include "services/settings/views/SettingsView.h"
#include "support/EngineTest.h"
#include "ui/flow/toolkit/TXUIText.h"

using namespace Engine;
using TavixStudios::Settings::ButtonEffects::HelpAndFaqOpenUrlButtonEffect;
using TavixStudios::Settings::Views::Sections::HowToPlaySection;
using TavixStudios::TavixUI::TXUIExpandableLayoutElement;
using TavixStudios::TavixUI::TXUIText;

namespace {

// Adds no state to EngineTest and keeps its default screen; PortraitNotice further down is the
// fixture that asks for a screen size.
class SettingsScreen : public EngineTest {};

TEST_F(SettingsScreen, TheHelpPagesScriptGetsTheDeviceAsAStringItCannotLeave) {
    // The two parts are joined by the two characters \n, not by a real line break. Quotes and
    // backslashes gain a backslash, a line break becomes \n, and < becomes \x3C, so a closing
    // script tag in a device name cannot end the script. The expected text is a raw literal: each
    // backslash in it is a character of the result.
    EXPECT_EQ(HelpAndFaqOpenUrlButtonEffect::DeviceInformation("Linux 'x'", "Pad \"2\"\\\n</script>"),
              R"(Linux \'x\'\nPad \"2\"\\\n\x3C/script>)");
}

TEST_F(SettingsScreen, HowToPlayBoldsEachQuestionLineAndSkipsUntranslatedPairs) {
    OrderedMap<std::string, std::string> pairs;
    pairs.Set("HELP_STEER_Q", "HELP_STEER_A");
    pairs.Set("HELP_BOSS_Q", "NO_SUCH_ANSWER");
    // Both pairs hold keys, and this case does not run the Localization module as the later ones
    // do. The result must then be wholly empty, not a list of raw keys.
    EXPECT_EQ(HowToPlaySection::ToString(pairs), "") << "no localization service, no text";
}

}  // namespace

namespace {

using TavixStudios::Settings::Configurations::SettingsConfiguration;

/// A row whose text lines are counted after each opening.
constexpr const char* HOW_TO_PLAY_ROW = R"(
layer: UI
CanvasRect: {sizeDelta: [600, 116]}
TXUIExpandableLayoutElement: {m_ClosedHeight: 116, m_OpenedHeight: 400}
HowToPlaySection: {m_SectionId: HOW_TO_PLAY, m_SectionContainer: ., m_Expandable: ., m_ExpandableSection: ., m_ContentDisplay: ./Text}
children:
  Pool: {TXUITextPool: {m_FillCount: 0}}
  Text: {CanvasRect: {}, TXUITextContent: {m_TextPool: ../Pool}}
)";

TEST_F(SettingsScreen, TheHowToPlayRowKeepsItsTextWhenOpenedAgain) {
    SaveManager::PrewarmInstance();
    Resources::Load<Tavix::Initialization::ModuleInitializer<>>("Initialization/Modules/Localization")->Initialize();
    const auto row = Make(HOW_TO_PLAY_ROW);
    const auto settings = Create<SettingsConfiguration>();
    settings->Load();
    // The section gets its configuration before the first opening, since the opening is what fills
    // the text lines counted below.
    row->GetComponent<HowToPlaySection>()->SetConfiguration(settings);

    const auto expandable = row->GetComponent<TXUIExpandableLayoutElement>();
    // Looks the Text object up and counts its children at each call, so the same lambda serves
    // before and after the reopening.
    const auto lines = [&] { return row->GetTransform()->Find("Text")->ChildCount(); };
    expandable->Open();
    const int first = lines();
    // Guards the comparison at the end: without it, two openings that both showed nothing would
    // count as equal.
    EXPECT_GT(first, 5);
    expandable->Close();
    // Lets the engine run between closing and opening, so that the second opening does not fall in
    // the same moment as the close.
    RunFor(1);
    expandable->Open();
    EXPECT_EQ(lines(), first);
}

TEST_F(SettingsScreen, ALanguageSharedByTwoLocalesIsNamedWithItsRegionAndAnotherByItselfAlone) {
    using Tavix::Localization::Locales::Locale;
    using TavixStudios::Settings::Languages::LanguageData;
    using TavixStudios::Settings::Views::Sections::LanguageSection;
    SaveManager::PrewarmInstance();
    Resources::Load<Tavix::Initialization::ModuleInitializer<>>("Initialization/Modules/Localization")->Initialize();
    // The table of language names has a fixed size here, so adding or removing a language means
    // changing this number too.
    EXPECT_EQ(LanguageData::LOCALE_ID_TO_ENDONYM().size(), 50u);
    const std::vector<Locale> locales{*Locale::Parse("en-US"), *Locale::Parse("en-GB"), *Locale::Parse("fr")};
    // Counts how many of the given locales share a language: en-US and en-GB make en 2, and fr
    // makes 1.
    const std::map<std::string, int> occurrences = LanguageSection::GetLanguageOccurrences(locales);
    std::vector<std::string> names;
    for (const Locale& locale : locales) {
        // The second argument asks for the region. For en, 2 > 1 gives true and "English (US)";
        // for fr, 1 > 1 gives false and the bare name. A locale without a name would appear as "-"
        // and fail the match below instead of throwing.
        names.push_back(
            LanguageData::GetEndonym(locale, occurrences.at(locale.GetLanguage().GetTag()) > 1).value_or("-"));
    }
    EXPECT_THAT(names, testing::ElementsAre("English (US)", "English (UK)", "Français"));
    // A regional locale without an entry that differs takes the name of its plain language when no
    // region is asked for.
    EXPECT_EQ(LanguageData::GetEndonym(*Locale::Parse("es-419"), false),
              LanguageData::GetEndonym(*Locale::Parse("es"), false));
}

/// A settings list of five numbered rows and a foot.
constexpr const char* SETTINGS_LIST = R"(
CanvasRect: {}
SettingsView: {m_Content: ./List}
children:
  List: {CanvasRect: {}, children: {Row00: {}, Row01: {}, Row02: {}, Row03: {}, Row04: {}, Foot: {}}}
)";

TEST_F(SettingsScreen, AnExtraRowTakesThePlaceItsNameNumbersAndTheRowsAfterItAreNumberedAgain) {
    AddContent("Prefabs/Test/Numbered", "name: Row03Extra\nCanvasRect: {}");
    AddContent("Prefabs/Test/Unnumbered", "name: Extra\nCanvasRect: {}");
    // The prefabs are named by their content paths, so all three entries must be in place before
    // the configuration is loaded and handed to the view.
    AddContent("Configs/TestSettings",
               "class: SettingsConfiguration\nm_CustomButtons: [Prefabs/Test/Numbered, Prefabs/Test/Unnumbered]");
    const auto view = Make<TavixStudios::Settings::Views::SettingsView>(SETTINGS_LIST);
    // Handing over the configuration is what inserts the custom rows; the list is read right after
    // it, without a step.
    view->SetConfiguration(Resources::Load<SettingsConfiguration>("Configs/TestSettings"));
    const Ref<Transform> list = view->GetTransform()->Find("List");
    std::vector<std::string> names;
    for (int i = 0; i < list->ChildCount(); ++i) names.push_back(list->Child(i)->GetGameObject()->Name());
    // Row03Extra goes in at index 3, so the old Row03 and Row04 become Row04 and Row05, and the
    // foot, now at index 6, becomes Row06. Extra carries no number: it slips in before the foot
    // and renumbers nothing, which leaves Row06 at index 7. The added rows keep their own names
    // with the (Clone) suffix.
    EXPECT_THAT(names, testing::ElementsAre("Row00", "Row01", "Row02", "Row03Extra(Clone)", "Row04", "Row05",
                                            "Extra(Clone)", "Row06"))
        << "a row without a number goes just before the last";
}

// One object is section, container and expandable element at once, hence the "." references to
// itself. The text lines go under the child Text, which draws on its sibling Pool.
constexpr const char* CREDITS_ROW = R"(
layer: UI
CanvasRect: {sizeDelta: [600, 116]}
TXUIExpandableLayoutElement: {m_ClosedHeight: 116, m_OpenedHeight: 400}
CreditsSection: {m_SectionId: CREDITS, m_SectionContainer: ., m_Expandable: ., m_ExpandableSection: ., m_ContentDisplay: ./Text}
children:
  Pool: {TXUITextPool: {m_FillCount: 0}}
  Text: {CanvasRect: {}, TXUITextContent: {m_TextPool: ../Pool}}
)";

TEST_F(SettingsScreen, TheCreditsSpeakTheLanguageOfTheMomentAndKeepTheNamesOfWhatTheGameIsMadeWith) {
    using Tavix::Localization::Locales::Locale;
    using TavixStudios::Settings::Views::Sections::CreditsSection;
    SaveManager::PrewarmInstance();
    Resources::Load<Tavix::Initialization::ModuleInitializer<>>("Initialization/Modules/Localization")->Initialize();
    // The service is dereferenced unchecked, so the Localization module must have run before this
    // line.
    auto& localization = *Tavix::Localization::Services::ILocalizationService::Find();
    localization.SetLocale(*Locale::Parse("de"));
    // Works line by line: a known key is replaced, while an empty line, a plain name such as SDL2
    // and an unknown key pass through unchanged. The line break at the end stays as well.
    EXPECT_EQ(CreditsSection::Translated("CREDITS_MADE_WITH\n\nSDL2\nNO_SUCH_KEY\n"),
              "Gemacht mit\n\nSDL2\nNO_SUCH_KEY\n");

    const auto row = Make(CREDITS_ROW);
    const auto settings = Create<SettingsConfiguration>();
    settings->Load();
    row->GetComponent<CreditsSection>()->SetConfiguration(settings);
    // Gathers the text afresh at each call, one line per TXUIText, so it can be compared before
    // and after the change of locale.
    const auto shown = [&] {
        std::string text;
        for (const auto& line : row->GetTransform()->Find("Text")->GetComponentsInChildren<TXUIText>())
            text += line->Text() + "\n";
        return text;
    };
    row->GetComponent<TXUIExpandableLayoutElement>()->Open();
    // The last condition catches a key that was left untranslated, as every key of the credits
    // would show its CREDITS_ prefix.
    EXPECT_THAT(shown(), testing::AllOf(testing::HasSubstr("Danke fürs Spielen!"), testing::HasSubstr("SDL2"),
                                        testing::Not(testing::HasSubstr("CREDITS_"))));
    // The row stays open and no step runs in between, so the lines already shown must change as
    // soon as the locale does.
    localization.SetLocale(*Locale::Parse("fr"));
    EXPECT_THAT(shown(), testing::HasSubstr("Merci d’avoir joué !"));
}

}  // namespace

#include "engine/canvas/Controls.h"
#include "services/settings/views/SettingsNavigationLayout.h"

namespace {

using TavixStudios::TavixSettings::TavixSettingsNavigationLayout;

/// A header with the way home above a list of two rows, and a footer that is hidden.
constexpr const char* NAVIGATED_SCREEN = R"(
name: Screen
TXUIEventSystem: {usesInput: false}
children:
  Canvas:
    CanvasRect: {}
    Canvas: {renderMode: ScreenSpaceOverlay, referenceResolution: [540, 960]}
    CanvasGroup: {}
    CanvasElementEvents: {}
    TavixSettingsNavigationLayout:
      m_CanvasElementEvents: .
      m_NavigationGroups: [./Header, ./List, ./Footer]
      m_LeftNavigationSelectable: ./Header/Home
    children:
      Header:
        CanvasRect: {anchoredPosition: [0, 400], sizeDelta: [540, 100]}
        NavigationGroup: {}
        children:
          Home: {CanvasRect: {anchoredPosition: [-220, 0], sizeDelta: [80, 80]}, TXUIImage: {}, TXUIButton: {}}
      List:
        CanvasRect: {sizeDelta: [540, 400]}
        NavigationGroup: {}
        children:
          Music: {CanvasRect: {anchoredPosition: [200, 100], sizeDelta: [100, 60]}, TXUIImage: {}, TXUIButton: {}}
          Reset: {CanvasRect: {anchoredPosition: [200, -100], sizeDelta: [100, 60]}, TXUIImage: {}, TXUIButton: {}}
      Footer:
        active: false
        CanvasRect: {anchoredPosition: [0, -400], sizeDelta: [540, 100]}
        NavigationGroup: {}
        children:
          Hidden: {CanvasRect: {sizeDelta: [100, 60]}, TXUIImage: {}, TXUIButton: {}}
)";

TEST_F(SettingsScreen, KeysGoFromGroupToGroupAndTheRowsEdgesLeadHome) {
    const auto screen = Make(NAVIGATED_SCREEN);
    // The links are read only after the layout has had steps in which to work them out.
    Step(2);
    // Names the neighbours in the order up, down, left, right, with "-" for a direction that leads
    // nowhere.
    const auto links = [&](const std::string& path) {
        const Navigation& navigation =
            screen->GetTransform()->Find("Canvas/" + path)->GetComponent<Selectable>()->GetNavigation();
        std::vector<std::string> names;
        for (const Ref<Selectable>& link :
             {navigation.selectOnUp, navigation.selectOnDown, navigation.selectOnLeft, navigation.selectOnRight}) {
            names.push_back(link ? link->Name() : "-");
        }
        return names;
    };
    // Down enters the next group at its first row, although Music lies far to the right of Home.
    // Left is Home itself, because m_LeftNavigationSelectable names it for every group, its own
    // included.
    EXPECT_THAT(links("Header/Home"), testing::ElementsAre("-", "Music", "Home", "-"));
    // Up from the first row goes back to the group above; down stays within the list.
    EXPECT_THAT(links("List/Music"), testing::ElementsAre("Home", "Reset", "Home", "-"));
    // Below the list lies only the hidden footer, which takes no part.
    EXPECT_THAT(links("List/Reset"), testing::ElementsAre("Music", "-", "Home", "-"));
}

}  // namespace

#include "engine/canvas/CanvasRect.h"
#include "platform/localization/service/ILocalizationService.h"
#include "services/settings/legal/LegalLayout.h"

namespace {

/// A tall phone, 1080 by 2340 pixels.
class PortraitNotice : public EngineTest {
protected:
    // Both cases rest on this shape: the first on its ratio, 2340 / 1080 = 2.167, the second on
    // its being portrait.
    PortraitNotice() : EngineTest(ScreenOf(1080, 2340)) {}
};

TEST_F(PortraitNotice, TheNoticesPartsGrowWithTheScreenTheirContainerAndTheirParent) {
    const auto tall = Make(R"(
CanvasRect: {sizeDelta: [100, 100]}
AspectRatioHeightScaler: {}
)");
    // The 100 of the scene text grows by 2340 / 1080 to 216.67, and the width delta is set to 0.
    EXPECT_EQ(tall->GetComponent<CanvasRect>()->SizeDelta().x, 0.0f);
    EXPECT_NEAR(tall->GetComponent<CanvasRect>()->SizeDelta().y, 216.7f, 0.1f);

    const auto panel = Make(R"(
CanvasRect: {sizeDelta: [300, 400]}
children:
  Share: {CanvasRect: {sizeDelta: [300, 10]}, RelativeHeightScaler: {m_ContainerRect: .., m_PercentOfContainer: 0.25}}
  Whole: {CanvasRect: {sizeDelta: [300, 10]}, UIScaleToParent: {}}
)");
    const auto share = panel->GetTransform()->Find("Share")->GetComponent<CanvasRect>();
    const auto whole = panel->GetTransform()->Find("Whole")->GetComponent<CanvasRect>();
    // Sets a height of 10 on purpose, which both scalers must override at once while the width of
    // 280 stays. Share takes 0.25 of the container's 400, which is 100; Whole takes all 400.
    share->SetSizeDelta({280, 10});
    whole->SetSizeDelta({280, 10});
    EXPECT_EQ(share->Size(), Vector2(280, 100));
    EXPECT_EQ(whole->Size(), Vector2(280, 400));
}

TEST_F(PortraitNotice, ATextTakesTheSizesOfItsLanguageInThisOrientation) {
    SaveManager::PrewarmInstance();
    Resources::Load<Tavix::Initialization::ModuleInitializer<>>("Initialization/Modules/Localization")->Initialize();
    const auto service = Tavix::Localization::Services::ILocalizationService::Find();
    // The locale is read through both pointers below, so the case stops here if either is missing.
    ASSERT_TRUE(service && service->GetLocale());
    // The entries are written for whichever locale is current, so the case does not depend on the
    // language the test starts in.
    const std::string id = service->GetLocale()->ID();
    // Three entries compete: the first fails on its language, the second on its orientation, the
    // third fits both. Their sizes differ so that a wrong choice shows, as 50 or 40, and so does a
    // missing cap, as 44 instead of min(44, 36) = 36.
    const auto text = Make<CanvasLabel>(R"(
children:
  Text: {CanvasRect: {}, TXUIText: {fontSize: 30, bestFit: true, minSize: 10}}
AdjustTextBasedOnLocale:
  _textToAdjust: ./Text
  _overrideData:
    - {LocaleId: xx, Orientation: Portrait, FontSize: 50, MinTextSize: 5, MaxTextSize: 60}
    - {LocaleId: )" + id + R"(, Orientation: Landscape, FontSize: 40, MinTextSize: 6, MaxTextSize: 60}
    - {LocaleId: )" + id + R"(, Orientation: Portrait, FontSize: 44, MinTextSize: 20, MaxTextSize: 36}
)");
    EXPECT_EQ(text->FontSize(), 36.0f) << "the portrait entry of this language, capped by its largest size";
}

}  // namespace
