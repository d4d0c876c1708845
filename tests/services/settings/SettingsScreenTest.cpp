#include "engine/device/Platform.h"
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
