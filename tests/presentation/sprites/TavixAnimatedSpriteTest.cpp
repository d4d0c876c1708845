#include "presentation/sprites/animation/TavixAnimatedSprite.h"

#include "core/pausing/PauseManager.h"
#include "presentation/sprites/SpriteFixture.h"

namespace {

using namespace Engine;

class TavixAnimatedSpriteTest : public SpriteFixture {
protected:
    /// Four frames, each of which notes its index in m_Log when it is passed. The end is noted as a full stop.
    Ref<TavixAnimatedSprite> MakeSprite(const std::string& wrapMode) {
        const auto sprite = Make<TavixAnimatedSprite>(
            "{TavixAnimatedSprite: {m_AnimationData: .}, TavixSpriteAnimationData: {m_AnimationClips: "
            "[{m_ClipName: Go, atlas: Test, frames: F, m_FPS: 10, m_WrapMode: " +
            wrapMode + "}]}}");
        for (auto& frame : sprite->AnimationData()->AnimationClips()[0]->ClipFrames()) frame.SetTriggerEvent(true);
        sprite->m_AnimationEventDelegate = {sprite,
                                            [this](auto&, auto&, auto&, int index) { m_Log += char('0' + index); }};
        sprite->m_AnimationCompleteDelegate = {sprite, [this](auto&, int) { m_Log += '.'; }};
        m_Log.clear();
        return sprite;
    }

    std::string m_Log;
};

TEST_F(TavixAnimatedSpriteTest, EachWrapModePassesItsFramesInOrder) {
    const struct {
        const char* wrapMode;
        bool isReversed;
        const char* log;
    } cases[] = {
        {"LOOP", false, "0123012301"}, {"LOOP", true, "03210321032"},      {"ONCE", false, "0123."},
        {"ONCE", true, "03210."},      {"PING_PONG", false, "0123210123"}, {"PING_PONG_ONCE", false, "0123210."},
        {"SINGLE", false, "0."},
    };
    for (const auto& each : cases) {
        const auto sprite = MakeSprite(each.wrapMode);
        sprite->Play("Go", each.isReversed);
        RunFor(0.95f);
        EXPECT_EQ(m_Log, each.log) << each.wrapMode << (each.isReversed ? " reversed" : "");
        DestroyImmediate(sprite->GetGameObject());
    }
}

// A step that lands exactly on the end of a ping-pong clip holds its last frame, not a flash of the first.
TEST_F(TavixAnimatedSpriteTest, APingPongThatReachesItsEndExactlyHoldsTheTurningFrame) {
    Clock().SetFrameSeconds(0.1);  // a frame of the clip a step, with no rounding
    const auto sprite = MakeSprite("PING_PONG");
    sprite->Play("Go");
    Step(4);
    EXPECT_EQ(sprite->CurrentSprite(), "F_03");
    EXPECT_EQ(m_Log, "0123");
}

// Thirty steps of a sixtieth at 24 frames a second add up to a rounding error short of 12 clip frames.
TEST_F(TavixAnimatedSpriteTest, ALoopShowsTheFrameThatItsTimeHasWhollyReached) {
    for (const bool isReversed : {false, true}) {
        const auto sprite = Make<TavixAnimatedSprite>(
            "{TavixAnimatedSprite: {m_AnimationData: .}, TavixSpriteAnimationData: {m_AnimationClips: "
            "[{m_ClipName: Go, atlas: Test, frames: F, m_FPS: 24}]}}");
        sprite->Play("Go", isReversed);
        Step(30);
        EXPECT_EQ(sprite->CurrentSprite(), isReversed ? "F_03" : "F_00");
        DestroyImmediate(sprite->GetGameObject());
    }
}

TEST_F(TavixAnimatedSpriteTest, AClipStartedByTheCompletionCallbackPlays) {
    // A clip that does not exist ends the one that played before it.
    const auto sprite = MakeSprite("ONCE");
    sprite->Play("Go");
    sprite->Play("Nope");
    RunFor(0.25f);
    EXPECT_EQ(m_Log, "0.");
    EXPECT_EQ(sprite->CurrentSprite(), "F_00");

    sprite->m_AnimationCompleteDelegate = [](TavixAnimatedSprite& finished, int clipId) { finished.Play(clipId); };
    sprite->Play("Go");
    RunFor(0.55f);
    EXPECT_TRUE(sprite->IsPlaying());
    EXPECT_EQ(m_Log, "0.012301");
}

// A listener that pauses the sprite at the first frame's event is heard, though the play is still starting.
TEST_F(TavixAnimatedSpriteTest, APauseAskedForByTheFirstFramesEventHolds) {
    const auto sprite = MakeSprite("LOOP");
    sprite->m_AnimationEventDelegate = [](TavixAnimatedSprite& playing, auto&, auto&, int) { playing.Pause(); };
    sprite->Play("Go");
    RunFor(0.25f);
    EXPECT_FALSE(sprite->IsPlaying());
    EXPECT_EQ(sprite->CurrentSprite(), "F_00");
}

TEST_F(TavixAnimatedSpriteTest, TheGamesPauseResumesOnlyWhatItPaused) {
    const auto playing = MakeSprite("LOOP");
    const auto held = MakeSprite("LOOP");
    playing->Play(0);
    held->Play(0);
    held->Pause();

    PauseManager::Instance()->Pause();
    EXPECT_FALSE(playing->IsPlaying());
    PauseManager::Instance()->Resume();
    EXPECT_TRUE(playing->IsPlaying());
    EXPECT_FALSE(held->IsPlaying());
}

}  // namespace
