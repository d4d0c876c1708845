/*
 * Checks that a pause holds clip players and tweens alike and that resuming takes both up where
 * they stood. The two handlers are initialised before the players are made, then time is run
 * before, during and after the pause. A second test reads a tween path's nodes in local and world
 * mode.
 */
#include "core/pausing/AnimationPauseHandler.h"
#include "core/pausing/PauseManager.h"
#include "core/pausing/TweenPath.h"
#include "core/pausing/TweenPauseHandler.h"
#include "engine/animation/clips/ClipPlayer.h"
#include "engine/animation/tween/Tweens.h"
#include "support/EngineTest.h"

using namespace Engine;

using AnimationPauseHandlerTest = EngineTest;

TEST_F(AnimationPauseHandlerTest, APauseHoldsClipPlayersAndTweens) {
    AnimationPauseHandler::Initialize();
    TweenPauseHandler::Initialize();
    AddContent("Clips/Slide", "{class: AnimationClip, loop: true, speed: 2, position.x: {0: 0, 2: 1}}");
    AddContent("Shared", "{class: AnimatorController, include: Clips/Slide}");
    const auto player = Make<ClipPlayer>("ClipPlayer: {controller: {include: [Shared]}, play: Slide}");
    // A player that was switched off before the pause stays off after it.
    const auto idle = Make<ClipPlayer>("ClipPlayer: {controller: {include: [Shared]}, play: Slide}");
    idle->SetEnabled(false);
    const Tween tween = Tweens::LocalMoveY(player->GetTransform(), 1.0f, 2.0f);
    EXPECT_EQ(player->PlayTime("Slide"), 1.0f);

    RunFor(0.5f);
    PauseManager::Instance()->Pause();
    RunFor(2.3f);
    PauseManager::Instance()->Resume();
    RunFor(0.75f);
    // At speed 2 the two-second curve plays in 1 s. Played time is 0.5 + 0.75 = 1.25 s, which
    // loops round to 0.25; had the pause counted, 3.55 s would give 0.55 and the two-second tween
    // would be over.
    EXPECT_NEAR(player->GetTransform()->Position().x, 0.25f, 0.04f);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_FALSE(idle->IsEnabled());
}

TEST_F(AnimationPauseHandlerTest, ATweenPathGivesItsNodesInTheWorld) {
    const auto path =
        Make<TweenPath>("{position: [10, 0, 0], TweenPath: {m_PathPoints: [[1, 2, 0]], m_IsLocal: true}}");
    // A local point is offset by the object's position, 10 + 1 = 11; otherwise it is taken as it
    // stands.
    EXPECT_THAT(path->GetWorldSpaceNodes(), testing::ElementsAre(Vector3(11, 2, 0)));
    path->SetIsLocal(false);
    EXPECT_THAT(path->GetWorldSpaceNodes(), testing::ElementsAre(Vector3(1, 2, 0)));
}
