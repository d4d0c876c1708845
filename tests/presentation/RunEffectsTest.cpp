#include "core/pools/GameObjectPool.h"
#include "core/random/Random.h"
#include "engine/animation/cameras/CameraFraming.h"
#include "engine/animation/cameras/VirtualCamera.h"
#include "engine/assets/Resources.h"
#include "engine/device/Platform.h"
#include "engine/device/Window.h"
#include "engine/physics/colliders/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Instantiate.h"
#include "game/run/cameras/CameraConfigs.h"
#include "game/run/cameras/CameraShakeController.h"
#include "game/run/cameras/CameraZoomController.h"
#include "game/run/cameras/CamerasController.h"
#include "game/run/cameras/VirtualCameraResizer.h"
#include "game/run/motion/OnRailMovement.h"
#include "game/run/road/WorldShifter.h"
#include "game/run/road/effects/RainController.h"
#include "game/run/road/effects/SpeedLine.h"
#include "game/run/road/effects/TireTracks.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/cameras/shake/CameraShakeController.h"
#include "presentation/capture/PostProcessEffect.h"
#include "presentation/capture/WorldSpaceMask.h"
#include "presentation/effects/electricity/DamageBolt.h"
#include "presentation/effects/electricity/Electricity.h"
#include "presentation/effects/electricity/ElectricityBolt.h"
#include "presentation/effects/electricity/ElectricityDamageEffect.h"
#include "presentation/effects/electricity/ElectricityPath.h"
#include "presentation/effects/electricity/PathFollower.h"
#include "presentation/effects/particles/SelfCleaningParticleSystem.h"
#include "presentation/transitions/ClipLine.h"
#include "presentation/transitions/ColorDodgeTransitioner.h"
#include "support/EngineTest.h"
#include "ui/flow/transitions/CircleTransitionManager.h"

using TavixStudios::Velkar::Common::SelfCleaningParticleSystem;
using TavixStudios::Velkar::Common::SpeedLine;
using TavixStudios::Velkar::GameScene::RainController;
using TavixStudios::Velkar::GameScene::TireTracks;

using namespace Engine;
using namespace TavixStudios::Velkar::VFX;

