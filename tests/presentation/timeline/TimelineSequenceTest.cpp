/*
 * Runs timeline sequences from start to end and checks when their events act and what they leave
 * behind. Load builds a sequence with one child that carries the event and its targets, Play
 * starts director and sequence together, and RunFor lets time pass. Event windows are counted in
 * frames, thirty to the second, so the moments read below fall before, inside, between or after
 * the windows. A few cases call an event's own start and update methods instead, to place it at an
 * exact frame.
 */
#include "core/animation/TavixAnimator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/particles/TrailRenderer.h"
#include "engine/text/TextMesh.h"
#include "presentation/sprites/TavixSprite.h"
#include "presentation/timeline/ScaledTimelineAsset.h"
#include "presentation/timeline/TimelineExtensions.h"
#include "presentation/timeline/events/DualCallbackEvent.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace TavixStudios::Utilities::Timeline;

namespace {

class TimelineSequenceTest : public EngineTest {
protected:
    /// A sequence of two seconds, whose one event is on the object with those components.
    void Load(const std::string& components) {
        // The components become the inside of the Event child's braces, so they are written as one
        // flow map with commas between them. Only that child is in the list of events.
        m_Sequence = Make<TimelineSequence>(R"(
TimelineDirector: {}
TimelineSequence: {m_PlayableAsset: {class: ScaledTimelineAsset, m_Scale: 2, length: 2}, m_TimelineEvents: [./Event]}
children:
  Event: {)" + components + "}");
    }
    // The wrap mode lets the timeline run once and end, which the cases that wait for the end
    // depend on.
    void Play() {
        TimelineExtensions::Play(m_Sequence->GetComponent<TimelineDirector>(), m_Sequence, DirectorWrapMode::None);
    }
    template <class T>
    Ref<T> Find() const {
        // Searches the sequence's own object and those below it, and gives an empty Ref when
        // nothing is found, as after a component's destruction. The case with an inactive system
        // has to search for itself.
        return m_Sequence->GetComponentInChildren<T>();
    }

