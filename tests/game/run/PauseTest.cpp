/*
 * Checks how the pause controller combines pause requests, blocks on pausing, sound effects, the
 * time scale and its menu. The fixture builds a controller with a hidden menu and counts the clips
 * that start, so a test can ask whether effects are heard at a given moment. Several results come
 * only after frames have passed, so the calls to Step are part of what is tested.
 */
#include "game/run/pause/PauseController.h"

#include "core/pausing/PauseManager.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Time.h"
#include "media/audio/AudioManager.h"
#include "support/EngineTest.h"
#include "support/Sounds.h"

using namespace Engine;

namespace {

using ePauseType = PauseController::ePauseType;

class PauseTest : public EngineTest {
protected:
    PauseTest() {
        m_Audio = AudioManager::Instance();
        Audio::ClipStarted().Add(m_Audio, [this](Ref<AudioClip>) { ++m_EffectsHeard; });
        m_Pause = Make<PauseController>(R"(
PauseController: {m_PauseMenu: ./Menu}
children:
  Menu: {extends: Prefabs/Run/Pause/PauseMenu, active: false}
)");
        Step();
    }

    /// Whether a sound effect asked for now is heard.
    bool EffectsPlay() {
        // Compares the count of started clips before and after one frame. Each call therefore
        // moves the game on by a frame, and any other clip starting in that frame would count as
        // well.
        const int heard = m_EffectsHeard;
        m_Audio->PlaySFX(m_Clip);
        Step();
        return m_EffectsHeard > heard;
    }

    Ref<AudioManager> m_Audio;
    Ref<PauseController> m_Pause;
    int m_EffectsHeard = 0;
    const Ref<AudioClip> m_Clip = SteadyClip(0.2f, 0.5f, "Blip");
};

TEST_F(PauseTest, BlocksCountAndAPauseAskedForMeanwhileComesWithTheLastOne) {
    // Lifting with no block in place must not be stored as credit: the two blocks below still need
    // two lifts.
    m_Pause->SetCanPause(true);  // nothing to lift
    m_Pause->SetCanPause(false);
    m_Pause->SetCanPause(false);
    // Asked for under a block, the pause already counts as paused, but effects are not silenced
    // yet.
    m_Pause->Pause(ePauseType::LOADING, false);
    EXPECT_TRUE(m_Pause->IsPaused());
    EXPECT_TRUE(EffectsPlay());

    // One of the two blocks is left, so the pause still waits.
    m_Pause->SetCanPause(true);
    EXPECT_FALSE(m_Pause->CanPause());
    EXPECT_TRUE(EffectsPlay());
    m_Pause->SetCanPause(true);
    // Without its menu the run goes on at once.
    EXPECT_TRUE(m_Pause->CanPause());
    EXPECT_FALSE(m_Pause->IsPaused());
}

TEST_F(PauseTest, AnApplicationResumeKeepsTheRunSilentAndLeavesNothingBehindTheController) {
    const int before = PauseManager::Resumed().Count();
    // Repeated pauses must subscribe to the resume event only once, hence one handler more and not
    // three.
    for (int i = 0; i < 3; ++i) m_Pause->Pause(ePauseType::LOADING, true);
    EXPECT_EQ(PauseManager::Resumed().Count(), before + 1);
    EXPECT_FALSE(EffectsPlay());

    // The application's own resume must not bring the sound back while the run is still paused.
    PauseManager::Instance()->Pause();
    PauseManager::Instance()->Resume();
    EXPECT_FALSE(EffectsPlay());

    // Quitting from the pause menu: the menus after the run must sound.
    DestroyImmediate(m_Pause->GetGameObject());
    EXPECT_EQ(PauseManager::Resumed().Count(), before);
    EXPECT_TRUE(m_Audio->ShouldHandleFocusChange());
    EXPECT_TRUE(EffectsPlay());
}

TEST_F(PauseTest, ABlockThatComesDuringAPauseLetsOneTouchResume) {
    m_Pause->Pause(ePauseType::LOADING, true);
    m_Pause->SetCanPause(false);
    m_Pause->Resume();
    // Far enough for the pause to have ended but not for the time scale to have climbed back to 1,
    // which the next 60 steps complete.
    Step(30);
    EXPECT_FALSE(m_Pause->IsPaused());
    EXPECT_GT(Time::Scale(), 0.0f);  // eases back
    EXPECT_LT(Time::Scale(), 1.0f);
    Step(60);
    EXPECT_EQ(Time::Scale(), 1.0f);

    m_Pause->Pause(ePauseType::LOADING, true);
    m_Pause->Resume();
    // Checked without a step in between: here the call to Resume does not end the pause by itself.
    EXPECT_TRUE(m_Pause->IsPaused());
}

TEST_F(PauseTest, TheFirstLoopsFirstMenuShowsNeitherMissionsNorDistanceUntilItHasClosedOnce) {
    const Ref<Transform> menu = m_Pause->GetTransform()->Find("Menu");
    // Looks at the whole chain of parents, so an entry also counts as hidden when a panel above it
    // is switched off.
    const auto isShown = [&](const char* path) { return menu->Find(path)->GetGameObject()->IsActiveInHierarchy(); };

    m_Pause->Pause(ePauseType::GAME_SCENE, true);
    Step();
    EXPECT_FALSE(isShown("Bottom/Slide/Distance"));
    EXPECT_FALSE(isShown("Top/Slide/Panels/Missions"));
    EXPECT_TRUE(isShown("Bottom/Slide/Hint"));

    m_Pause->Resume();
    // Lets the first menu close completely, since it is the closing that unlocks the two panels.
    Step(60);
    m_Pause->Pause(ePauseType::GAME_SCENE, true);
    Step();
    EXPECT_TRUE(isShown("Bottom/Slide/Distance"));
    EXPECT_TRUE(isShown("Top/Slide/Panels/Missions"));
}

}  // namespace