namespace {

using RunEffectsTest = EngineTest;

// Each hit shakes by the first band that holds it; one past every band shakes as the lightest.
TEST_F(RunEffectsTest, AHitShakesByItsBandAndPastTheLastAsTheFirst) {
    const Owned<CameraConfigs> config = Create<CameraConfigs>();
    config->LoadFromJsonString("{}");
    EXPECT_EQ(config->ShakeForPercent(10.0f), 0.0f);

    // Under a decimal comma as well, and a percentage written twice keeps its first shake.
    Platform::Current().systemLocale = "de_DE";
    config->LoadFromJsonString(R"({"PercentToShake": {"50": 3, "10": 1, "25.5": 2, "10.0": 9, "60": "hard"}})");
    for (const auto& [percent, shake] :
         {std::pair{10.0f, 1.0f}, {11.0f, 2.0f}, {25.4f, 2.0f}, {50.0f, 3.0f}, {55.0f, 0.4f}, {70.0f, 1.0f}}) {
        EXPECT_EQ(config->ShakeForPercent(percent), shake) << percent;
    }
    EXPECT_THAT(config->PercentToShakeKeys(), testing::ElementsAre(10.0f, 25.5f, 50.0f, 60.0f));
}

TEST_F(RunEffectsTest, AShakeGivesWayOnlyToAStrongerOrLongerOne) {
    const auto shake = Make("GameScene::Cameras::CameraShakeController: {}")
                           ->GetComponent<TavixStudios::Velkar::GameScene::Cameras::CameraShakeController>();
    EXPECT_TRUE(shake->StartShake(1.0f, 0.5f));
    EXPECT_FALSE(shake->StartShake(0.5f, 9.0f));
    EXPECT_FALSE(shake->StartShake(1.0f, 0.5f));
    EXPECT_TRUE(shake->StartShake(1.0f, 0.6f));
    EXPECT_TRUE(shake->StartShake(2.0f, 0.1f));
    shake->StopShake();
    EXPECT_FALSE(shake->IsShaking());
    EXPECT_EQ(shake->ShakeOffset(), Vector2());
}

// A plain camera's shake is never cut short by another, and lasts a fifth of a second unless told otherwise. It draws
// from the global stream, and asks for no offset of a stream of its own.
TEST_F(RunEffectsTest, APlainCamerasShakeRefusesAnotherUntilItsTimeIsOut) {
    const auto shake = Make<TavixStudios::Velkar::Utilities::Cameras::CameraShakeController>(
        "Utilities::Cameras::CameraShakeController: {}");
    EXPECT_EQ(shake->GetSeedOffset(), 0);
    Step();
    EXPECT_TRUE(shake->Shake(1.0f, -1.0f));
    RunFor(0.15f);
    EXPECT_FALSE(shake->Shake(5.0f, 1.0f));
    RunFor(0.1f);
    EXPECT_EQ(Vectors::XY(CameraManager::Instance()->MainCamera()->GetTransform()->Position()), Vector2(0.0f));
    EXPECT_TRUE(shake->Shake(5.0f, 1.0f));
}

// A shake dies down over its time, counted in the run's physics steps, and each step moves the view to a point of the
// shake's own stream, scaled so that the same shake covers the same ground at any frame rate.
TEST_F(RunEffectsTest, AShakeDiesDownOverItsTimeInPhysicsSteps) {
    AddText("Configs/Camera",
            R"({"BaseShakeDistanceRatio": 0.035, "BaseShakeRotationAmount": 0.5, "DefaultShakeTime": 0.3})");
    Application::SetTargetFrameRate(30);
    const auto shake = Make("GameScene::Cameras::CameraShakeController: {}")
                           ->GetComponent<TavixStudios::Velkar::GameScene::Cameras::CameraShakeController>();
    Step();
    shake->SeedRandom(std::make_shared<SeededRandom::Random>(7));
    const auto stream = std::make_shared<SeededRandom::Random>(7)->GetRandomInstance(*shake);
    const float perFrame = Time::DeltaTime() * 30.0f;

    ASSERT_TRUE(shake->StartShake(2.0f, -1.0f));  // for the configured 0.3 s, 18 steps
    RunFor(1.0f);
    for (int step = 0; step < 18; ++step) {
        ASSERT_TRUE(shake->IsShaking()) << step;
        const float left = 2.0f * (1.0f - step / 18.0f);
        const float a = stream->value(), b = stream->value(), c = stream->value();
        const Vector2 expected = glm::normalize(Vector2(2 * a - 1, 2 * b - 1)) * c * left * 0.035f * perFrame;
        EXPECT_NEAR(glm::distance(shake->ShakeOffset(), expected), 0.0f, 1e-6f) << step;
        EXPECT_LE(std::abs(glm::degrees(glm::eulerAngles(shake->OrientationOffset()).z)),
                  left * 0.5f * perFrame + 1e-4f);
        shake->OnPhysicsUpdate();
    }
    EXPECT_FALSE(shake->IsShaking());
    EXPECT_EQ(shake->ShakeOffset(), Vector2());
    EXPECT_EQ(shake->OrientationOffset(), Quaternions::Identity);
}

// Every screen sees at least 20 units above and below the middle and 10 to either side; the hero sits lower on the
// squarest screens and on those narrower than the tallest phones.
TEST_F(RunEffectsTest, AViewIsSizedAndFramedByTheShapeOfTheScreen) {
    const std::tuple<Vector2Int, float, float> screens[] = {{{1080, 2340}, 21.67f, 0.65f}, {{1080, 2400}, 22.22f, 0.7f},
                                                            {{1080, 1920}, 20.0f, 0.65f},  {{1536, 2048}, 20.0f, 0.7f},
                                                            {{1000, 1334}, 20.0f, 0.65f},  {{400, 1000}, 25.0f, 0.7f},
                                                            {{600, 1000}, 20.0f, 0.65f}};
    for (const auto& [size, lens, screenY] : screens) {
        Window::Current().ResizeOffscreen(size);
        const auto view = Make(
            "{VirtualCamera: {orthographicSize: 5}, CameraFraming: {screenY: 0.5}, "
            "VirtualCameraResizer: {m_ResizeScreenYForDeviceSize: true}}");
        EXPECT_NEAR(view->GetComponent<VirtualCamera>()->OrthographicSize(), lens, 0.01f) << size.x << "x" << size.y;
        EXPECT_EQ(view->GetComponent<CameraFraming>()->ScreenY(), screenY) << size.x << "x" << size.y;
    }
    const auto unframed = Make("{VirtualCamera: {}, CameraFraming: {screenY: 0.5}, VirtualCameraResizer: {}}");
    EXPECT_EQ(unframed->GetComponent<CameraFraming>()->ScreenY(), 0.5f);
}

// A switch to a type that the run has no camera for is refused before any camera has lost its place.
TEST_F(RunEffectsTest, ASwitchToAMissingCameraLeavesTheLiveOneLive) {
    const auto cameras = Make(R"(
GameScene::Cameras::CameraShakeController: {}
CamerasController:
  m_CameraShakeController: .
  m_Cameras: [{m_CameraType: CAR, m_VirtualCamera: ./Car}, {m_CameraType: ROBOT, m_VirtualCamera: ./Robot}]
children:
  Car: {VirtualCamera: {}, CameraShakeExtension: {}}
  Robot: {VirtualCamera: {}, CameraShakeExtension: {}})")
                             ->GetComponent<CamerasController>();
    cameras->OnAwake();
    cameras->SwitchCamera(eCameraType::ROBOT);
    EXPECT_THROW(cameras->SwitchCamera(eCameraType::CHASE), KeyNotFound);
    EXPECT_EQ(cameras->CurrentGameCamera().m_CameraType, eCameraType::ROBOT);
    EXPECT_EQ(cameras->CurrentVirtualCamera()->Priority(), CamerasController::ACTIVATED_CAMERA_PRIORITY);
}

// A zoom eases from the size that the view woke with, and a view that nobody zooms keeps that size.
TEST_F(RunEffectsTest, AZoomEasesFromTheViewsOwnSizeAndALockHoldsIt) {
    const auto view = Make("{VirtualCamera: {orthographicSize: 20}, CameraZoomController: {m_VirtualCamera: .}}");
    const auto zoom = view->GetComponent<CameraZoomController>();
    RunFor(1.0f);
    EXPECT_EQ(view->GetComponent<VirtualCamera>()->OrthographicSize(), 20.0f);

    zoom->LockOrthographicSize(0.5f);
    zoom->ChangeOrthographicSize(2.0f);
    EXPECT_EQ(zoom->TargetOrthographicSize(), 10.0f);
    RunFor(3.0f);
    EXPECT_NEAR(view->GetComponent<VirtualCamera>()->OrthographicSize(), 10.0f, 0.1f);
}

TEST_F(RunEffectsTest, ACaptureStandsInForTheWorldsCamera) {
    const Ref<Camera> camera = CameraManager::Instance()->MainCamera();
    PostProcessEffect::OfMainCamera()->TakeCapture();
    const auto quad = CameraManager::Instance()->GUICamera()->GetComponentInChildren<MeshRenderer>();
    EXPECT_TRUE(quad->IsEnabled());
    EXPECT_FALSE(camera->IsEnabled());

    PostProcessEffect::OfMainCamera()->ReleaseCapture();
    EXPECT_FALSE(quad->IsEnabled());
    EXPECT_TRUE(camera->IsEnabled());
    EXPECT_FALSE(camera->TargetTexture());
}

// A window may change its shape during a run: the frozen picture holds the world camera's view as it is now, and a
// pillar-boxed view is not squeezed into a picture of the whole window.
TEST_F(RunEffectsTest, ACaptureTakenAfterTheWindowChangesShapeHoldsTheNewView) {
    CameraManager::Instance();
    Step();  // the cameras' first frame, as before any run
    const auto picture = [] {
        PostProcessEffect::OfMainCamera()->TakeCapture();
        const auto quad = CameraManager::Instance()->GUICamera()->GetComponentInChildren<MeshRenderer>();
        const Vector2Int size = quad->SharedMaterial()->MainTexture()->Size();
        PostProcessEffect::OfMainCamera()->ReleaseCapture();
        return size;
    };
    EXPECT_EQ(picture(), Vector2Int(540, 960));
    Window::Current().ResizeOffscreen({1920, 1080});
    EXPECT_EQ(picture(), Vector2Int(810, 1080));

    // A picture frozen before the window changes is taken again at the new size, not stretched over the new view.
    PostProcessEffect::OfMainCamera()->TakeCapture();
    const auto quad = CameraManager::Instance()->GUICamera()->GetComponentInChildren<MeshRenderer>();
    Window::Current().ResizeOffscreen({2560, 1080});
    Step();
    EXPECT_TRUE(quad->IsEnabled());
    EXPECT_EQ(Vector2Int(quad->SharedMaterial()->MainTexture()->Size()), Vector2Int(810, 1080)) << "pillar-boxed 3:4";
    Window::Current().ResizeOffscreen({540, 960});
    Step();
    EXPECT_EQ(Vector2Int(quad->SharedMaterial()->MainTexture()->Size()), Vector2Int(540, 960));
    PostProcessEffect::OfMainCamera()->ReleaseCapture();
}

// The road is laid out for a screen of 9:16. A squarer one frames the hero lower, so that it shows more road ahead, and
// shows more at the sides; a taller one shows more ahead too. What starts as it comes into view must still start as far
// ahead of the hero on each, and what would never be seen at 9:16 never starts.
TEST_F(RunEffectsTest, ARailStartsAsFarAheadOfTheHeroOnEveryShapeOfScreen) {
    // How far ahead of the hero a boulder placed there starts rolling, as the hero drives on towards it.
    const auto startsAhead = [&](Vector2Int window, float x) -> std::optional<float> {
        Window::Current().ResizeOffscreen(window);
        const auto run = Make(R"(
InGameServiceLocator: {m_Services: [./Cameras:CamerasController]}
children:
  Cameras: {extends: Prefabs/Run/Cameras}
  Hero: {}
)");
        const auto hero = run->GetTransform()->Find("Hero");
        for (const auto& camera : run->GetComponentsInChildren<VirtualCamera>()) camera->SetFollow(hero);
        const auto cameras = run->GetComponentInChildren<CamerasController>();
        cameras->OnAwake();
        cameras->SwitchCamera(eCameraType::CAR);
        const auto boulder = Instantiate(Resources::Load<GameObject>("Prefabs/GameEntities/Obstacles/RollingBoulder"));
        boulder->GetTransform()->SetPosition({x, 60.0f, 0.0f});
        const auto rail = boulder->GetComponent<OnRailMovement>();

        std::optional<float> ahead;
        for (float y = 0.0f; y < 60.0f && !ahead; y += 0.05f) {
            hero->SetPosition({0.0f, y, 0.0f});
            Step();
            if (rail->IsMovementEnabled()) ahead = 60.0f - y;
        }
        Destroy(boulder);
        Destroy(run);
        Step();
        return ahead;
    };

    const std::optional<float> onPhone = startsAhead({540, 960}, -8.0f);
    ASSERT_TRUE(onPhone);
    EXPECT_NEAR(*onPhone, 27.0f, 0.5f) << "in view 26 ahead, and the boulder's half size";
    for (const Vector2Int& window : {Vector2Int(1920, 1080), Vector2Int(1080, 2400), Vector2Int(1080, 1920)}) {
        const std::optional<float> ahead = startsAhead(window, -8.0f);
        ASSERT_TRUE(ahead) << window.x << "x" << window.y;
        EXPECT_NEAR(*ahead, *onPhone, 0.1f) << window.x << "x" << window.y;
    }
    EXPECT_FALSE(startsAhead({540, 960}, 14.0f)) << "beside the view";
    EXPECT_FALSE(startsAhead({1920, 1080}, 14.0f)) << "inside the wider view, but beside the laid-out one";
}

TEST_F(RunEffectsTest, AWorldMaskStandsAtItsAnchorScaledByTheObjectOrTheAnchor) {
    const std::pair<const char*, float> cases[] = {
        {"", 2.0f}, {", m_UseWorldScale: false, m_UseAnchorScale: true", 6.0f}, {", m_UseWorldScale: false", 1.0f}};
    for (const auto& [flags, scale] : cases) {
        const auto root = Make(std::string(R"(
scale: [2, 2, 1]
WorldSpaceMask: {m_Renderer: ./Picture, m_MaskAnchor: ./Anchor, m_MaskTexture: Textures/Masks/BackupWindow)") +
                               flags + R"(}
children:
  Picture: {MeshRenderer: {mesh: Meshes/Quad, material: Materials/Engine/Additive}}
  Anchor: {position: [3, 4], scale: [3, 3, 1]})");
        Step();
        const auto mask = root->GetComponent<WorldSpaceMask>();
        const auto material = root->GetTransform()->Find("Picture")->GetComponent<MeshRenderer>()->SharedMaterial();
        EXPECT_EQ(material->GetShader()->Name(), WorldSpaceMask::DEFAULT_MASK_SHADER_NAME);
        EXPECT_EQ(material->GetTexture("_MaskTex"), mask->MaskTexture());
        EXPECT_EQ(material->GetVector("_MaskCenter"), Vector4(6, 8, 0, 0));
        const Vector2 texture(mask->MaskTexture()->Width(), mask->MaskTexture()->Height());
        EXPECT_EQ(material->GetVector("_MaskSize"), Vector4(texture * scale, 0, 0)) << flags;
    }
}

TEST_F(RunEffectsTest, ARevealLastsAsLongAsTheHideBeforeIt) {
    const auto circle = Make("extends: Prefabs/Effects/CircleTransition")->GetComponent<CircleTransitionManager>();
    circle->HideScreen({.TotalFadeTime = 2.0f}, nullptr);
    RunFor(2.1f);
    EXPECT_TRUE(circle->ScreenHidden());
    EXPECT_EQ(circle->GetComponentInChildren<MeshRenderer>()->GetMaterial()->GetColor(), Color::Black);

    circle->ShowScreen();
    RunFor(1.9f);
    EXPECT_TRUE(circle->InTransition());
    RunFor(0.2f);
    EXPECT_TRUE(circle->ScreenShowing());
}

// Each light differs from the last; one set at once stays, also over a fade that was under way.
TEST_F(RunEffectsTest, ALightSetAtOnceOutlastsAFadeUnderWay) {
    const auto light = Make<ColorDodgeTransitioner>("extends: Prefabs/Run/Light");
    const auto material = Resources::Load<Material>("Materials/Effects/ColorDodge");
    Ref<Texture> last;
    for (int i = 0; i < 4; ++i) {
        light->TransitionOn(true);
        EXPECT_NE(material->GetTexture("_DodgeTexture2"), last);
        last = material->GetTexture("_DodgeTexture2");
    }
    light->TransitionOff(false);
    RunFor(0.75f);
    EXPECT_NEAR(material->GetFloat("_DodgeTextureRatio"), 0.5f, 0.05f);
    light->TransitionOn(true);
    RunFor(1.0f);
    EXPECT_EQ(material->GetFloat("_DodgeTextureRatio"), 1.0f);
}

TEST_F(RunEffectsTest, AClipLineTellsItsShaderTheLineAndTheSidesOnceAllThreeAreGiven) {
    const auto clipped = [&](const std::string& fade) {
        const auto root = Make(R"(
ClipLine: {m_ClipShader: Shaders/Effects/ClipLine, m_Renderer: ./Picture, m_LineStart: ./Start, m_LineEnd: ./End,
           m_LeftClip: ./Left, m_RightClip: ./Right, m_MaxFade: 0.5, m_SetShaderOnAwake: true)" +
                               fade + R"(}
children:
  Picture: {MeshRenderer: {mesh: Meshes/Quad, material: Materials/Engine/Additive}}
  Start: {position: [-1, 2]}
  End: {position: [3, 4]}
  Left: {position: [-5, 0]}
  Right: {position: [5, 0]}
  Fade: {position: [4, 0]})");
        Step();
        return root->GetTransform()->Find("Picture")->GetComponent<MeshRenderer>()->GetMaterial();
    };
    const auto whole = clipped("");
    EXPECT_EQ(whole->GetShader()->Name(), "Effects/ClipLine");
    EXPECT_EQ(whole->GetVector("_LineStart"), Vector4(-1, 2, 0, 0));
    EXPECT_EQ(whole->GetVector("_LineEnd"), Vector4(3, 4, 0, 0));
    EXPECT_EQ(whole->GetVector("_ClipWidth"), ClipLine::DEFAULT_CLIP_FADE_VECTOR);
    EXPECT_EQ(clipped(", m_FadeStart: ./Fade")->GetVector("_ClipWidth"), Vector4(-5, 5, 4, 0.5f));
}

// A looping effect goes back to its pool once the camera's object is 10 units and the view's half height past it;
// any other once it is over.
TEST_F(RunEffectsTest, APooledEffectReturnsItselfOnceLeftBehindOrOver) {
    static Ref<Transform> mover;
    mover = Make("{}")->GetTransform();
    SelfCleaningParticleSystem::SetCameraMoverFinder([] { return mover; });
    CameraManager::Instance()->MainCamera()->SetOrthographicSize(30);
    AddContent("Sparks", "SelfCleaningParticleSystem: {}\nParticleSystem: {loop: true}");
    AddContent("Burst", "SelfCleaningParticleSystem: {}\nParticleSystem: {duration: 0.2, lifetime: 0.3}");
    const auto get = [&](const std::string& prefab) {
        const Ref<GameObject> effect =
            Make<GameObjectPool>(fmt::format("GameObjectPool: {{m_Prefab: {}}}", prefab))->Get();
        effect->GetComponent<SelfCleaningParticleSystem>()->Play();
        return effect;
    };

    const auto sparks = get("Sparks");
    mover->SetPosition({0.0f, 39.9f, 0.0f});
    RunFor(0.5f);
    EXPECT_TRUE(sparks->IsActiveSelf());
    mover->SetPosition({0.0f, 40.0f, 0.0f});
    Step();
    EXPECT_FALSE(sparks->IsActiveSelf());

    const auto burst = get("Burst");
    Step();
    EXPECT_TRUE(burst->IsActiveSelf());
    RunFor(1.0f);
    EXPECT_FALSE(burst->IsActiveSelf());
}

TEST_F(RunEffectsTest, ABoltHasAPointForEachWholeSpacing) {
    const auto bolt = Make("ElectricityBolt: {m_PointDistance: 1}")->GetComponent<ElectricityBolt>();
    for (const auto& [length, points] : {std::pair{0.0f, 2}, {2.9f, 2}, {3.0f, 3}, {10.5f, 10}}) {
        bolt->SetPositions({}, {length, 0.0f, 0.0f}, SimulationSpace::World);
        EXPECT_EQ(bolt->GetLineRenderer()->PositionCount(), points);
        EXPECT_EQ(bolt->GetLineRenderer()->Positions().back().x, length);
    }
}

TEST_F(RunEffectsTest, DamageBoltsKeepToTheirCountAndGoWhenDisabled) {
    const auto effect = Make("extends: Prefabs/Effects/DamageBolts")->GetComponent<ElectricityDamageEffect>();
    const auto lines = effect->GetComponentsInChildren<LineRenderer>();
    const auto shown = [&] { return std::ranges::count_if(lines, [](const auto& line) { return line->IsEnabled(); }); };
    effect->SetTargetActive(0);
    effect->SetEnabled(true);
    RunFor(1.0f);
    EXPECT_EQ(shown(), 0);

    effect->SetTargetActive(1);
    for (int frame = 0; frame < 60 && shown() == 0; ++frame) Step();
    EXPECT_EQ(shown(), 2);
    effect->SetEnabled(false);
    EXPECT_EQ(shown(), 0);

    // The box is a switched-off collider, whose own size says how far its quadrants reach.
    using enum DamageBolt::eSpawnQuadrant;
    const auto area = effect->GetTransform()->Find("Area")->GetComponent<BoxCollider2D>();
    for (const auto quadrant : {TOP_LEFT, TOP_RIGHT, BOT_LEFT, BOT_RIGHT}) {
        const Vector2 sign(quadrant == TOP_RIGHT || quadrant == BOT_RIGHT ? 1 : -1,
                           quadrant == TOP_LEFT || quadrant == TOP_RIGHT ? 1 : -1);
        Vector2 farthest(0.0f);
        for (int draw = 0; draw < 50; ++draw) {
            const Vector2 offset = Vectors::XY(DamageBolt::GetRandomPositionInQuadrant(*area, quadrant)) * sign;
            ASSERT_TRUE(offset.x >= 0.0f && offset.x <= 1.0f && offset.y >= 0.0f && offset.y <= 1.5f);
            farthest = glm::max(farthest, offset);
        }
        EXPECT_GT(farthest.x, 0.5f);
        EXPECT_GT(farthest.y, 0.75f);
    }
}

// A damage bolt is moved first and bowed after: each move re-jitters its line with the bow it had, and the new bow
// shows from the next re-jitter on.
TEST_F(RunEffectsTest, ADamageBoltBowsFromItsNextRejitterOn) {
    const Ref<GameObject> effect = Make(R"(
children:
  Area: {BoxCollider2D: {enabled: false, size: [2, 2]}}
  Bolt:
    Electricity: {m_Bolts: [./Line], m_Origin: ./From, m_Destination: ./To}
    DamageBolt: {m_Electricity: ., m_SpawnArea: ../Area}
    children:
      Line: {LineRenderer: {}, ElectricityBolt: {m_PointDistance: 0.01, m_PointDistanceMultiplier: 0, m_ArcRange: {Min: 1, Max: 1}}}
      From: {}
      To: {}
)");
    const auto bolt = effect->GetTransform()->Find("Bolt")->GetComponent<DamageBolt>();
    const auto line = effect->GetTransform()->Find("Bolt/Line")->GetComponent<LineRenderer>();
    const auto bow = [&] {
        const auto points = line->Positions();
        const Vector3 along = Vectors::Normalized(points.back() - points.front());
        float farthest = 0.0f;
        for (const Vector3& point : points) {
            const Vector3 offset = point - points.front();
            farthest = std::max(farthest, glm::length(offset - along * glm::dot(offset, along)));
        }
        return farthest;
    };
    bolt->StartBolt({}, 2.0f, 1.0f, nullptr);
    bolt->UpdateBolt(0.5f);
    EXPECT_NEAR(bow(), 0.0f, 1e-4f);
    bolt->GetComponent<Electricity>()->RefreshBolts(false);
    EXPECT_NEAR(bow(), 0.5f, 0.01f);  // a bow of 1 at half the arc of 2, at its middle
}

// A path's bolt is sized by how far apart its two ends run, and its glow by how near that is to the fade distance.
TEST_F(RunEffectsTest, APathSizesItsBoltAndGlowByTheDistanceOfItsEnds) {
    for (const float fade : {0.25f, -1.0f}) {
        const auto path = Make(fmt::format(R"(
ElectricityPath:
  m_TargetLength: 1
  m_Speed: 1
  m_ForwardPoint: ./Front
  m_RearPoint: ./Rear
  m_Electricity: ./Bolt
  m_GlowRenderer: ./Glow
  m_GlowFadeDistance: {}
  m_GlowWidthRange: {{Min: 1, Max: 3}}
  m_GlowOffset: [0, 5, 0]
  m_BoltPointDistanceRange: {{Min: 0.1, Max: 0.5}}
  m_EnableOnStart: true
  m_PathSegments: [{{m_PositionAnchors: [./From, ./To]}}]
children:
  Front: {{}}
  Rear: {{}}
  Glow: {{LineRenderer: {{}}}}
  From: {{}}
  To: {{position: [4, 0]}}
  Bolt:
    Electricity: {{m_Bolts: [./Line], m_Origin: ./Origin, m_Destination: ./Destination}}
    children: {{Line: {{LineRenderer: {{}}, ElectricityBolt: {{}}}}, Origin: {{}}, Destination: {{}}}}
)",
                                           fade));
        const auto glow = path->GetTransform()->Find("Glow")->GetComponent<LineRenderer>();
        const auto bolt = path->GetComponentInChildren<ElectricityBolt>();
        RunFor(1.2f);  // the front end is 0.35 ahead
        const float apart = glm::distance(glow->GetPosition(0), glow->GetPosition(1));
        ASSERT_GT(apart, 0.3f);
        EXPECT_EQ(glow->GetPosition(1).y, 5.0f);
        EXPECT_FLOAT_EQ(bolt->ArcMultiplier(), apart);
        EXPECT_FLOAT_EQ(bolt->PointDistance(), 0.1f + 0.4f * apart);
        EXPECT_NEAR(glow->StartColor().a, fade > 0.0f ? apart / fade : 1.0f, 1e-4f) << fade;  // not clamped
        // Its width is at its widest past the fade distance, and at its narrowest short of a negative one.
        EXPECT_FLOAT_EQ(glow->WidthMultiplier(), fade > 0.0f ? 3.0f : 1.0f) << fade;
    }
}

TEST_F(RunEffectsTest, APathWithoutSegmentsIsReported) {
    ExpectError("Path Segment is invalid!");
    Make("PathFollower: {m_TargetLength: 1, m_Speed: 1, m_ForwardPoint: ., m_RearPoint: .}")
        ->GetComponent<PathFollower>()
        ->SetEnabled(true);
}

TEST_F(RunEffectsTest, TireMarksAreCutWithoutAGapAndReused) {
    const auto tracks = Make("extends: Prefabs/Effects/TireTracks")->GetComponent<TireTracks>();
    const auto skid = [&](int points) {
        for (int i = 0; i < points; ++i) {
            tracks->ShowTireMarks(1.0f, false);
            // The first two points fall on one spot.
            if (i > 0) tracks->GetTransform()->Translate(Vectors::Up);
        }
        return tracks->GetComponentsInChildren<LineRenderer>();
    };
    const auto lines = skid(TireTracks::MAX_POINTS_IN_TRACK + 1);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2]->Positions().front(), lines[0]->Positions().back());
    EXPECT_FLOAT_EQ(lines[0]->WidthCurve().Evaluate(0.5f), 1.0f);
    for (const Keyframe& key : lines[0]->WidthCurve().Keys()) ASSERT_TRUE(std::isfinite(key.time));

    // Smoke turns with the skid, in degrees.
    tracks->ShowTireMarks(1.0f, false);
    tracks->GetTransform()->Translate(Vectors::Right);
    tracks->ShowTireMarks(1.0f, false);
    EXPECT_FLOAT_EQ(tracks->GetComponentInChildren<ParticleSystem>()->Settings().rotation.min, -90.0f);

    EXPECT_EQ(skid(1000).size(), 2u * TireTracks::MAX_SETS_OF_TRACKS);
}