    Ref<TimelineSequence> m_Sequence;
};

TEST_F(TimelineSequenceTest, EventsFireOnceInEachRunAndAStoppedDirectorEndsIt) {
    // The first event is due at frame 5, about 0.17 seconds in. The second comes at the end of its
    // window, frame 60, which is 2 seconds.
    Load("DualCallbackEvent: {m_Frames: {Min: 5, Max: 5}, m_SecondEventFrames: {Min: 0, Max: 60}}");
    std::string heard;
    // The letter is captured by value because note returns before the action runs; the string is
    // captured by reference, so all four listeners write into one record and their order shows.
    const auto note = [&](char letter) { return Action<>(m_Sequence, [&heard, letter] { heard += letter; }); };
    Find<DualCallbackEvent>()->OnEventTriggered.Add(note('1'));
    Find<DualCallbackEvent>()->OnSecondEventTriggered.Add(note('2'));
    m_Sequence->AddSequenceBegin(note('<'));
    m_Sequence->AddSequenceEnded(note('>'));

    Play();
    RunFor(3.0f);
    Play();
    RunFor(1.0f);
    // Stopped after 1 second, or frame 30, the second run has passed the first event but not the
    // second. It must still report its end, and the remaining time must not bring a late 2.
    Find<TimelineDirector>()->Stop();
    RunFor(3.0f);
    EXPECT_EQ(heard, "<12><1>");
}

// An event whose counters are moved past both its windows is done with them; its listeners can be dropped, and it can
// be destroyed.
TEST_F(TimelineSequenceTest, AnEventMovedPastItsWindowsStaysQuiet) {
    Load("DualCallbackEvent: {m_Frames: {Min: 0, Max: 10}, m_SecondEventFrames: {Min: 0, Max: 20}}");
    const auto event = Find<DualCallbackEvent>();
    int heard = 0;
    event->OnEventTriggered.Add({m_Sequence, [&heard] { ++heard; }});
    event->OnSecondEventTriggered.Add({m_Sequence, [&heard] { heard += 10; }});
    event->OnTimelineStarted();
    // One second is 30 frames, past both windows, which end at 10 and 20. Moving the counters must
    // not fire what it skips, and the update that follows finds nothing left to do.
    event->RefreshFrameCounter(1.0f);
    event->OnTimelineUpdated(1.0f);
    EXPECT_EQ(heard, 0);

    event->OnTimelineStarted();
    // This drops the listeners of the first event only. After the restart a single update of 30
    // frames crosses both windows, and the sum of 10 shows that the second listener was called
    // once and the first not at all.
    event->ClearEvents();
    event->OnTimelineUpdated(1.0f);
    EXPECT_EQ(heard, 10);

    event->SetIsMarkedForDestroy(true);
    EXPECT_TRUE(event->IsMarkedForDestroy());
    // The mark is acted on in a later frame, so the event can still be asked about it just above.
    RunFor(0.1f);
    EXPECT_FALSE(Find<DualCallbackEvent>());
}

// An empty list of events still ends with its timeline; a sequence authored without one follows no time at all, and
// ends only when it is stopped.
TEST_F(TimelineSequenceTest, ASequenceWithoutAListOfEventsEndsOnlyWhenStopped) {
    for (const auto& [events, endsByItself] : {std::pair{", m_TimelineEvents: []", true}, {"", false}}) {
        const std::string text = std::string("TimelineDirector: {}\nTimelineSequence: {m_PlayableAsset: ") +
                                 "{class: ScaledTimelineAsset, length: 1}" + events + "}";
        const auto sequence = Make<TimelineSequence>(text);
        int ended = 0;
        sequence->AddSequenceEnded({sequence, [&ended] { ++ended; }});
        TimelineExtensions::Play(sequence->GetComponent<TimelineDirector>(), sequence, DirectorWrapMode::None);
        RunFor(2.0f);
        EXPECT_EQ(ended, endsByItself ? 1 : 0) << events;
        // The second case is still running after twice its timeline's length, and only this call
        // ends it. Either way the end is told exactly once.
        if (!endsByItself) sequence->Stop();
        EXPECT_EQ(ended, 1) << events;
    }
}

TEST_F(TimelineSequenceTest, ATwoWayFadeHoldsBetweenItsWindowsAndSurvivesALostTarget) {
    Load(R"(TimelineAssetFade: {m_GetAllChildAssets: true, m_FadeType: FADE_IN_OUT,
                                m_Frames: {Min: 0, Max: 10}, m_SecondFadeFrames: {Min: 30, Max: 60}},
            TavixSprite: {m_AtlasData: Icons, m_CurrentSprite: Coin}, children: {Label: {TextMesh: {}}})");
    Play();
    // Read before a frame has passed: starting the sequence must already hide the target, or it
    // would flash at full alpha.
    EXPECT_EQ(Find<TextMesh>()->GetColor().a, 0.0f);
    // At 0.75 seconds the counter is at frame 22.5, between the windows, where the faded-in value
    // must hold.
    RunFor(0.75f);
    EXPECT_EQ(Find<TavixSprite>()->Alpha(), 1.0f);
    DestroyImmediate(Find<TextMesh>());
    // Frame 45 is halfway through the second window of 30 to 60, hence 0.5; the tolerance of 0.05
    // is worth 1.5 frames. The sprite goes on fading though the text beside it is gone.
    RunFor(0.75f);
    EXPECT_NEAR(Find<TavixSprite>()->Alpha(), 0.5f, 0.05f);
    EXPECT_TRUE(HasWarned("doesn't exist anymore"));
}

TEST_F(TimelineSequenceTest, ATransformGoesOutAndBack) {
    Load("TransformLerpInOutEvent: {m_FinalPosition: [8, 0], m_SecondFadeFrames: {Min: 30, Max: 45}}");
    const auto transform = Find<TimelineBaseEvent>()->GetTransform();
    Play();
    // This reaches frame 15, by which the way out, on its default window, is finished. The way
    // back ends at frame 45, or 1.5 seconds, well before the last check at 2.5.
    RunFor(0.5f);
    EXPECT_EQ(transform->LocalPosition().x, 8.0f);
    RunFor(2.0f);
    EXPECT_EQ(transform->LocalPosition().x, 0.0f);
}

