#include "game/player/car/CarContext.h"

#include "core/animation/TavixAnimator.h"
#include "engine/audio/AudioSource.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/meta/economy/previews/CharacterData.h"
#include "game/player/car/LaneTrackingCarComponent.h"
#include "game/player/car/PlayerCar.h"
#include "game/player/forms/RobotRunState.h"
#include "game/player/health/HealthComponent.h"
#include "media/audio/AudioManager.h"
#include "presentation/sprites/TavixSprite.h"
#include "presentation/sprites/atlas/TavixSpriteAtlasData.h"
#include "support/EngineTest.h"
#include "support/HeroOnTheRoad.h"

using namespace Engine;
using enum eCarStates;

namespace {

class CarContextTest : public EngineTest {
protected:
    CarContextTest() { forms->Initialize(eCars::ZARVO); }

    Action<> Count() {
        return {forms, [this] { ++completions; }};
    }
    bool Reaches(eCarStates form) {
        return RunUntil([&] { return forms->IsIn(form); }, 1.5f);
    }

    Ref<CarContext> forms =
        Make<CarContext>("{extends: Prefabs/Player/Forms, CarContext: {m_EnableAudioInContext: false}}");
    int completions = 0;
};

TEST_F(CarContextTest, EveryHeroTransformsBothWaysAndFalls) {
    for (const eCars hero : EnumValues<eCars>()) {
        SCOPED_TRACE(EnumName(hero));
        completions = 0;
        forms->Initialize(hero);
        forms->SnapToForm(true);

        forms->GoToCar(Count());
        EXPECT_TRUE(forms->IsIn(ROBOT_TO_CAR));
        ASSERT_TRUE(Reaches(CAR_IDLE));
        EXPECT_FALSE(forms->LegsTransform()->GetGameObject()->IsActiveSelf());

        forms->GoToRobot(Count());
        EXPECT_TRUE(forms->IsIn(CAR_TO_ROBOT));
        ASSERT_TRUE(Reaches(ROBOT_RUN));

        forms->CurrentState().As<RobotRunState>()->TakeDamage();
        RunFor(0.5f);
        forms->GoToDeath(Count());
        EXPECT_EQ(completions, 2);
        ASSERT_TRUE(Reaches(ROBOT_DEATH_IDLE));
        EXPECT_EQ(completions, 3);
    }
}

TEST_F(CarContextTest, ADeathWithNothingToShowStillReportsItsEnd) {
    forms->GoToCar();
    forms->GoToDeath(Count());
    EXPECT_TRUE(forms->IsIn(CAR_DEATH_IDLE));
    EXPECT_EQ(completions, 1);

    forms->GoToDialogue();
    forms->GoToDeath(Count());
    EXPECT_TRUE(forms->IsIn(DIALOGUE));
    EXPECT_EQ(completions, 2);
    // A preview has no hero to protect: the transition says so and carries on.
    EXPECT_TRUE(HasWarned("Health component reference missing!"));
}

// Closing the game while the hero folds into a car disables its animators after the audio manager is gone; the end
// of the fold still brings the car in, but its engine stays silent rather than asking for the missing manager.
TEST_F(CarContextTest, AFoldEndedAtCloseAsksNoMissingAudioManager) {
    const Ref<CarContext> loud =
        Make<CarContext>("{extends: Prefabs/Player/Forms, CarContext: {m_EnableAudioInContext: true}}");
    loud->Initialize(eCars::ZARVO);
    loud->SnapToForm(true);
    loud->GoToCar();
    ASSERT_TRUE(loud->IsIn(ROBOT_TO_CAR));

    DestroyImmediate(AudioManager::Instance()->GetGameObject());
    ASSERT_TRUE(AudioManager::IsInstanceNull());
    loud->GetGameObject()->SetActive(false);
    EXPECT_TRUE(loud->IsIn(CAR_IDLE));
}

// The stride turns round at most every half second. The legs point along the motion, against it when running
// backward, and being drawn from behind they only lean, even while a turn waits.
TEST_F(CarContextTest, TheRobotsLegsTurnRoundAtMostEveryHalfSecondAndOnlyLean) {
    forms->SnapToForm(true);
    ASSERT_TRUE(Reaches(ROBOT_RUN));
    const auto legs = forms->LegsTransform();
    const auto animator = legs->GetGameObject()->GetComponent<TavixStudios::TavixAnimations::TavixAnimator>();
    const std::string prefix = forms->CurrentCharacterData()->AnimationPrefix();
    const float slightlyLeft = Vectors::SignedAngle(Vectors::XY(Vectors::Up), {-0.1f, 1.0f});
    struct Case {
        double frame;
        Vector2 velocity;
        bool backward;
        float lean;
    };
    const Case cases[] = {
        {0.25, {0.1f, 1.0f}, true, 16.0f},           // a robot starts out backward, and the legs would turn over
        {0.25, {-0.1f, 1.0f}, false, slightlyLeft},  // half a second on it turns
        {0.245, {1.0f, 0.2f}, false, -16.0f},        // a swerve only leans
        {0.245, {-0.1f, -1.0f}, false, 16.0f},       // too soon to turn again
        {0.25, {-0.1f, -1.0f}, true, -slightlyLeft},
    };
    for (const auto& [frame, velocity, backward, expected] : cases) {
        SCOPED_TRACE(testing::Message() << velocity.x << ' ' << velocity.y);
        Clock().SetFrameSeconds(frame);
        Step();
        forms->SetViewportVelocity(velocity);
        EXPECT_EQ(animator->CurrentAnimation(), prefix + (backward ? "_RunCycleBack" : "_RunCycle"));
        EXPECT_NEAR(Mathf::DeltaAngle(0.0f, legs->Angle()), expected, 1e-3f);
    }
}

// A clip that plays once over the run, the damage clip or any other, hands back to the run cycle when it ends.
TEST_F(CarContextTest, TheRobotRunsOnAfterAnyClipThatPlaysOnce) {
    using TavixStudios::TavixAnimations::WrapMode;
    forms->SnapToForm(true);
    ASSERT_TRUE(Reaches(ROBOT_RUN));
    forms->SetViewportVelocity({0.0f, 1.0f});  // running up the screen, at its clips' own pace
    const auto animator =
        forms->LegsTransform()->GetGameObject()->GetComponent<TavixStudios::TavixAnimations::TavixAnimator>();
    const std::string prefix = forms->CurrentCharacterData()->AnimationPrefix();
    for (const std::string clip : {"_Damage", "_Fall"}) {
        animator->Play(prefix + clip, {.wrapMode = WrapMode::Once});
        ASSERT_EQ(animator->CurrentAnimation(), prefix + clip);
        RunFor(1.5f);
        EXPECT_EQ(animator->CurrentAnimation(), prefix + "_RunCycle") << clip;
        EXPECT_TRUE(animator->IsPlaying()) << clip;
    }
}

// Steering tells the robot its way at every step; a way it already runs goes on with the stride it is in, rather than
// starting the clip again and freezing the legs in their first pose.
TEST_F(CarContextTest, TheStrideGoesOnWhileTheRobotKeepsItsWay) {
    forms->SnapToForm(true);
    ASSERT_TRUE(Reaches(ROBOT_RUN));
    const auto pieces = forms->LegsTransform()->GetComponentsInChildren<Transform>();
    const auto pose = [&] {
        std::vector<Vector3> places;
        for (const Ref<Transform>& piece : pieces) places.push_back(piece->LocalPosition());
        return places;
    };
    const auto run = [&](Vector2 velocity, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            forms->SetViewportVelocity(velocity);
        }
    };
    const std::string prefix = forms->CurrentCharacterData()->AnimationPrefix();
    const auto animator = forms->LegsTransform()->GetGameObject()->GetComponent<BaseCarState::TavixAnimator>();
    for (const std::string way : {"_RunCycle", "_RunCycleBack"}) {
        SCOPED_TRACE(way);
        const Vector2 velocity{0.0f, way == "_RunCycle" ? 0.2f : -0.2f};
        run(velocity, 40);  // past the least time between two turns round
        ASSERT_EQ(animator->CurrentAnimation(), prefix + way);
        const auto before = pose();
        run(velocity, 10);
        EXPECT_NE(pose(), before);
    }
}

