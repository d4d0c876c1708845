/*
 * Checks what timeline effects do to sprites, texts, renderers, particles, the camera and sound as
 * keyed values change. The timeline cases build one object through Load, with the effect and a
 * director on it and its targets as children, then jump to chosen times with Show, or let the
 * director play, and read the targets back. Keys drive fields of the effect, which passes them on
 * in an update, so frames must pass before a result is read. The steered particle cases use no
 * timeline and drive their component directly.
 */
#include "engine/animation/timeline/TimelineDirector.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Camera.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/text/TextMesh.h"
#include "game/meta/economy/currency/TimelineTextCounterUp.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/sprites/TavixSprite.h"
#include "presentation/timeline/effects/TimelineColorLerp.h"
#include "presentation/timeline/effects/TimelineSteeredParticles.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace TavixStudios::Velkar::Timeline;

namespace {

class TimelineEffectsTest : public EngineTest {
protected:
    // Both arguments are spliced into the object's text: components as whole top-level lines, keys
    // as the inside of the timeline's braces. The paths in components, such as ./Coin, name the
    // children made here, and the colour cases rely on Coin's alpha of 0.25.
    void Load(const std::string& components, const std::string& keys) {
        m_Object = Make(components + "\nTimelineDirector: {timeline: {" + keys + R"(}}
children:
  Coin: {TavixSprite: {m_AtlasData: Icons, m_CurrentSprite: Coin, m_Alpha: 0.25}}
  Label: {TextMesh: {}}
  Panel: {MeshRenderer: {mesh: Meshes/Quad, material: Materials/Engine/Color}}
  Sparks: {ParticleSystem: {loop: true}})");
    }
    /// Two frames, as some components act in the Update after the timeline.
    void Show(float time) {
        // Evaluate applies the keys at the set time without the director being played, so a case
        // moves through time in jumps and can hold one moment for as long as it likes.
        m_Object->GetComponent<TimelineDirector>()->SetTime(time);
        m_Object->GetComponent<TimelineDirector>()->Evaluate();
        Step(2);
    }
    // The result of Find is used unchecked, so child must be one of the four names that Load
    // creates.
    template <class T>
    Ref<T> On(std::string_view child) const {
        return m_Object->GetTransform()->Find(child)->GetComponent<T>();
    }

