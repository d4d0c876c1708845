/*
 * Fires triggerable components by hand and checks that a fade keeps its progress when fired twice,
 * and that an animation reaches its loop after a reset. Both tests reset first, because that sets
 * the state from which the trigger starts.
 */
#include "core/animation/TavixAnimator.h"
#include "engine/render/MeshRenderer.h"
#include "game/foundation/triggerables/Triggerable.h"
#include "presentation/sprites/TavixSprite.h"
#include "support/EngineTest.h"

namespace {

using TavixStudios::TavixAnimations::TavixAnimator;
using TriggerablesTest = EngineTest;

TEST_F(TriggerablesTest, AFadeInShowsItsSpriteAndIsNotRestartedByASecondFiring) {
    const auto fade = Make<Triggerable>(R"(
TavixSprite: {m_AtlasData: Obstacles, m_CurrentSprite: Bollard}
FadeOnTrigger: {m_IsFadeIn: true, m_Sprites: [.]})");
    const auto sprite = fade->GetComponent<TavixSprite>();
    fade->ResetTrigger();
    EXPECT_EQ(sprite->Alpha(), 0.0f);
    EXPECT_TRUE(sprite->GetMeshRenderer()->IsEnabled()) << "a reset draws it again, from the fade's start";
    fade->Trigger(nullptr, {});
    RunFor(0.25f);
    fade->Trigger(nullptr, {});
    RunFor(0.25f);
    // Half a second after the first firing the alpha is 0.5, so the fade takes 1 s. Had the second
    // firing restarted it, only 0.25 would show. The tolerance covers a frame or two.
    EXPECT_NEAR(sprite->Alpha(), 0.5f, 0.04f);
    EXPECT_TRUE(sprite->GetMeshRenderer()->IsEnabled());
}

TEST_F(TriggerablesTest, AnAnimationThatIsResetWhileEnabledGoesOnToItsLoop) {
    const auto door = Make<Triggerable>(R"(
Animator:
  controller:
    Shut: {"Root:position.x": {0: 0, 5: 0}}
    Open: {"Root:position.x": {0: 0, 0.2: 3}}
    Rattle: {"Root:position.x": {0: 3, 1: 4}}
TavixAnimator: {}
AnimateOnTrigger: {m_Animator: ., m_UntriggeredAnimationKey: Shut, m_OnTriggerAnimationKey: Open,
                   m_OnTriggerAnimationDoneKey: Rattle}
children: {Root: {}})");
    const auto animator = door->GetComponent<TavixAnimator>();
    door->ResetTrigger();
    EXPECT_EQ(animator->CurrentAnimation(), "Shut");
    // Shut lasts 5 s and has only just begun. Open must cut it short, and as it takes 0.2 s, the
    // door is already in Rattle at 0.5 s.
    door->Trigger(nullptr, {});
    RunFor(0.5f);
    EXPECT_EQ(animator->CurrentAnimation(), "Rattle");
}

}  // namespace