// Halfway, a turn goes through half the authored angle, the long way round past 180 degrees; a whole turn holds.
TEST_F(TimelineSequenceTest, ATransformTurnsThroughItsAuthoredAngles) {
    for (const auto& [finalAngle, halfway] :
         {std::pair{90.0f, 45.0f}, {270.0f, 135.0f}, {450.0f, 225.0f}, {360.0f, 0.0f}}) {
        Load("TransformLerpEvent: {m_FinalAngles: [0, 0, " + std::to_string(finalAngle) +
             "], m_Frames: {Min: 0, Max: 10}}");
        const auto event = Find<TimelineBaseEvent>();
        event->OnTimelineStarted();
        // Frame 5 of a window of 10. Blending rotations by the shortest arc would take 270 degrees
        // to -45 instead of 135, and 450 is the same rotation as 90, so the angles themselves have
        // to be blended.
        event->OnTimelineUpdated(5.0f / 30.0f);
        EXPECT_NEAR(event->GetTransform()->LocalAngle(), halfway, 0.01f) << finalAngle;
    }
}

TEST_F(TimelineSequenceTest, ParticlesWithoutEmissionAreEmittedAtTheWindowsEnd) {
    Load("TimelineParticlePlay: {m_EmissionCount: 5}, ParticleSystem: {emission: false}");
    Play();
    RunFor(0.2f);
    // The system emits nothing by itself, so exactly 5 means one emission and not one per frame.
    EXPECT_EQ(Find<ParticleSystem>()->ParticleCount(), 5);
}

TEST_F(TimelineSequenceTest, ATrailsWidthMorphsOverTheKeysThatBothCurvesHave) {
    Load(
        "TimelineTrailRenderer: {m_StartCurve: [[0, 1], [1, 1], [2, 9]], m_EndCurve: [[0, 3], [1, 0]]}, TrailRenderer: "
        "{}");
    Play();
    RunFor(0.2f);
    // Both curves have two keys in common. The third key of the start curve has no partner and is
    // dropped, and the other two have reached the end curve's values.
    EXPECT_EQ(Find<TrailRenderer>()->WidthCurve(), AnimationCurve({{0.0f, 3.0f}, {1.0f, 0.0f}}));
}

TEST_F(TimelineSequenceTest, AClipThatTheAnimatorLacksPlaysAndGivesWayToTheIdle) {
    Load(R"(TimelineTavixAnimationPlay: {m_TavixAnimator: ., m_Clip: {name: Hop, position.y: {0: 0, 1: 10}}},
            TavixAnimator: {m_DefaultAnimations: [Idle]}, Animator: {controller: {slots: 1, Idle: {length: 1}}},
            children: {Root: {}})");
    const auto animator = Find<TavixStudios::TavixAnimations::TavixAnimator>();
    Play();
    RunFor(0.5f);
    // The clip climbs 10 units in a second, so the tolerance of 0.3 is worth 0.03 seconds of it.
    EXPECT_NEAR(animator->GetTransform()->Position().y, 5.0f, 0.3f);
    RunFor(1.0f);
    EXPECT_TRUE(animator->IsPlaying("Idle"));
    // Idle keys no position, so the height that the finished clip left behind must have been
    // undone.
    EXPECT_EQ(animator->GetTransform()->Position().y, 0.0f);
}

TEST_F(TimelineSequenceTest, AFadeOnTheObjectsOwnSpriteGoesOutAndBackIn) {
    Load(R"(TimelineTavixSpriteFade: {m_FadeType: FADE_OUT_IN, m_Frames: {Min: 0, Max: 10},
                                      m_SecondFadeFrames: {Min: 20, Max: 30}},
            TavixSprite: {m_AtlasData: Icons, m_CurrentSprite: Coin})");
    const auto sprite = Find<TavixSprite>();
    Play();
    EXPECT_EQ(sprite->Alpha(), 1.0f);
    // Frame 15 lies between the windows, so the sprite is fully out; 0.6 seconds later, at frame
    // 33, the second window has ended and it is back.
    RunFor(0.5f);
    EXPECT_EQ(sprite->Alpha(), 0.0f);
    RunFor(0.6f);
    EXPECT_EQ(sprite->Alpha(), 1.0f);
}