// The clips that fold the robot into a car move the legs' pieces as if they stood upright; left leaning from a swerve,
// the car's rear would be put together askew and jump straight once it is a car.
TEST_F(CarContextTest, TheRobotFoldsIntoACarFromStraightLegsAfterASwerve) {
    forms->SnapToForm(true);
    ASSERT_TRUE(Reaches(ROBOT_RUN));
    const auto legs = forms->LegsTransform();
    Clock().SetFrameSeconds(0.25);
    for (int frame = 0; frame < 4; ++frame) {
        Step();
        forms->SetViewportVelocity({1.0f, 0.2f});
    }
    ASSERT_NEAR(Mathf::DeltaAngle(0.0f, legs->LocalAngle()), -16.0f, 1e-3f);

    forms->GoToCar();
    ASSERT_TRUE(forms->IsIn(ROBOT_TO_CAR));
    EXPECT_TRUE(legs->GetGameObject()->IsActiveSelf());
    EXPECT_NEAR(Mathf::DeltaAngle(0.0f, legs->LocalAngle()), 0.0f, 1e-3f);
}

// Put away by a car that leans in a swerve, the legs stay in line with the body, so the change back to a robot unfolds
// them upright with it rather than at the angle of that lean.
TEST_F(CarContextTest, LegsPutAwayInALeaningCarUnfoldInLineWithTheBody) {
    forms->SnapToForm(true);
    const auto legs = forms->LegsTransform();
    forms->GetTransform()->SetAngle(20.0f);
    forms->SnapToForm(false);
    ASSERT_FALSE(legs->GetGameObject()->IsActiveSelf());
    forms->GetTransform()->SetAngle(0.0f);

    forms->GoToRobot();
    ASSERT_TRUE(forms->IsIn(CAR_TO_ROBOT));
    EXPECT_NEAR(Mathf::DeltaAngle(0.0f, legs->LocalAngle()), 0.0f, 1e-3f);
}