    // Replaced by each Load; Show and On may be called only after it.
    Ref<GameObject> m_Object;
};

TEST_F(TimelineEffectsTest, AFadeReachesEveryKindOfTargetButNotTheSharedMaterial) {
    Load(
        "TimelineFadeClamped: {m_FindAllSpritesInChildren: true, m_FindAllTextMeshesInChildren: true, "
        "m_additionnalRenderers: [./Panel], m_UseClampValues: true, m_MinAlpha: 0.25, m_MaxAlpha: 0.75}",
        "m_AlphaOverride: {0: 0, 1: 1}");
    const auto shared = On<Renderer>("Panel")->SharedMaterial();
    Show(0.5f);
    // Taken after the first frames, when the fade has given the panel its own material. Finding
    // 0.75 on this same copy after the second Show proves that the copy is kept and written again,
    // while the shared material stays at alpha 1.
    const auto copy = On<Renderer>("Panel")->SharedMaterial();
    Show(1.0f);
    EXPECT_EQ(On<TavixSprite>("Coin")->Alpha(), 0.75f);
    EXPECT_EQ(On<TextMesh>("Label")->GetColor().a, 0.75f);
    EXPECT_EQ(copy->GetColor().a, 0.75f);
    EXPECT_EQ(shared->GetColor().a, 1.0f);
}

TEST_F(TimelineEffectsTest, AColourBlendKeepsAlphaAndCanBeHeld) {
    Load("TimelineColorLerp: {m_TavixSprites: [./Coin], m_StartColor: '#000', m_EndColor: '#fff'}",
         "m_Ratio: {0: 0, 1: 1}, m_OverrideDisable: {0.75: true}");
    // At 0.5 the ratio blends black and white to 0.5 grey. At 1 the override has been off since
    // 0.75, so the sprite keeps that grey instead of turning white, and its own alpha of 0.25 is
    // untouched.
    Show(0.5f);
    Show(1.0f);
    EXPECT_EQ(On<TavixSprite>("Coin")->GetColor(), (Color{0.5f, 0.5f, 0.5f, 0.25f}));
}

// A panel sets its colours for each state while its timeline holds the ratio where the last one left it.
TEST_F(TimelineEffectsTest, ColoursSetAtAHeldRatioShowAtOnce) {
    Load("TimelineColorLerp: {m_TavixSprites: [./Coin]}", "m_Ratio: 1");
    Show(0.0f);
    m_Object->GetComponent<TimelineColorLerp>()->SetEndColor(Color{1.0f, 0.0f, 0.0f, 1.0f});
    // The ratio has not changed since Show, so an effect that acted only on a new ratio would miss
    // the new colour. Red brings an alpha of 1, yet the sprite keeps 0.25.
    Step();
    EXPECT_EQ(On<TavixSprite>("Coin")->GetColor(), (Color{1.0f, 0.0f, 0.0f, 0.25f}));
}

TEST_F(TimelineEffectsTest, ACounterRoundsUpAndEndsExactly) {
    Load("TimelineTextCounterUp: {m_TextMeshes: [./Label], m_DebugTargetValue: 999}", "m_Ratio: {0: 0, 1: 1}");
    Show(0.5f);
    // Half of 999 is 499.5, which is shown as 500.
    EXPECT_EQ(On<TextMesh>("Label")->Text(), "500");
    // A float holds whole numbers exactly only up to 16,777,216 and would turn this one into
    // 123456792, so the last value must not be the product of a float.
    m_Object->GetComponent<TimelineTextCounterUp>()->SetTargetValue(123456789);
    Show(1.0f);
    EXPECT_EQ(On<TextMesh>("Label")->Text(), "123456789");
}

TEST_F(TimelineEffectsTest, AHeldFlagFiresOnce) {
    Load("TimelineParticles: {m_ParticleSystem: ./Sparks}", "m_PlayOnNextUpdate: {1: true, 3: false, 4: true}");
    const auto sparks = On<ParticleSystem>("Sparks");
    for (const auto& [time, plays] :
         {std::pair(0.0f, false), {1.0f, true}, {2.0f, false}, {3.0f, false}, {4.0f, true}}) {
        // Stopping before each jump makes IsPlaying tell whether this very step started the
        // system. At 2 the flag is still true from 1 and must not fire again; the false at 3 arms
        // it for 4.
        sparks->Stop();
        Show(time);
        EXPECT_EQ(sparks->IsPlaying(), plays) << time;
    }
}

TEST_F(TimelineEffectsTest, AShakeEndsWhereItBegan) {
    Load("position: [5, 6]\nTimelineShake: {}", "m_ShakeEnabled: {0: true, 1: false}");
    Show(0.0f);
    // The shake has to move x by more than 1 from its authored 5; once disabled, the exact
    // starting position must return, with no remainder of the last offset.
    EXPECT_GT(m_Object->GetTransform()->Position().x, 6.0f);
    Show(1.0f);
    EXPECT_EQ(m_Object->GetTransform()->Position(), Vector3(5.0f, 6.0f, 0.0f));
}

// Older content names the main renderer m_Renderer.
TEST_F(TimelineEffectsTest, AShaderValueGoesToAPrivateMaterial) {
    for (const char* field : {"m_MainRenderer", "m_Renderer"}) {
        Load(fmt::format("TimelineShaderFloat: {{{}: ./Panel, m_ShaderProperty: _Ratio, InitilizationMode: START}}",
                         field),
             "m_Value: 3");
        // Read before the effect has run, so it is the material that the effect must leave alone.
        // It still holds 0 when the second field name is tried.
        const auto shared = On<Renderer>("Panel")->SharedMaterial();
        Show(0.0f);
        EXPECT_EQ(On<Renderer>("Panel")->SharedMaterial()->GetFloat("_Ratio"), 3.0f) << field;
        EXPECT_EQ(shared->GetFloat("_Ratio"), 0.0f) << field;
    }
}

TEST_F(TimelineEffectsTest, AKeyedIntensityShakesTheCameraForASecond) {
    Load("Utilities::Cameras::CameraShakeController: {m_Type: UI}\nTimelineCameraShake: {}",
         "m_Intensity: {0: 0, 1: 5}");
    Show(1.0f);
    const auto camera = CameraManager::Instance()->GUICamera()->GetTransform();
    EXPECT_NE(Vectors::XY(camera->Position()), Vector2(0.0f));
    // The time stays at 1 meanwhile, so the intensity does not change and no new shake starts
    // while the first one runs out.
    RunFor(1.1f);
    EXPECT_EQ(Vectors::XY(camera->Position()), Vector2(0.0f));

    // The screen that shakes may go before its shake ends; the camera, which stays, comes to rest.
    Show(0.5f);
    ASSERT_NE(Vectors::XY(camera->Position()), Vector2(0.0f));
    // No frame passes between this and the checks, so the camera must be put back during the
    // destruction itself. Its depth is kept; only x, y and the rotation are reset.
    DestroyImmediate(m_Object);
    EXPECT_EQ(camera->Position(), Vectors::WithZ(Vector2(0.0f), camera->Position().z));
    EXPECT_EQ(camera->Rotation(), Quaternions::Identity);
}

TEST_F(TimelineEffectsTest, SteeredParticlesFlyToTheirTargetAndAreEachReported) {
    const auto flight = Make<TimelineSteeredParticles>(R"(
ParticleSystem: {duration: 0.1, emission: false}
SteeredParticles: {m_ParticleSystem: .}
TimelineSteeredParticles: {m_ParticleSystem: .})");
    const auto steered = flight->GetSteeredParticles();
    const auto system = steered->GetParticleSystem();
    int absorbed = 0;
    steered->m_OnSingleParticleAbsorbed = {flight, [&](auto, const List&) { ++absorbed; }};
    flight->SetSource({10.0f, 0.0f, 0.0f});
    flight->SetTarget({-40.0f, 50.0f, 0.0f});
    flight->Play(true);
    system->Emit(3);

    // Catches the first particle just before it expires, as its position can't be read afterwards.
    // The position is local to the system and is turned into world space to compare it with the
    // target, about 70.7 units from the source.
    ASSERT_TRUE(RunUntil([&] { return system->Particles()[0].remainingLifetime < 0.02f; }));
    EXPECT_LT(glm::distance(flight->GetTransform()->TransformPoint(system->Particles()[0].position), flight->Target()),
              2.0f);
    RunFor(1.0f);
    EXPECT_EQ(absorbed, 3);
    EXPECT_FALSE(steered->IsPlayingEffect());
}

TEST_F(TimelineEffectsTest, ASteeredSystemClearedBeforeAnyArrivalEndsOnce) {
    using TavixStudios::Velkar::SteeredParticles;
    const auto steered = Make<SteeredParticles>(R"(
ParticleSystem: {duration: 0.1, emission: false, lifetime: 5}
SteeredParticles: {m_ParticleSystem: .})");
    int ends = 0;
    steered->Initialize({}, false, {}, {steered, [&](auto, const List&) { ++ends; }});
    steered->GetParticleSystem()->Emit(3);
    Step();
    // The particles would live 5 seconds and only half a second follows, so the end can come from
    // nothing but the clearing. A count of 1 shows that it is neither missed nor repeated in later
    // frames.
    steered->GetParticleSystem()->Clear();
    RunFor(0.5f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(steered->IsPlayingEffect());
}

// The first arrival is told once, though steering goes on; the end switches the effect off when asked to.
TEST_F(TimelineEffectsTest, ASteeredSystemTellsItsFirstArrivalOnceAndSwitchesOffAtTheEnd) {
    using TavixStudios::Velkar::SteeredParticles;
    const auto steered = Make<SteeredParticles>(R"(
ParticleSystem: {duration: 0.1, emission: false, lifetime: 1}
SteeredParticles: {m_ParticleSystem: .})");
    int arrivals = 0;
    int ends = 0;
    // The second argument asks for the object to be switched off at the end; the two callbacks are
    // the first arrival and the end. With a lifetime of 1 second, the arrival is already told at
    // 0.7 while the end is still to come.
    steered->Initialize({0.0f, 30.0f, 0.0f}, true, {steered, [&](auto, const List&) { ++arrivals; }},
                        {steered, [&](auto, const List&) { ++ends; }});
    steered->GetParticleSystem()->Emit(3);
    RunFor(0.7f);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(ends, 0);
    RunFor(0.5f);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(steered->GetGameObject()->IsActiveSelf());
}

TEST_F(TimelineEffectsTest, KeyedSoundsAndSoundCuesAreHeardOnce) {
    // The index 1.9 loses its fraction and picks entry 1; rounding it to 2 would pass the end of
    // the list. The request at 0.4 asks for entry 5, which doesn't exist, and stays silent. With
    // the cue at 0.5 that makes two sounds.
    Load("TimelineAudio: {m_AudioList: [~, Audio/SFX/Pickup_Coin]}",
         "m_SpecificIndex: {0: 1.9, 0.4: 5}, m_PlaySpecificOnNextUpdate: {0: true, 0.3: false, 0.4: true}, "
         "sound: {0.5: Audio/SFX/Pickup_Coin}, length: 0.6");
    m_Object->GetComponent<TimelineDirector>()->Play();
    int heard = 0;
    Audio::ClipStarted().Add(m_Object, [&](auto&&...) { ++heard; });
    RunFor(1.0f);
    EXPECT_EQ(heard, 2);
}

}  // namespace