TEST_F(TimelineSequenceTest, AShaderFadeSetsItsLookAtTheStartAndKeepsItsRatioWithinBounds) {
    Load(R"(TimelineFadeShaderColor: {m_Renderers: [.], m_Shader: Shaders/Effects/ClipLine, m_Color: '#f00',
                                      m_Frames: {Min: 0, Max: 30}, m_MinRatio: 0.25, m_MaxRatio: 0.75},
            MeshRenderer: {mesh: Meshes/Quad, material: Materials/Engine/Color})");
    // Taken before the start, so the checks show that the event changes the renderer's existing
    // material, shader included, and doesn't put another in its place.
    const auto material = Find<MeshRenderer>()->GetMaterial();
    Play();
    EXPECT_EQ(material->GetShader()->Name(), "Effects/ClipLine");
    EXPECT_EQ(material->GetColor(), Color::Red);
    EXPECT_EQ(material->GetFloat("_Ratio"), 0.25f);
    RunFor(1.5f);
    EXPECT_EQ(material->GetFloat("_Ratio"), 0.75f);
}

// A renderer gone from the list does not stop the sequence from starting; the fades warn of it.
TEST_F(TimelineSequenceTest, AShaderFadeStartsPastARendererThatIsGone) {
    Load(R"(TimelineFadeShaderColor: {m_Renderers: [., ./Gone], m_Shader: Shaders/Effects/ClipLine,
                                      m_Frames: {Min: 0, Max: 30}},
            MeshRenderer: {mesh: Meshes/Quad, material: Materials/Engine/Color},
            children: {Gone: {MeshRenderer: {mesh: Meshes/Quad, material: Materials/Engine/Color}}})");
    DestroyImmediate(Find<TimelineBaseEvent>()->GetTransform()->Find("Gone")->GetGameObject());
    Play();
    EXPECT_EQ(Find<MeshRenderer>()->GetMaterial()->GetShader()->Name(), "Effects/ClipLine");
    EXPECT_TRUE(HasWarned("doesn't exist anymore"));
}

TEST_F(TimelineSequenceTest, AClearEmptiesTheSystemsBelowItDuringItsWindow) {
    Load(
        "TimelineParticlesClear: {m_GetAllChildSystems: true, m_Frames: {Min: 15, Max: 30}}, "
        "children: {Sparks: {ParticleSystem: {emission: false, lifetime: 5}, active: false}}");
    // The system is inactive until after Play, so the event must also find systems that are
    // switched off when the sequence starts.
    const auto sparks = m_Sequence->GetComponentInChildren<ParticleSystem>(Search::IncludeInactive);
    Play();
    sparks->GetGameObject()->SetActive(true);
    sparks->Emit(4);
    // Frame 7.5 is before the window and must leave the particles alone; frame 22.5 is inside it.
    // Their lifetime of 5 seconds rules out that they simply expired.
    RunFor(0.25f);
    EXPECT_EQ(sparks->ParticleCount(), 4);
    RunFor(0.5f);
    EXPECT_EQ(sparks->ParticleCount(), 0);
}

TEST_F(TimelineSequenceTest, EventsOrderByTheirFirstFrameWithAbsentOnesLast) {
    Load("CallbackEvent: {m_Frames: {Min: 30, Max: 40}}");
    const Ref<TimelineBaseEvent> early = Find<TimelineBaseEvent>();
    const Ref<TimelineBaseEvent> late = Make<TimelineBaseEvent>("CallbackEvent: {m_Frames: {Min: 60, Max: 70}}");
    // The first tuple fixes the element type, so the nullptr entries become empty Refs. Swapped
    // arguments give the opposite sign and two absent events are equal, as a sort needs.
    for (const auto& [first, second, order] : {std::tuple{early, late, -1},
                                               {late, early, 1},
                                               {early, early, 0},
                                               {nullptr, early, 1},
                                               {nullptr, nullptr, 0}}) {
        EXPECT_EQ(TimelineBaseEvent::Compare(first, second), order);
    }
}

// A running game's keys are shared and stay as authored: a rescale only records the scale they stand for.
TEST_F(TimelineSequenceTest, ARescaleRecordsTheScaleAndLeavesTheKeys) {
    AddContent("Timelines/Scaled",
               "{class: ScaledTimelineAsset, m_Scale: 2, tracks: {Hop: {position.y: {0: 0, 1: 10}}}}");
    const auto timeline = Resources::Load<ScaledTimelineAsset>("Timelines/Scaled");
    timeline->RescaleClips(4);
    EXPECT_EQ(timeline->Scale(), 4.0f);
    const auto& clip = *timeline->FindTrack("Hop")->clips.at(0).clip;
    // The authored keys span 1 second, and they still do after the scale has gone from 2 to 4.
    EXPECT_EQ(clip.Length(), 1.0f);
}

}  // namespace