TEST_F(RunEffectsTest, AWorldShiftMovesTheMarksAndLeavesTheNextSetToTheNextSkid) {
    const auto run = Make(R"(
InGameServiceLocator: {m_Services: [".:WorldShifter"]}
WorldShifter: {m_TargetTransform: ./Hero}
children:
  Hero: {}
  Tracks: {extends: Prefabs/Effects/TireTracks})");
    const auto shifter = run->GetComponent<WorldShifter>();
    shifter->OnAwake();
    Step();
    const auto tracks = run->GetComponentInChildren<TireTracks>();
    tracks->ShowTireMarks(1.0f, false);
    tracks->GetTransform()->Translate(Vectors::Up);
    tracks->ShowTireMarks(1.0f, false);
    const auto mark = tracks->GetComponentInChildren<LineRenderer>();
    const Vector3 start = mark->GetPosition(0);

    run->GetTransform()->Find("Hero")->SetPosition({0.0f, WorldShifter::DISTANCE_BEFORE_SHIFT, 0.0f});
    shifter->OnLatePhysicsUpdate();
    EXPECT_EQ(mark->GetPosition(0), start - Vector3(0.0f, WorldShifter::DISTANCE_BEFORE_SHIFT, 0.0f));

    // A car that the shift did not move, as a pooled one off the road, skids somewhere else later.
    tracks->GetTransform()->SetPosition({0.0f, 40.0f, 0.0f});
    tracks->ShowTireMarks(1.0f, false);
    for (const auto& line : tracks->GetComponentsInChildren<LineRenderer>()) {
        const auto points = line->Positions();
        for (size_t i = 1; i < points.size(); ++i) EXPECT_LT(glm::distance(points[i - 1], points[i]), 2.0f);
    }
}

