/*
 * Checks the audio manager by listening to its output. The fixture records the mixed sound and
 * notes the names of clips in the order they start, so a test can ask both how loud it is and what
 * was begun. The clips have constant levels, which lets the sum of the output show which ones
 * sound and at what volume. The tests cover music with its fades, effects and their pool, loops,
 * ordered series and voices, and how each behaves when paused, muted or out of focus. The last
 * ones cover the singletons, the menu's sounds and the stereo filter.
 */
#include "media/audio/AudioManager.h"

#include "core/pausing/PauseManager.h"
#include "engine/device/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "game/foundation/loading/LoadingManager.h"
#include "media/audio/AudioManagerPauseHandler.h"
#include "media/audio/AudioRouteListener.h"
#include "media/audio/SimulatedStereoAudio.h"
#include "media/audio/UIAudioController.h"
#include "platform/localization/service/LocalizationService.h"
#include "presentation/cameras/CameraManager.h"
#include "support/EngineTest.h"
#include "support/Sounds.h"

using namespace Engine;
using testing::Each;
using testing::ElementsAre;
using testing::FloatNear;

namespace {

constexpr float kClose = 0.012f;  // a frame's worth of fading

class AudioManagerTest : public EngineTest {
protected:
    AudioManagerTest() {
        Audio::StartRecording();
        m_Audio = AudioManager::Instance();
        Audio::ClipStarted().Add(m_Audio, [this](Ref<AudioClip> clip) { m_Started += clip->Name(); });
        Step();
        // Throws away what the first frame recorded, so each test starts with an empty record.
        Audio::TakeRecording();
    }

    /// The output's level once that time has passed.
    float LevelAfter(float seconds, int side = 0) {
        RunFor(seconds);
        // Taking a side also clears the record. Tests that demand silence throughout depend on
        // this: an earlier LevelAfter removes the sound from before.
        return TakeSide(side).back();
    }

    // Counts idle sources as well as playing ones, as it looks at the components and not at what
    // they do.
    size_t SourceCount() const { return m_Audio->GetComponents<AudioSource>().size(); }

