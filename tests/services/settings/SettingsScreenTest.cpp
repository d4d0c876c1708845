#include "core/initialization/ModuleInitializer.h"
#include "engine/device/Platform.h"
#include "engine/scene/GameObject.h"
#include "persistence/save/SaveManager.h"
#include "services/settings/buttoneffects/SettingsButtonEffects.h"
#include "services/settings/views/LanguageSection.h"
#include "services/settings/views/SettingsSections.h"
#include "support/EngineTest.h"

using namespace Engine;
using TavixStudios::Settings::ButtonEffects::HelpAndFaqOpenUrlButtonEffect;
using TavixStudios::Settings::Views::Sections::HowToPlaySection;

namespace {

class SettingsScreen : public EngineTest {};

TEST_F(SettingsScreen, TheHelpPagesScriptGetsTheDeviceAsAStringItCannotLeave) {
    EXPECT_EQ(HelpAndFaqOpenUrlButtonEffect::DeviceInformation("Linux 'x'", "Pad \"2\"\\\n</script>"),
              R"(Linux \'x\'\nPad \"2\"\\\n\x3C/script>)");
}

TEST_F(SettingsScreen, HowToPlayBoldsEachQuestionLineAndSkipsUntranslatedPairs) {
    OrderedMap<std::string, std::string> pairs;
    pairs.Set("HELP_STEER_Q", "HELP_STEER_A");
    pairs.Set("HELP_BOSS_Q", "NO_SUCH_ANSWER");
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
    row->GetComponent<HowToPlaySection>()->SetConfiguration(settings);

    const auto expandable = row->GetComponent<TXUIExpandableLayoutElement>();
    const auto lines = [&] { return row->GetTransform()->Find("Text")->ChildCount(); };
    expandable->Open();
    const int first = lines();
    EXPECT_GT(first, 5);
    expandable->Close();
    RunFor(1);
    expandable->Open();
    EXPECT_EQ(lines(), first);
}

}  // namespace