// Shown on an interface, the form also puts up the hero's select-screen art, and tints the frames in its colour.
// Without a picture to show a capture on, the hero's pieces are drawn on the layer of the form they belong to.
TEST_F(CarContextTest, AHeroWithNoCapturedPictureIsDrawnWhereItsFormIs) {
    for (const Ref<Transform>& piece :
         forms->AnimatedVisualParent()->GetComponentsInChildren<Transform>(Search::IncludeInactive)) {
        EXPECT_EQ(piece->GetGameObject()->Layer(), forms->GetGameObject()->Layer()) << piece->GetGameObject()->Name();
    }
}

TEST_F(CarContextTest, AnInterfacesFormShowsTheHerosOwnArt) {
    const auto shown = Make<CarContext>(R"(
extends: Prefabs/Player/Forms
CarContext: {m_EnableAudioInContext: false, m_CharacterImage: ./Image, m_ColoredUIFrames: [./Frame]}
children:
  Image: {TavixSprite: {m_AtlasData: CharacterSelect_Zarvo, m_CurrentSprite: Zarvo_Portrait}}
  Frame: {TavixSprite: {m_AtlasData: CharacterSelect_Zarvo, m_CurrentSprite: Zarvo_Portrait}}
)");
    shown->Initialize(eCars::WENNA);
    const auto image = shown->GetTransform()->Find("Image")->GetGameObject()->GetComponent<TavixSprite>();
    ASSERT_TRUE(image->AtlasData());
    EXPECT_EQ(image->AtlasData()->Name(), "CharacterSelect_WennaData");
    EXPECT_EQ(image->SpriteId(), 1);
    const auto frame = shown->GetTransform()->Find("Frame")->GetGameObject()->GetComponent<TavixSprite>();
    EXPECT_EQ(frame->GetColor(), shown->CurrentCharacterData()->UIColor());
}

// In the car the engine climbs through its gears for a minute and runs on; a hit drops it back to the lowest gear, and
// then it dies away 20 seconds later.
using CarEngine = EngineTest;

TEST_F(CarEngine, ItClimbsThroughTheGearsAndAHitStartsItAgainToFadeAway) {
    const auto run = Make(kHeroOnTheRoad);
    run->GetComponentInChildren<RoadObjectPool>()->Init();
    const auto hero = run->GetComponentInChildren<PlayerCar>();
    hero->OnAwake();
    const auto audio = AudioManager::Instance();
    hero->Context()->SnapToForm(false);
    const std::string engine = "ZARVO_Engine";
    const auto pitch = [&] { return audio->GetLoopingSFXSource(engine)->Pitch(); };
    ASSERT_TRUE(audio->IsLoopingSFXPlaying(engine));
    EXPECT_FLOAT_EQ(pitch(), 1.0f);
    RunFor(30.0f);
    ASSERT_TRUE(audio->IsLoopingSFXPlaying(engine));
    EXPECT_GT(pitch(), 1.3f);

    hero->Health()->Hit(1.0f);
    Step();
    ASSERT_TRUE(audio->IsLoopingSFXPlaying(engine));
    EXPECT_LT(pitch(), 1.01f);
    RunFor(19.0f);
    ASSERT_TRUE(audio->IsLoopingSFXPlaying(engine));
    EXPECT_GT(pitch(), 1.3f);  // the loop started by the hit climbs again
    RunFor(3.0f);
    EXPECT_FALSE(audio->IsLoopingSFXPlaying(engine));
}

TEST(LaneTracking, ABorderBelongsToItsLaneAndTheGapsToNone) {
    using enum LaneTrackingCarComponent::eLane;
    const std::pair<float, std::optional<LaneTrackingCarComponent::eLane>> cases[] = {
        {-6.5f, SIDEWALK_LEFT}, {-3.75f, LEFT}, {-1.21f, MIDDLE},
        {2.0f, std::nullopt},   {6.4f, RIGHT},  {7.0f, SIDEWALK_RIGHT}};
    for (const auto& [x, lane] : cases) EXPECT_EQ(LaneTrackingCarComponent::LaneAt(x), lane) << x;
}

}  // namespace