    Ref<AudioManager> m_Audio;
    std::string m_Started;
    // Level, length in seconds and name. C lasts just half a second, so tests can wait for its
    // end.
    const Ref<AudioClip> m_A = SteadyClip(0.4f, 10.0f, "A");
    const Ref<AudioClip> m_B = SteadyClip(0.1f, 10.0f, "B");
    const Ref<AudioClip> m_C = SteadyClip(0.2f, 0.5f, "C");
};

TEST_F(AudioManagerTest, MusicCrossFadesAndIgnoresTheClipThatPlays) {
    m_Audio->PlayMusic(m_A);
    EXPECT_NEAR(LevelAfter(0.5f), 0.2f, kClose);
    EXPECT_NEAR(LevelAfter(0.6f), 0.4f, kClose);
    // The clip already plays, so this must not start it again; the log below holds a single A.
    m_Audio->PlayMusic(m_A);
    m_Audio->PlayMusic(m_B);
    // Halfway through the cross-fade: 0.4 * 0.5 + 0.1 * 0.5 = 0.25.
    EXPECT_NEAR(LevelAfter(0.5f), 0.25f, kClose);
    EXPECT_NEAR(LevelAfter(0.6f), 0.1f, kClose);
    EXPECT_EQ(m_Audio->PlayingMusicClipName(), "B");

    m_Audio->FadeMusicVolume(1.0f, 0.5f);
    EXPECT_NEAR(LevelAfter(1.1f), 0.05f, 0.001f);
    EXPECT_EQ(m_Started, "AB");
    m_Audio->StopMusic();
    EXPECT_EQ(LevelAfter(1.1f), 0.0f);
    EXPECT_FALSE(m_Audio->IsPlayingMusic());
}

TEST_F(AudioManagerTest, AnEarlierFadeOutLeavesNewMusicAlone) {
    m_Audio->PlayMusic(m_A, false);
    m_Audio->StopMusic();
    m_Audio->PlayUIMusic(m_A, false);
    m_Audio->StopUIMusic();
    RunFor(0.5f);
    // Comes while both channels are still fading out. If the old fades ran on to their end, they
    // would silence the new clips too.
    m_Audio->PlayMusic(m_B, false);
    m_Audio->PlayUIMusic(m_B, false);
    // B sounds on the music and the UI channel: 0.1 + 0.1.
    EXPECT_NEAR(LevelAfter(1.0f), 0.2f, 0.001f);
}

TEST_F(AudioManagerTest, MutingSilencesAtOnceAlsoDuringFades) {
    int changes = 0;
    m_Audio->AddOnMusicStatusChanged({m_Audio, [&](bool) { ++changes; }});
    m_Audio->PlayMusic(m_A, 0.5f);
    m_Audio->PlayLoopingSFX("Engine", m_B, 1.0f, true);
    RunFor(0.3f);
    m_Audio->MuteMusic(true);
    // Muting twice is one change, which with the later unmuting makes the two counted below.
    m_Audio->MuteMusic(true);
    m_Audio->MuteSFX(true);
    m_Audio->PlaySFX(m_C);
    EXPECT_EQ(LevelAfter(0.02f), 0.0f);
    RunFor(1.0f);
    // Covers the whole second, so a fade that was still running when the mute came may not bring
    // back any sound.
    EXPECT_THAT(TakeSide(), Each(0.0f));

    m_Audio->MuteMusic(false);
    m_Audio->MuteSFX(false);
    // Music at half volume, 0.4 * 0.5, plus the loop's 0.1. The effect asked for while muted adds
    // nothing.
    EXPECT_NEAR(LevelAfter(0.1f), 0.3f, 0.001f);
    EXPECT_EQ(changes, 2);
}

TEST_F(AudioManagerTest, MusicDucksAndReturnsEvenFromADuckWithinADuck) {
    m_Audio->PlayMusic(m_A, false);
    m_Audio->DuckMusic(0.2f, 3.0f, 2.0f);
    // Halfway from 0.4 down to the ducked 0.4 * 0.2 = 0.08.
    EXPECT_NEAR(LevelAfter(0.2f), 0.24f, 2 * kClose);
    EXPECT_NEAR(LevelAfter(0.8f), 0.08f, 0.001f);
    m_Audio->DuckMusic(0.2f, 3.0f, 2.0f);
    // 3.5 s after the first duck, whose 3 s are over, the second still holds the music down.
    EXPECT_NEAR(LevelAfter(2.5f), 0.08f, 0.001f);
    // Back to the full 0.4: the second duck must not take the already lowered volume as the one to
    // return to.
    EXPECT_NEAR(LevelAfter(0.6f), 0.4f, 0.001f);
}

TEST_F(AudioManagerTest, ADuckBegunWhileMusicIsMutedReturnsToTheMusicsOwnVolume) {
    m_Audio->PlayMusic(m_A, false);
    m_Audio->MuteMusic(true);
    m_Audio->DuckMusic(0.2f, 3.0f, 2.0f);
    RunFor(1.0f);
    m_Audio->MuteMusic(false);
    // The duck has run out after 4 s. Had it remembered the muted volume, the music would come
    // back silent.
    EXPECT_NEAR(LevelAfter(3.0f), 0.4f, 0.001f);
}

TEST_F(AudioManagerTest, BackgroundMusicPlaysItsIntroThenItsLoop) {
    m_Audio->PlayTwoBackgroundMusic("Audio/SFX/Jingle_Logo", "Menu", "loud", "1");
    // The same pair again must not restart the intro, and asking for Menu later, while it plays,
    // must not restart the loop either.
    m_Audio->PlayTwoBackgroundMusic("Audio/SFX/Jingle_Logo", "Menu");
    RunFor(4.0f);
    m_Audio->PlayBackgroundMusic("Menu");
    m_Audio->ResetBackgroundMusic("Boss");
    EXPECT_EQ(m_Started, "Jingle_LogoMenuBoss");
}

TEST_F(AudioManagerTest, EverythingPausesWithoutFocusAndResumesWhereItWas) {
    m_Audio->PlayMusic(m_B, false);
    m_Audio->PlayMusic(m_A);
    m_Audio->PlaySFX(m_C);
    m_Audio->PlayUISFX(m_C);
    m_Audio->PlayVOSFX(m_C);
    m_Audio->PlayLoopingSFX("Engine", m_B, 1.0f, false);
    // Called for its side effect: it empties the record, so the check for silence sees only the
    // time without focus.
    LevelAfter(0.2f);
    const float time = m_Audio->GetCurrentSFXAudioSource()->Time();

    Application::SetFocused(false);
    RunFor(2.0f);
    EXPECT_THAT(TakeSide(), Each(0.0f));
    Application::SetFocused(true);
    EXPECT_EQ(m_Audio->GetCurrentSFXAudioSource()->Time(), time);
    EXPECT_TRUE(m_Audio->IsSFXPlaying(m_C) && m_Audio->IsUISFXPlaying() && m_Audio->IsVOSFXPlaying());
    // A at 0.4 and the loop at 0.1. B has faded out, and the three C effects have ended, having
    // played 0.2 s before the loss of focus and the rest after it.
    EXPECT_NEAR(LevelAfter(0.4f), 0.5f, 0.001f);

    m_Audio->OnAdStarted();
    Application::SetFocused(false);
    // Gaining focus during an ad must not bring the sound back; that waits for OnAdFinished.
    Application::SetFocused(true);
    EXPECT_EQ(LevelAfter(0.1f), 0.0f);
    m_Audio->OnAdFinished();
    EXPECT_NEAR(LevelAfter(0.1f), 0.5f, 0.001f);
}

// The default music volume takes only shares of 1 and shows at the next play.
TEST_F(AudioManagerTest, TheDefaultMusicVolumeTakesOnlySharesOfOne) {
    m_Audio->PlayMusic(m_A, false);
    m_Audio->MusicVolume(0.5f);
    m_Audio->MusicVolume(1.5f);
    EXPECT_NEAR(LevelAfter(0.1f), 0.4f, kClose);
    m_Audio->PlayMusic(m_B, false);
    // 0.1 * 0.5 = 0.05: the 1.5 was refused and the earlier 0.5 kept.
    EXPECT_NEAR(LevelAfter(0.1f), 0.05f, kClose);
    EXPECT_EQ(m_Audio->MusicVolume(), 0.5f);
}

// Paused in the middle of a cross-fade, both sources stop, and both go on: the incoming one is not left paused.
TEST_F(AudioManagerTest, MusicPausedDuringACrossFadeGoesOnWithTheIncomingClip) {
    const Ref<AudioClip> d = SteadyClip(0.3f, 10.0f, "D");
    m_Audio->PlayMusic(m_B, false);
    m_Audio->PlayMusic(m_A);
    m_Audio->PlayMusic(d);  // both play: the first source takes the new clip
    Application::SetFocused(false);
    EXPECT_EQ(LevelAfter(0.5f), 0.0f);
    Application::SetFocused(true);
    EXPECT_NEAR(LevelAfter(1.0f), 0.3f, kClose);
    EXPECT_EQ(m_Audio->PlayingMusicClipName(), "D");
}

// A paused source would otherwise take up where it was.
TEST_F(AudioManagerTest, TheVideoChannelPlaysItsClipFromTheStart) {
    m_Audio->PlayVideoSource(m_A, false);
    RunFor(0.5f);
    m_Audio->PauseVideoSource();
    m_Audio->PlayVideoSource(m_A, false);
    Step();
    EXPECT_TRUE(m_Audio->VideoAudioSource()->IsPlaying());
    EXPECT_LT(m_Audio->VideoAudioSource()->Time(), 0.1f);
}

TEST_F(AudioManagerTest, ThePoolReusesIdleSourcesAndStopsAtTen) {
    const size_t before = SourceCount();
    m_Audio->PlaySFX(m_C);
    RunFor(0.6f);
    m_Audio->PlaySFX(m_A);
    // C has ended after 0.5 s, so A takes over its source and the pool has grown by one.
    EXPECT_EQ(SourceCount(), before + 1);
    for (int i = 0; i < 10; ++i) m_Audio->PlaySFX(m_B);
    // A holds one source and nine of the B effects fill the rest. The tenth finds none idle and
    // takes the one that played A.
    EXPECT_EQ(SourceCount(), before + 10);
    EXPECT_FALSE(m_Audio->IsSFXPlaying(m_A));
}

TEST_F(AudioManagerTest, EffectsAreDelayedClampedAndOffset) {
    m_Audio->PlaySFX(m_A, 0.5f);
    m_Audio->PlaySFX(m_B, 0.3f);
    m_Audio->PlayDelayedSFX(m_C, 0.1f, 1.0f);
    Time::SetScale(0.0f);
    RunFor(1.0f);
    Time::SetScale(1.0f);
    RunFor(1.0f);
    // C is due after 0.1 s and B after 0.3 s. A does not start at all: the second waiting PlaySFX
    // takes the place of the first, while PlayDelayedSFX waits by itself. The exchange also
    // empties the log for the next part.
    EXPECT_EQ(std::exchange(m_Started, ""), "CB");

    // The second call comes 0.05 s after the first and is refused; the third, 0.15 s later, is
    // played.
    for (const float wait : {0.05f, 0.15f, 0.0f}) {
        m_Audio->PlaySFXClamped(m_C);
        RunFor(wait);
    }
    // Follows the last clamped effect at once, so it has to be refused whichever clip is drawn.
    m_Audio->PlayRandomSFXClamped({m_A, m_C});
    EXPECT_EQ(m_Started, "CC");

    m_Audio->PlaySFXFromRatio(m_A, 1.0f, 0.5f);
    // Half of the clip's 10 s.
    EXPECT_NEAR(m_Audio->GetAudioSourceForClip(m_A)->Time(), 5.0f, 0.001f);
}

// Resuming goes on with what was paused; it does not start over what played meanwhile.
TEST_F(AudioManagerTest, AnEffectBegunWhileThePoolIsPausedGoesOnWhenItResumes) {
    // The delay of 0.1 s runs out during the 0.3 s in which the pool is paused, so the effect
    // begins after the pause did.
    m_Audio->PlaySFX(m_A, 0.1f);
    m_Audio->PauseSFX();
    RunFor(0.3f);
    const float time = m_Audio->GetCurrentSFXAudioSource()->Time();
    m_Audio->ResumeSFX();
    Step();
    EXPECT_GT(m_Audio->GetCurrentSFXAudioSource()->Time(), time);
}

TEST_F(AudioManagerTest, ASoundAtTheEdgeOfTheViewIsPanned) {
    const auto camera = CameraManager::Instance()->MainCamera();
    // The orthographic size is half the view's height, so this is half its width.
    const float edge = camera->OrthographicSize() * camera->Aspect();
    const auto source = m_Audio->PlayPaningSFX(m_A, edge);
    EXPECT_FALSE(m_Audio->PlayPaningSFX(m_A, 0.0f));
    // The far side keeps 0.4 of the clip's level, 0.4 * 0.4 = 0.16. The sound asked for at the
    // centre gives no source and adds nothing.
    EXPECT_NEAR(LevelAfter(0.1f, 0), 0.16f, 0.001f);
    m_Audio->ChangePaning(source, -edge);
    EXPECT_NEAR(LevelAfter(0.1f, 1), 0.16f, 0.001f);
}

TEST_F(AudioManagerTest, ALoopPlaysIntroLoopAndOutroWithoutAGapAcrossAPause) {
    // Carries the game's pause over to the manager, which the Pause and Resume calls below depend
    // on.
    m_Audio->GetGameObject()->AddComponent<Tavix::AudioManagement::AudioManagerPauseHandler>();
    // Intro and loop have the same level, so a gap where one hands over to the other shows as a
    // drop from 0.1. The pause falls 0.2 s into the intro, and the joint comes after it.
    m_Audio->PlayLoopingSFX("Laser", SteadyClip(0.1f, 0.5f), m_B, m_C, 1.0f, false);
    LevelAfter(0.2f);
    PauseManager::Instance()->Pause();
    RunFor(1.0f);
    EXPECT_THAT(TakeSide(), Each(0.0f));
    PauseManager::Instance()->Resume();
    RunFor(1.0f);
    EXPECT_THAT(TakeSide(), Each(FloatNear(0.1f, 0.001f)));

    m_Audio->StopLoopingSFX("Laser", false);
    EXPECT_NEAR(LevelAfter(0.3f), 0.2f, 0.001f);
    EXPECT_TRUE(m_Audio->IsLoopingSFXPlaying("Laser"));
    // During the outro the loop still counts as playing, but no longer as actively playing.
    EXPECT_FALSE(m_Audio->IsLoopingSFXActivelyPlaying("Laser"));
    EXPECT_EQ(LevelAfter(0.3f), 0.0f);
    EXPECT_FALSE(m_Audio->IsLoopingSFXPlaying("Laser"));
}

TEST_F(AudioManagerTest, ALoopCanAlwaysBeStoppedAndLeavesNoSources) {
    const size_t before = SourceCount();
    m_Audio->PlayLoopingSFX("Engine", m_A, 1.0f, false);
    m_Audio->StopLoopingSFX("Engine", true);
    RunFor(0.5f);
    // Starts the same key while its fade-out is half done. The old fade must neither stop the new
    // loop nor keep it quiet.
    m_Audio->PlayLoopingSFX("Engine", m_A, 1.0f, false);
    EXPECT_NEAR(LevelAfter(1.0f), 0.4f, 0.001f);
    EXPECT_TRUE(m_Audio->IsLoopingSFXActivelyPlaying("Engine"));
    m_Audio->StopLoopingSFX("Engine", true);
    EXPECT_EQ(LevelAfter(1.1f), 0.0f);

    m_Audio->PlayLoopingSFX("Paused", m_A, 1.0f, false);
    RunFor(0.1f);
    m_Audio->PauseAllLoopingSFX();
    // A loop stopped while paused must stay stopped when the others are resumed.
    m_Audio->StopLoopingSFX("Paused", false);
    m_Audio->ResumeAllLoopingSFX();
    EXPECT_EQ(LevelAfter(0.1f), 0.0f);

    m_Audio->PlayLoopingSFX("Laser", m_C, m_A, m_C, 1.0f, false);
    m_Audio->StopAllLoopingSFX();
    Step();
    EXPECT_EQ(SourceCount(), before);
}

TEST_F(AudioManagerTest, OrderedSeriesAdvanceAndStartOverAfterAQuietSpell) {
    m_Audio->RegisterSequentialSFX("Stays", {m_A, m_B, m_C}, false, 1.0f);
    m_Audio->RegisterSequentialSFX("Repeats", {m_A, m_B, m_C}, true, 1.0f);
    for (const char* key : {"Stays", "Repeats"}) {
        for (int i = 0; i < 5; ++i) m_Audio->PlaySequentialAudio(key, false, 0.0f);
    }
    RunFor(1.1f);
    m_Audio->PlaySequentialAudio("Stays", false, 0.0f);
    // Five calls each: Stays gives ABCCC, holding its last clip, and Repeats gives ABCAB. After
    // 1.1 s without a call, longer than the limit of 1 s, Stays begins again with A.
    EXPECT_EQ(m_Started, "ABCCCABCABA");
}

TEST_F(AudioManagerTest, AQueuedSeriesSpacesItsClipsAndDropsTheSurplus) {
    // The first clip plays at once, two wait in the queue, which is its limit here, and the last
    // two are dropped.
    for (int i = 0; i < 5; ++i) m_Audio->PlaySequentialAudio({m_C}, 0.2f, "Spikes", 0.0f, 2);
    for (const char* heard : {"C", "CC", "CCC", "CCC"}) {
        EXPECT_EQ(m_Started, heard);
        // Slightly longer than the spacing of 0.2 s, so each round hears at most one more clip.
        RunFor(0.25f);
    }
    m_Audio->PlaySequentialAudio({m_C}, 0.2f, "Spikes", 0.0f, 2);
    EXPECT_EQ(m_Started, "CCCC");
}

TEST_F(AudioManagerTest, DisablingVoicesCutsTheLine) {
    m_Audio->PlayVOSFX("Welcome");
    int cuts = 0;
    m_Audio->voSFXCompleteDelegate = {m_Audio, [&] { ++cuts; }};
    m_Audio->EnableVO(false);
    m_Audio->PlayVOSFX("Steer");
    EXPECT_EQ(m_Started, "Welcome");
    // The line that was cut reports its end once. The one asked for while voices are off neither
    // starts nor reports.
    EXPECT_EQ(cuts, 1);
    EXPECT_FALSE(m_Audio->IsVOSFXPlaying());
}

TEST_F(AudioManagerTest, AVoiceIsTakenFromTheLocalesFolderWhenThereIsOne) {
    using namespace Tavix::Localization;
    // Has to come before the service is set, as it checks the case without a locale.
    EXPECT_EQ(AudioManager::FindVO("Welcome", true)->ResourcePath(), "Audio/VO/Welcome");

    const auto service = std::make_shared<Services::LocalizationService>(std::vector<Assets::LocalizedFont>());
    Tavix::Core::CoreServices::Set<Services::ILocalizationService>(service);
    service->SetLocale(*Locales::Locale::Parse("de"));
    EXPECT_EQ(AudioManager::FindVO("Welcome", true)->ResourcePath(), "Audio/VO/de/Welcome");
    EXPECT_EQ(AudioManager::FindVO("Welcome", false)->ResourcePath(), "Audio/VO/Welcome");
    // There is no German version of this line, so the common one is used.
    EXPECT_EQ(AudioManager::FindVO("Steer", true)->ResourcePath(), "Audio/VO/Steer");
}

TEST_F(AudioManagerTest, OnlyTheFirstOfEachSingletonCounts) {
    const auto listener = AudioRouteListener::Instance();
    // Waking and destroying a second pair must leave the first in place; a duplicate that cleared
    // the instance on its way out would fail here.
    DestroyImmediate(Make("AudioManager: {}\nAudioRouteListener: {}"));
    EXPECT_EQ(AudioManager::Instance(), m_Audio);
    EXPECT_EQ(AudioRouteListener::Instance(), listener);

    std::string routes;
    listener->m_OnAudioRouteChanged = {listener, [&](const std::string& route) { routes += route; }};
    // The same route twice is no change and is reported once.
    for (int i = 0; i < 2; ++i) listener->GetGameObject()->SendMessage("AudioRouteChangedCallback", "Speaker");
    EXPECT_EQ(routes, "Speaker");

    // Comes last, since it destroys the object the fixture works with.
    DestroyImmediate(m_Audio->GetGameObject());
    EXPECT_FALSE(AudioManager::Instance());
}

TEST_F(AudioManagerTest, TheMenusHaveEverySoundAndPlayThemInSequence) {
    using Clip = UIAudioController::eAudioClipType;
    const auto menu = Make("extends: Prefabs/Audio/MenuAudio")->GetComponent<UIAudioController>();
    menu->Init();
    for (const Clip clip : EnumValues<Clip>()) EXPECT_GT(menu->GetClipLength(clip), 0.0f) << EnumName(clip);

    menu->PlayMenuMusic();
    menu->PlayInSequence({Clip::EVOLVE, Clip::EVOLVE_VOC});
    RunFor(menu->GetClipLength(Clip::EVOLVE) - 0.1f);
    // The log runs the names together: Menu is the music and UI_Evolve the first clip, looked at
    // 0.1 s before its end. The voice has to wait for that end.
    EXPECT_EQ(m_Started, "MenuUI_Evolve");
    RunFor(0.2f);
    EXPECT_EQ(m_Started, "MenuUI_EvolveUI_EvolveVoice");
}

TEST_F(AudioManagerTest, AMenuClipAuthoredByItsAssetPathPlaysItsResource) {
    // Set before Init, so that the authored path can be turned into a resource path, without its
    // leading folders and its extension.
    UIAudioController::SetPathFormatter(&LoadingManager::FormatPath);
    const auto menu = Make<UIAudioController>(
        "UIAudioController: {m_Clips: [{Type: GENERIC_BUTTON, Path: Assets/Resources/Audio/SFX/UI_Button.wav}]}");
    menu->Init();
    menu->Play(UIAudioController::eAudioClipType::GENERIC_BUTTON);
    Step();
    EXPECT_EQ(m_Started, "UI_Button");
}

TEST_F(AudioManagerTest, SimulatedStereoDelaysTheRightSideByABlock) {
    const auto object = Make("AudioSource: {}\nSimulatedStereoAudio: {}");
    // Takes the block by value, so the filter changes a copy and the samples that went in stay
    // readable in each check.
    const auto filter = [&](std::vector<float> block) {
        object->GetComponent<SimulatedStereoAudio>()->OnAudioFilterRead(block, 2);
        return block;
    };
    // The first block passes unchanged and its right sample is not held. The next one therefore
    // gets 0 on the right, and from then on each block gets the right sample of the one before.
    EXPECT_THAT(filter({1, 2}), ElementsAre(1, 2));
    EXPECT_THAT(filter({3, 4}), ElementsAre(3, 0));
    EXPECT_THAT(filter({5, 6}), ElementsAre(5, 4));
    // A longer block passes unchanged like a first one, and the 6 that was held is dropped.
    EXPECT_THAT(filter({1, 2, 3, 4}), ElementsAre(1, 2, 3, 4));
    // A shorter block goes on with the delay; a lone sample has no second channel; a pause keeps what was held.
    EXPECT_THAT(filter({5, 6}), ElementsAre(5, 0));
    EXPECT_THAT(filter({7, 8}), ElementsAre(7, 6));
    EXPECT_THAT(filter({9}), ElementsAre(9));
    object->GetComponent<SimulatedStereoAudio>()->SetIsEnabled(false);
    EXPECT_THAT(filter({1, 2}), ElementsAre(1, 2));
    object->GetComponent<SimulatedStereoAudio>()->SetIsEnabled(true);
    // The 8 comes from before the filter was disabled; the block passed through meanwhile did not
    // replace it.
    EXPECT_THAT(filter({3, 4}), ElementsAre(3, 8));
}

}  // namespace