TEST_F(RunEffectsTest, SpeedLinesMoveWithTheWorldOnceAShifterIsThere) {
    const auto lines =
        Make("{SpeedLine: {m_LineRenderers: [./Tip]}, children: {Tip: {position: [2, 3], LineRenderer: {}}}}")
            ->GetComponent<SpeedLine>();
    lines->Init();  // before the run's shifter exists
    const auto run = Make(R"(
InGameServiceLocator: {m_Services: [".:WorldShifter"]}
WorldShifter: {m_TargetTransform: ./Hero}
children: {Hero: {}})");
    const auto shifter = run->GetComponent<WorldShifter>();
    shifter->OnAwake();
    lines->Init();
    lines->Init();
    lines->Show();

    run->GetTransform()->Find("Hero")->SetPosition({0.0f, WorldShifter::DISTANCE_BEFORE_SHIFT, 0.0f});
    shifter->OnLatePhysicsUpdate();
    ASSERT_EQ(shifter->TimesWorldHasShifted(), 1);
    const auto tip = lines->GetComponentInChildren<LineRenderer>();
    EXPECT_EQ(tip->GetPosition(0), Vector3(2.0f, 3.0f - WorldShifter::DISTANCE_BEFORE_SHIFT, 0.0f));
    EXPECT_EQ(tip->GetPosition(tip->PositionCount() - 1), tip->GetPosition(0));
}

