/*
 * Checks the two displays of the score: the multiplier bar and the popup that shows points won.
 * The bar hands its state to the fill sprite through its colour, with the fill in red and the
 * sprite's left and right edges in green and blue, so the tests read colours instead of pixels.
 * Frames are run by hand, and a time scale of zero must hold an animated fill where it is. A popup
 * scales with its points and calls back when its timeline is over.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "game/run/score/MultiplierBar.h"
#include "game/run/score/ScoreVisual.h"
#include "presentation/sprites/TavixSprite.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class ScoreDisplayTest : public EngineTest, public Tracked {
protected:
    /// A bar of one fill sprite, set up as the run's loop wakes it.
    Ref<MultiplierBar> MakeBar() {
        const auto bar = Make<MultiplierBar>(R"(
MultiplierBar: {m_BarSprites: [./Fill], m_MultiplierUpParticles: ./Burst, m_GlowSprite: ./Glow}
children:
  Fill: {TavixSprite: {m_AtlasData: Interface, m_CurrentSprite: MultiplierBarFull2}}
  Glow: {TavixSprite: {m_AtlasData: Interface, m_CurrentSprite: SoftGlow}}
  Burst: {ParticleSystem: {playOnAwake: false}})");
        bar->OnAwake();
        m_Fill = bar->GetGameObject()->Find("Fill")->GetComponent<TavixSprite>();
        return bar;
    }

    float Fill() const { return m_Fill->GetColor().r; }

    // Empty until MakeBar has run, so Fill() may be called only after it.
    Ref<TavixSprite> m_Fill;
};

TEST_F(ScoreDisplayTest, TheBarFillsOverItsTimeFromWhereItStandsAndHoldsWhileTimeStands) {
    const Ref<MultiplierBar> bar = MakeBar();
    const Bounds edges = m_Fill->GetMeshRenderer()->GetBounds();
    EXPECT_FLOAT_EQ(m_Fill->GetColor().g, m_Fill->GetTransform()->Position().x - edges.extents.x);
    EXPECT_FLOAT_EQ(m_Fill->GetColor().b, m_Fill->GetTransform()->Position().x + edges.extents.x);
    // The edges are those read when the bar woke.
    const Color woken = m_Fill->GetColor();
    // Moves the sprite after waking, so edges that were read afresh on a later frame would show up
    // as a change in green and blue.
    m_Fill->GetTransform()->Translate({5.0f, 0.0f, 0.0f});

    bar->SetFill(0.5f, false);
    RunFor(0.1f);
    // Halfway to 0.5 after 0.1 s. The stop below must not use up any of the time that is left.
    EXPECT_NEAR(Fill(), 0.25f, 0.01f);
    EXPECT_EQ(m_Fill->GetColor().g, woken.g);
    EXPECT_EQ(m_Fill->GetColor().b, woken.b);
    Time::SetScale(0.0f);
    RunFor(0.5f);
    EXPECT_NEAR(Fill(), 0.25f, 0.01f);
    Time::SetScale(1.0f);
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(Fill(), 0.5f);

    // An immediate fill shows at once, but the next animated one starts from where the last one left the bar.
    bar->SetFill(1.0f, true);
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
    bar->SetFill(0.0f, false);
    Step();
    // A fill that started from the shown 1.0 would still be above 0.5 after one frame.
    EXPECT_LT(Fill(), 0.5f);
    RunFor(0.05f);
    const float reached = Fill();
    bar->SetFill(1.0f, false);
    Step();
    EXPECT_GT(Fill(), reached);
    // A fill that is interrupted goes on from the value it had reached, without a jump towards the
    // new target.
    EXPECT_LT(Fill(), reached + 0.2f);
}

TEST_F(ScoreDisplayTest, APopupGrowsWithItsPointsAndIsHandedBackOnceItsTimelineEnds) {
    const auto popup = Make<ScoreVisual>(R"(
scale: 2
ScoreVisual: {m_Text: ./Text, m_Playable: .}
TimelineDirector: {timeline: {"Text:position.y": {0: 0, 0.5: 1}}}
children:
  Text: {TextMesh: {text: "0"}})");
    for (const auto& [score, scale] : {std::pair{500, 1.3f}, {2500, 1.6f}, {0, 1.0f}, {-20, 1.0f}}) {
        popup->Show(score, {3.0f, 4.0f, 9.0f}, {});
        // The factor applies to the authored scale of 2 at each showing: 2.6, then 3.2. Built on
        // the previous showing, the second would be 2.6 * 1.6 = 4.16. Zero and negative points
        // keep the plain scale.
        EXPECT_FLOAT_EQ(popup->GetTransform()->LocalScale().x, 2.0f * scale) << score;
    }
    EXPECT_FLOAT_EQ(popup->GetTransform()->Position().x, 3.0f);
    // The depth of 9 that was passed in is dropped, while x is kept.
    EXPECT_FLOAT_EQ(popup->GetTransform()->Position().z, 0.0f);

    int handedBack = 0;
    popup->Show(100, {0.0f, 0.0f, 0.0f}, {this, [&](Ref<ScoreVisual>) { ++handedBack; }});
    RunFor(0.4f);
    EXPECT_EQ(handedBack, 0);  // past the longest delay, the timeline still plays
    // 0.9 s in total, past the timeline's last key at 0.5 s.
    RunFor(0.5f);
    EXPECT_EQ(handedBack, 1);
    popup->OnHidden();
    RunFor(0.5f);
    EXPECT_EQ(handedBack, 1);
}

}  // namespace
