#include "core/animation/TavixAnimator.h"
#include "engine/physics/colliders/CircleCollider2D.h"
#include "engine/render/particles/ParticleSystem.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/player/boosts/PlayerBoostVisual.h"
#include "game/player/car/CarContext.h"
#include "game/player/car/PlayerCar.h"
#include "support/EngineTest.h"
#include "support/HeroOnTheRoad.h"

using namespace Engine;
using TavixStudios::TavixAnimations::TavixAnimator;

namespace {

class ShieldGlow : public EngineTest {
protected:
    float Scale() const { return glow->LocalScale().x; }

    Ref<PlayerShieldVisual> shield = Make<PlayerShieldVisual>("{extends: Prefabs/Player/Boosts}");
    Ref<Transform> glow = shield->GetTransform()->Find("Glow");
    // The glow shrinks over half of the shortest fade-out.
    float shrinkTime =
        shield->GetComponentInChildren<TavixStudios::TavixAnimations::TavixAnimator>(Search::IncludeInactive)
            ->GetAnimationClipLength("FadeOut") *
        0.5f;
};

// A stop while the glow is still growing or already shrinking takes it on down from where it is, and ends no later
// than the shrink under way would have.
TEST_F(ShieldGlow, AStopTakesTheGlowDownFromWhereItIs) {
    const float full = glow->LocalScale().x;
    shield->StartVisual();
    Step(2);
    const float growing = Scale();
    ASSERT_LT(growing, full * 0.8f);
    shield->StopVisual(1.0f);
    Step();
    EXPECT_NEAR(Scale(), growing, full * 0.1f);
    RunFor(shrinkTime + 0.05f);
    EXPECT_FALSE(glow->GetGameObject()->IsActiveSelf());

    shield->StartVisual();
    RunFor(3.0f);
    ASSERT_FLOAT_EQ(Scale(), full);
    shield->UpdateVisual(0.0f);
    RunFor(shrinkTime * 0.5f);
    const float shrinking = Scale();
    ASSERT_LT(shrinking, full * 0.8f);
    shield->StopVisual(1.0f);
    Step();
    EXPECT_NEAR(Scale(), shrinking, full * 0.1f);
    RunFor(shrinkTime * 0.5f + 0.05f);
    EXPECT_FALSE(glow->GetGameObject()->IsActiveSelf());
}

// Unless it is authored as stopped, a shield's glow stands at its full size from its first start.
TEST_F(ShieldGlow, OnlyAGlowAuthoredAsStoppedBouncesInAtTheFirstStart) {
    const auto plain = Make<PlayerShieldVisual>(
        "{PlayerShieldVisual: {m_BoostVisualType: FULL_SHIELD, m_Glow: ./Glow}, children: {Glow: {scale: 2}}}");
    plain->StartVisual();
    EXPECT_FLOAT_EQ(plain->GetTransform()->Find("Glow")->LocalScale().x, 2.0f);
    shield->StartVisual();
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
}

// A loop with no fade-out of its own outlasts a power-up that is stopped early, and ends with the power-up's time; on
// the shield, the stop ends it where it is once the glow has shrunk.
using BoostVisual = EngineTest;

TEST_F(BoostVisual, ALoopWithoutAFadeOutEndsOnlyWithTheTimeOrTheShieldsStop) {
    const auto aura = [](const char* name, const char* keys) {
        return fmt::format("{{Animator: ./{}, LoopAnimationKey: Loop{}}}", name, keys);
    };
    const auto magnet = Make<PlayerMagnetVisual>(fmt::format(
        "{{PlayerMagnetVisual: {{m_BoostVisualType: MAGNET, m_Animations: [{}, {}]}}, children: {{Plain: {{extends: "
        "Prefabs/Player/Aura}}, Faded: {{extends: Prefabs/Player/Aura}}}}}}",
        aura("Plain", ""), aura("Faded", ", FadeOutAnimationKey: FadeOut")));
    const auto animator = [](const Ref<Component>& visual, const char* name) {
        return visual->GetTransform()->Find(name)->GetGameObject()->GetComponent<TavixAnimator>();
    };
    const auto plain = animator(magnet, "Plain");
    const auto faded = animator(magnet, "Faded");
    magnet->StartVisual();
    RunFor(0.5f);
    magnet->StopVisual(1.0f);
    RunFor(faded->GetAnimationClipLength("FadeOut") + 0.1f);
    EXPECT_FALSE(faded->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(plain->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(plain->IsPlaying("Loop"));
    magnet->UpdateVisual(0.0f);
    Step();
    EXPECT_FALSE(plain->GetGameObject()->IsActiveSelf());

    const auto shield = Make<PlayerShieldVisual>(fmt::format(
        "{{PlayerShieldVisual: {{m_BoostVisualType: FULL_SHIELD, m_Glow: ./Glow, m_Animations: [{}]}}, children: "
        "{{Glow: {{}}, Plain: {{extends: Prefabs/Player/Aura}}}}}}",
        aura("Plain", "")));
    const auto looping = animator(shield, "Plain");
    shield->StartVisual();
    RunFor(0.5f);
    shield->StopVisual(1.0f);
    RunFor(0.05f);
    EXPECT_TRUE(looping->IsPlaying());
    RunFor(0.1f);  // the shrink lasts half of a fade-out that is not there: 0.1 s
    EXPECT_FALSE(shield->GetTransform()->Find("Glow")->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(looping->IsPlaying());
    EXPECT_TRUE(looping->GetGameObject()->IsActiveSelf());

    // A stop that comes once the glow has shrunk near the end of the time still lets a shrink's time pass.
    shield->StartVisual();
    shield->UpdateVisual(0.05f);
    RunFor(0.15f);
    shield->StopVisual(1.0f);
    RunFor(0.05f);
    EXPECT_TRUE(looping->IsPlaying());
    RunFor(0.1f);
    EXPECT_FALSE(looping->IsPlaying());
}

// A power-up collected again while its look fades out takes up its loop, still showing: the fade-out that the loop
// cuts short hides nothing. A stop that comes during a fade-out lets it run to its end, at the stop's speed; a stop on
// a look already faded leaves it hidden until the next start.
TEST_F(BoostVisual, ARefreshDuringTheFadeOutKeepsTheLookShowing) {
    const auto score = Make<PlayerBoostVisual>(
        "{PlayerBoostVisual: {m_BoostVisualType: SCORE, m_Animations: [{Animator: ./Aura, LoopAnimationKey: Loop, "
        "FadeOutAnimationKey: FadeOut}]}, children: {Aura: {extends: Prefabs/Player/Aura}}}");
    const auto aura = score->GetTransform()->Find("Aura")->GetGameObject()->GetComponent<TavixAnimator>();
    score->StartVisual();
    RunFor(0.5f);
    score->UpdateVisual(0.01f);
    Step();
    ASSERT_TRUE(aura->IsPlaying("FadeOut"));
    score->RefreshVisual();
    RunFor(aura->GetAnimationClipLength("Loop") + 0.5f);
    EXPECT_TRUE(aura->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(aura->IsPlaying() && aura->IsPlaying("Loop")) << "the loop taken up again goes on looping";

    const float fadeOut = aura->GetAnimationClipLength("FadeOut");
    score->UpdateVisual(0.01f);
    RunFor(fadeOut * 0.5f);
    score->StopVisual(3.0f);
    Step();
    EXPECT_TRUE(aura->GetGameObject()->IsActiveSelf());
    RunFor(fadeOut * 0.5f / 3.0f + 0.1f);
    EXPECT_FALSE(aura->GetGameObject()->IsActiveSelf());

    score->StopVisual(1.0f);
    RunFor(fadeOut + 0.1f);
    EXPECT_FALSE(aura->GetGameObject()->IsActiveSelf());
    score->StartVisual();
    RunFor(0.5f);
    EXPECT_TRUE(aura->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(aura->IsPlaying("Loop"));
}

// The end of a fade-out hides every animation that fades out with a clip of that name, one still fading among them.
TEST_F(BoostVisual, AFadeOutEndsEveryAnimationFadingOutWithItsName) {
    const auto aura = [](const char* fadeOutLength) {
        return fmt::format(
            "{{active: false, Animator: {{controller: {{Loop: {{length: 1, Root:scale: 1}}, FadeOut: {{length: {}, "
            "Root:scale: {{0: 1, {}: 0}}}}}}}}, TavixAnimator: {{m_PlayAutomatically: false}}, children: {{Root: "
            "{{}}}}}}",
            fadeOutLength, fadeOutLength);
    };
    const auto visual = Make<PlayerBoostVisual>(fmt::format(
        "{{PlayerBoostVisual: {{m_BoostVisualType: SCORE, m_Animations: [{{Animator: ./Quick, LoopAnimationKey: Loop, "
        "FadeOutAnimationKey: FadeOut}}, {{Animator: ./Slow, LoopAnimationKey: Loop, FadeOutAnimationKey: "
        "FadeOut}}]}}, "
        "children: {{Quick: {}, Slow: {}}}}}",
        aura("0.2"), aura("0.8")));
    const auto slow = visual->GetTransform()->Find("Slow")->GetGameObject();
    visual->StartVisual();
    RunFor(0.2f);
    visual->StopVisual(1.0f);
    RunFor(0.3f);
    EXPECT_FALSE(visual->GetTransform()->Find("Quick")->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(slow->IsActiveSelf());
}

// The score's stars come only while its power-up runs, and those out when it stops live out their lives.
TEST_F(BoostVisual, TheScoresStarsFlowOnlyWhileItRuns) {
    const auto score = Make<PlayerScoreBoostVisual>("{extends: Prefabs/Player/Boosts}");
    const auto stars = score->GetComponentInChildren<ParticleSystem>(Search::IncludeInactive);
    RunFor(0.5f);
    EXPECT_EQ(stars->ParticleCount(), 0);
    score->StartVisual();
    RunFor(0.5f);
    EXPECT_GT(stars->ParticleCount(), 0);
    score->StopVisual(1.0f);
    Step();
    EXPECT_GT(stars->ParticleCount(), 0);
    RunFor(0.6f);
    EXPECT_EQ(stars->ParticleCount(), 0);
}

// The side shield's pieces stand at the sides of the car's collider, as tall as it, and at those of the round shield
// once the hero turns into a robot.
TEST_F(BoostVisual, TheSideShieldFitsTheHerosCurrentForm) {
    const auto run = Make(kHeroOnTheRoad);
    run->GetComponentInChildren<RoadObjectPool>()->Init();
    const auto forms = run->GetComponentInChildren<PlayerCar>()->Context();
    forms->Initialize(eCars::ZARVO);
    forms->SnapToForm(false);
    const auto side =
        run->GetTransform()->Find("Player/Hero/Boosts/SideShield")->GetGameObject()->GetComponent<PlayerShieldVisual>();
    const auto left = side->GetTransform()->Find("Aura/Root/Left");
    const auto right = side->GetTransform()->Find("Aura/Root/Right");
    const auto expectSides = [&](Vector2 reach, std::string_view form) {
        EXPECT_EQ(Vectors::XY(left->LocalPosition()), Vector2(-reach.x, 0.0f)) << form;
        EXPECT_EQ(Vectors::XY(right->LocalPosition()), Vector2(reach.x, 0.0f)) << form;
        EXPECT_EQ(left->LocalScale(), Vector3(1.0f, reach.y, 0.0f)) << form;
        EXPECT_EQ(right->LocalScale(), Vector3(1.0f, reach.y, 0.0f)) << form;
    };
    side->InitializeVisual(1.0f);
    side->StartVisual();
    expectSides(forms->CurrentCollider()->GetBounds().extents, "car");

    forms->GoToRobot();
    side->InitializeVisual(1.0f);
    side->StartVisual();
    expectSides(Vector2(forms->ShieldCollider().As<CircleCollider2D>()->Radius()), "turning into a robot");
}

}  // namespace