TEST_F(RunEffectsTest, AFollowerKeepsItsOtherAxesAndAReflectionMirrorsAboutTheFloor) {
    const Ref<Transform> root = Make(R"(
children:
  Leader: {position: [3, 4, 5], TavixSprite: {m_AtlasData: Interface, m_CurrentSprite: White}}
  Follower: {position: [1, 0, 2], FollowTransform: {m_TransformToFollow: ../Leader, m_FollowPositionY: true}}
  Floor: {Reflection: {m_ReflectionTarget: ../Leader, m_ReflectionHeightBuffer: 1}})")
                                    ->GetTransform();
    root->Find("Leader")->Translate({0.0f, 10.0f, 0.0f});
    Step();
    EXPECT_EQ(root->Find("Follower")->Position(), Vector3(1.0f, 14.0f, 2.0f));
    EXPECT_NEAR(root->Find("Floor")->Child(0)->Position().y, -15.0f, 0.01f);
}

// A storm need not have clouds. Rain switched off fades out, and switched on again it fades in from where it stood.
TEST_F(RunEffectsTest, RainWithoutCloudsFadesInFromWhereItStands) {
    const auto rain = Make<RainController>(R"(
RainController: {m_RainQuads: [./Rain], m_RainTextures: [Textures/Weather/Drizzle], m_CloudScroll: ., m_RainFadeSpeed: 0.1}
ScrollController: {}
children: {Rain: {MeshRenderer: {mesh: {quad: [1, 1]}, material: Materials/Effects/Rain}}})");
    const Ref<Material> material = rain->GetTransform()->Find("Rain")->GetComponent<MeshRenderer>()->SharedMaterial();
    rain->TriggerRainOn();
    RunFor(4.0f);
    EXPECT_FLOAT_EQ(material->GetColor().a, RainController::RAIN_ALPHA);
    rain->TriggerRainOff();
    EXPECT_FALSE(rain->GetTransform()->Find("Rain")->GetComponent<MeshRenderer>()->IsEnabled());
    RunFor(1.0f);
    rain->TriggerRainOn();
    EXPECT_NEAR(material->GetColor().a, 0.2f, 0.01f);
}

}  // namespace
