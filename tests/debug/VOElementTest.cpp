/*
 * Tests for a list row that plays one voiceover line, shows its progress on a bar and ticks a mark
 * once the game itself has said the line. Each row is built from kRow and tied to a voiceover
 * resource by Setup. Playback runs through the shared narrator source, so the tests read the clip
 * from there and the row's state from its children.
 */
#include "debug/gui/VOElement.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/CanvasImage.h"
#include "media/audio/AudioManager.h"
#include "media/voiceover/VoiceoverManager.h"
#include "support/EngineTest.h"
#include "ui/flow/toolkit/TXUIText.h"

using namespace Engine;
using TavixStudios::TavixUI::TXUIText;
using TavixStudios::Voiceovers::VoiceoverManager;
using TavixStudios::Voiceovers::VoiceoverResources::VoiceoverResource;

namespace {

// The Heard mark is active in this template, so an unchecked row shows that the row itself has
// switched the mark off.
constexpr const char* kRow = R"(
VOElement: {m_Text: ./Name, m_FillImage: ./Bar, m_Checkmark: ./Heard}
children:
  Name: {CanvasRect: {}, TXUIText: {}}
  Bar: {CanvasRect: {}, CanvasImage: {type: Filled}}
  Heard: {CanvasRect: {}, TXUIText: {text: "✓"}}
)";

class VOElementTest : public EngineTest {
protected:
    VOElementTest() { Step(); }

    // The row must be set up before use: Setup gives it the line that its name, its label and its
    // playback come from.
    Ref<VOElement> Row(const char* line) {
        const Ref<VOElement> row = Make<VOElement>(kRow);
        row->Setup(Resources::Load<VoiceoverResource>(std::string("Voiceovers/") + line), false);
        return row;
    }
    static bool IsChecked(const Ref<VOElement>& row) {
        return row->GetTransform()->Find("Heard")->GetGameObject()->IsActiveSelf();
    }
    static float Fill(const Ref<VOElement>& row) {
        return row->GetTransform()->Find("Bar")->GetComponent<CanvasImage>()->FillAmount();
    }
    static Ref<AudioSource> Narrator() { return AudioManager::Instance()->NarratorAudioSource(); }
};

TEST_F(VOElementTest, ARowSaysItsLineAndFillsItsBarWhileItLasts) {
    const Ref<VOElement> row = Row("Welcome");
    EXPECT_EQ(row->GetGameObject()->Name(), "Welcome");
    EXPECT_EQ(row->GetTransform()->Find("Name")->GetComponent<TXUIText>()->Text(), "Welcome");
    EXPECT_FALSE(IsChecked(row));
    EXPECT_EQ(Fill(row), 0.0f);

    row->OnButtonPress();
    RunFor(0.5f);
    ASSERT_TRUE(Narrator()->IsPlaying());
    EXPECT_EQ(Narrator()->Clip()->ResourcePath(), "Audio/VO/Welcome");
    const float length = Narrator()->Clip()->Length();
    // Half a second into the clip the bar should stand at 0.5 divided by the clip's length. The
    // tolerance allows for time passing in whole frames.
    EXPECT_NEAR(Fill(row), 0.5f / length, 0.05f);
    EXPECT_FALSE(IsChecked(row)) << "the row's own play is no proof that the game says it";

    // Together with the half second before, this runs past the end of the clip, and the bar must
    // return to empty rather than stay full.
    RunFor(length);
    EXPECT_EQ(Fill(row), 0.0f);
    // The language becomes a folder in the clip's path, so the next press must load
    // Audio/VO/de/Welcome and not reuse the clip played before.
    row->LanguageChanged("de");
    row->OnButtonPress();
    Step(2);
    EXPECT_EQ(Narrator()->Clip()->ResourcePath(), "Audio/VO/de/Welcome");
}

TEST_F(VOElementTest, ALineThatTheGameSaysIsCheckedOnItsRow) {
    const Ref<VOElement> steer = Row("Steer");
    const Ref<VOElement> praise = Row("Praise_1");
    // Here the line is started through the manager and not by a row's button, and that is what
    // earns the mark. The second row shows that a row reacts to its own line alone.
    VoiceoverManager::Instance()->Play(Resources::Load<VoiceoverResource>("Voiceovers/Steer"));
    Step(2);
    EXPECT_TRUE(IsChecked(steer));
    EXPECT_FALSE(IsChecked(praise));
}

}  // namespace
