/*
 * Tests for timelines, which move fields, transforms and cues along keys written as content text.
 * Load builds an object with a director, a probe component and two children, and the tests then
 * either jump to a moment with Show or play the director and let frames pass. The probe records
 * what reaches it: its fields hold the last written values and its notes hold the cues in order.
 */
#include "engine/animation/timeline/TimelineDirector.h"
#include "engine/assets/Fields.h"
#include "engine/render/particles/ParticleSystem.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

// Its fields cover a switch, a color and a text, and Note can be named by a timeline's event keys.
class KeyedProbe final : public Component {
public:
    static void Describe(Fields<KeyedProbe>& fields) {
        fields.Optional("flag", &KeyedProbe::flag);
        fields.Optional("color", &KeyedProbe::color);
        fields.Optional("word", &KeyedProbe::word);
        fields.Method("Note", &KeyedProbe::Note);
    }
    // Appending instead of replacing makes both the order and the number of calls visible.
    void Note(const std::string& text) { notes += text; }

    bool flag = false;
    // The alpha of 0.25 is unusual on purpose: color keys without an alpha must leave it as it is.
    Color color{0.0f, 0.0f, 0.0f, 0.25f};
    std::string word;
    std::string notes;
};
ENGINE_CLASS(KeyedProbe, Component);

class TimelineTest : public EngineTest {
protected:
    // Doubled braces stand for single ones in the format string, so the given text lands inside
    // the braces of the timeline. Each call builds a new object and points the members at it.
    void Load(std::string_view timeline) {
        const auto object = Make(fmt::format(R"(
KeyedProbe: {{}}
TimelineDirector: {{timeline: {{{}}}}}
children:
  Arm: {{position: [1, 2, 3], ParticleSystem: {{}}}}
  Leg: {{}})",
                                             timeline));
        m_Director = object->GetComponent<TimelineDirector>();
        m_Probe = object->GetComponent<KeyedProbe>();
        m_Arm = object->GetTransform()->Find("Arm");
        m_Leg = object->GetTransform()->Find("Leg");
    }
    // Applies the timeline at this moment at once, without a frame passing.
    void Show(float time) {
        m_Director->SetTime(time);
        m_Director->Evaluate();
    }

    Ref<TimelineDirector> m_Director;
    Ref<KeyedProbe> m_Probe;
    Ref<Transform> m_Arm;
    Ref<Transform> m_Leg;
};

TEST_F(TimelineTest, KeysOfEveryKindReachTheirFields) {
    Load(R"(
      "Arm:position+": {0: [0, 0], 1: [4, 8, InQuad]},
      "Arm, Tail?:scale": {0: 1, 1: 3},
      "Leg:rotation": {0: 0, 1: 400},
      "Leg:active": {0.75: true},
      color: {0: "#000", 1: "#fff"},
      KeyedProbe.word: {0: one, 0.4: two, 1: three})");
    Show(0.5f);
    // The plus sign adds the keys to the starting position. InQuad at half time gives 0.25, so [4,
    // 8] adds [1, 2] to [1, 2, 3], and the depth stays at 3.
    EXPECT_EQ(m_Arm->LocalPosition(), Vector3(2.0f, 4.0f, 3.0f));
    // Without a named ease the value runs evenly: halfway from 1 to 3 is 2. The question mark lets
    // the missing Tail pass without an error.
    EXPECT_EQ(m_Arm->LocalScale(), Vector3(2.0f, 2.0f, 1.0f));
    // The angle follows the numbers, half of 400, and does not take the shorter turn.
    EXPECT_NEAR(m_Leg->LocalAngle(), 200.0f, 0.01f);
    // Before its only key at 0.75 the leg must be held inactive.
    EXPECT_FALSE(m_Leg->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(m_Probe->color, (Color{0.5f, 0.5f, 0.5f, 0.25f}));
    // Text cannot be blended, so the key at 0.4 holds until the one at 1.
    EXPECT_EQ(m_Probe->word, "two");
}

TEST_F(TimelineTest, ALongFrameStillAppliesTheLastKeyAndEveryCue) {
    // The whole timeline is shorter than one frame. The first frame shows its start, and the
    // second jumps past the end and must still apply the last key and raise both cues.
    Load(R"(flag: {0: true, 0.003: false}, event: {0: [Note, a], 0.002: [Note, b]})");
    m_Director->Stopped.Add(m_Probe, [this] { m_Probe->Note("!"); });
    m_Director->Play();
    Step();
    EXPECT_TRUE(m_Probe->flag);
    Step();
    EXPECT_FALSE(m_Probe->flag);
    EXPECT_FALSE(m_Director->IsPlaying());

    // The value is changed by hand after the end, so a director that kept writing would be caught
    // turning it back.
    m_Probe->flag = true;
    Step();
    EXPECT_TRUE(m_Probe->flag) << "a finished timeline writes nothing";
    m_Director->Play();
    RunFor(0.1f);
    // Each run gives a, b and then the stop mark, and the second run must be as complete as the
    // first.
    EXPECT_EQ(m_Probe->notes, "ab!ab!");
}

TEST_F(TimelineTest, ManualTimeRaisesCuesOnlyWhilePlayingAndStopsAtTheEnd) {
    Load(R"(length: 2, event: {0.5: [Note, a]}, "Arm:particles": {1.5: 7})");
    m_Director->SetUpdateMode(DirectorUpdateMode::Manual);
    // Jumping over the cue at 0.5 while not playing must raise nothing, which the empty notes
    // confirm further down.
    Show(2.0f);
    m_Director->Stop();
    m_Director->Play();
    RunFor(1.0f);
    // In manual mode a second of frames does not move the time.
    EXPECT_EQ(m_Director->Time(), 0.0f);
    EXPECT_EQ(m_Probe->notes, "");

    // Particles left from before are removed, so the 7 counted later come from the key at 1.5.
    m_Arm->GetComponent<ParticleSystem>()->Clear();
    Show(1.0f);
    // Show(2.5) goes beyond the length of 2: the key at 1.5 is still applied on the way, and the
    // director stops.
    Show(2.5f);
    EXPECT_EQ(m_Probe->notes, "a");
    EXPECT_EQ(m_Arm->GetComponent<ParticleSystem>()->ParticleCount(), 7);
    EXPECT_FALSE(m_Director->IsPlaying());
}

TEST_F(TimelineTest, StartsFromATimeSetWhileIdleOrElseTheInitialTime) {
    Load("length: 1, event: {0.1: [Note, a]}");
    m_Director->SetInitialTime(0.25f);
    m_Director->SetTime(0.5f);
    m_Director->Stop();
    m_Director->Play();
    // The time set while idle wins over the initial time of 0.25, even with a Stop in between.
    EXPECT_EQ(m_Director->Time(), 0.5f);

    m_Director->Play(m_Director->Timeline(), DirectorWrapMode::Loop);
    EXPECT_EQ(m_Director->Time(), 0.25f);
    m_Director->SetUpdateMode(DirectorUpdateMode::Unscaled);
    Time::SetScale(0.0f);
    RunFor(2.5f);
    // Unscaled time runs on at a scale of zero. From 0.25 it covers 2.5 seconds, up to 2.75, and
    // meets the cue at 1.1 and 2.1. The first pass starts after 0.1 and misses it, so there are
    // two notes.
    EXPECT_EQ(m_Probe->notes, "aa");
}

TEST_F(TimelineTest, ANamedTrackCanBeBoundElsewhereOrSilenced) {
    Load("tracks: {Slide: {target: ~, at: 1, position.x: {0: 10, 1: 20}}}");
    const TimelineTrack& track = *m_Director->Timeline()->FindTrack("Slide");
    Show(0.0f);
    m_Director->Bind(track, m_Leg);
    Show(1.5f);
    m_Director->Bind(track, nullptr);
    Show(2.0f);
    // The track starts at 1, so at 1.5 it is halfway from 10 to 20. Had the null binding not
    // silenced it, the leg would have gone on to 20 at time 2, or the director's own object would
    // have moved.
    EXPECT_EQ(m_Leg->LocalPosition().x, 15.0f);
    EXPECT_EQ(m_Director->GetTransform()->LocalPosition().x, 0.0f);

    m_Director->Bind(track, m_Arm);
    // Nothing is expected afterwards: evaluating a track whose target has been destroyed must
    // simply go through.
    DestroyImmediate(m_Arm->GetGameObject());
    Show(1.0f);
}

TEST_F(TimelineTest, FaultsAreNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"scale: {0: [1, Wobbly]}", "is not an ease"},
        {"scale: {1: 0, 0.5: 1}", "key times must rise"},
        {"'Nose:scale': 1", "has no \"Nose\""},
        {"alhpa: 1", "has a field \"alhpa\""},
        {"flag: [1, 2]", "do not fit"},
        {"event: {0: Missing}", "has a method"},
        {"sound: {0: Audio/Nothing}", "there is no sound"},
    };
    for (const auto& [timeline, message] : cases) {
        // The message is announced before loading, so it is caught whether loading or OnValidate
        // reports it.
        ExpectError(message);
        Load(timeline);
        m_Director->OnValidate();
    }
}

}  // namespace
