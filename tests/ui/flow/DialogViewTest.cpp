/*
 * Checks the older dialogs and the effects that go with them by making each from a scrap of scene
 * text, without a flow around it. The dialog view sorts its parameters into labels as it loads,
 * and the animated one opens after its intro and answers where an action should redirect. The
 * shaking button and the menu frame are moved by frames or by given seconds, and their positions
 * are compared with worked-out ones.
 */
#include "ui/flow/dialogs/DialogView.h"

#include "engine/physics/colliders/EdgeCollider2D.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"
#include "ui/flow/dialogs/MenuFrame.h"
#include "ui/flow/toolkit/ShakeButtonEffect.h"
#include "ui/widgets/text/BoundedText.h"

using namespace Engine;

namespace {

class OlderDialogs : public EngineTest {
protected:
    // The path must lead to an object with a BoundedText; neither step is checked.
    std::string TextOf(const Ref<View>& view, const std::string& path) const {
        return view->GetTransform()->Find(path)->GetComponent<BoundedText>()->CurrentText();
    }
};

// Every label starts out as "authored", so an empty text in the cases below means that the view
// cleared it and did not just leave it alone.
constexpr const char* kDialog = R"(
DialogView: {m_Title: ./Title, m_Message: ./Message, m_SingleMessage: ./Single, m_YesButton: ./Yes}
children:
  Title: {extends: Prefabs/Interface/Label, with: {text: authored}}
  Message: {extends: Prefabs/Interface/Label, with: {text: authored}}
  Single: {extends: Prefabs/Interface/Paragraph, with: {text: authored}}
  Yes: {extends: Prefabs/Interface/Label, with: {text: authored}}
)";

TEST_F(OlderDialogs, AMessageWithoutATitleTakesTheSingleLine) {
    struct Case {
        Table parameters;
        std::array<const char*, 4> shown;  // title, message, single, yes
    };
    // An empty title counts as none, and a message that is a number, such as 12, does too. When
    // only one of the two texts is left, it goes to the single line, and both of the other labels
    // are emptied.
    const Case cases[] = {
        {{{"MESSAGE", "Leave?\\nNow"}, {"TITLE", ""}}, {"", "", "Leave?\nNow", ""}},
        {{{"TITLE", "Careful"}}, {"", "", "Careful", ""}},
        {{{"TITLE", "Careful"}, {"MESSAGE", "Leave?"}, {"YES_BUTTON", "Go"}}, {"Careful", "Leave?", "", "Go"}},
        {{{"MESSAGE", 12}, {"TITLE", "Careful"}}, {"", "", "Careful", ""}},
    };
    for (const Case& each : cases) {
        // A new view for each case, so no text is carried over from the case before.
        const Ref<DialogView> view = Make<DialogView>(kDialog);
        view->OnViewLoaded(each.parameters);
        const char* paths[] = {"Title", "Message", "Single", "Yes"};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(TextOf(view, paths[i]), each.shown[i]) << paths[i];
    }
}

TEST_F(OlderDialogs, AnAnimatedDialogOpensAfterItsIntroAndHandsOnItsRedirect) {
    const Ref<AnimatedDialogView> view = Make<AnimatedDialogView>(R"(
AnimatedDialogView: {m_Intro: ./Frame}
children:
  Frame: {TimelineDirector: {updateMode: Unscaled, timeline: {scale: {0: 0.5, 0.3: 1}}}}
)");
    // The parameters to hand on travel as a shared table inside the parameters themselves.
    const auto handedOn = std::make_shared<Table>(Table{{"REWARD", 5}});
    view->OnViewLoaded(
        {{"REDIRECT_TO_VIEW", "STORE"}, {"REDIRECT_ON_ACTION", "BUY"}, {"REDIRECT_TO_PARAMETERS", handedOn}});
    EXPECT_EQ(view->RedirectFor("BUY"), "STORE");
    EXPECT_EQ(view->RedirectFor("CLOSE"), "");

    // The intro lasts 0.3 seconds: after 0.2 the view is still opening, and after 0.4 it is open.
    view->OpenView({});
    RunFor(0.2f);
    EXPECT_EQ(view->State(), View::eStateId::OPENING);
    RunFor(0.2f);
    EXPECT_EQ(view->State(), View::eStateId::OPENED);

    // Only the redirected action hands the dialog's own parameters on.
    view->CloseView({{"REWARD", 1}});
    EXPECT_EQ(view->GetParameter("REWARD"), Value(1));

    const Ref<AnimatedDialogView> any = Make<AnimatedDialogView>("AnimatedDialogView: {}");
    // Without REDIRECT_ON_ACTION any action redirects, CLOSE included. Closing then puts the
    // handed-on REWARD of 5 over the caller's 1.
    any->OnViewLoaded({{"REDIRECT_TO_VIEW", "STORE"}, {"REDIRECT_TO_PARAMETERS", handedOn}});
    EXPECT_EQ(any->RedirectFor("CLOSE"), "STORE");
    any->CloseView({{"REWARD", 1}});
    EXPECT_EQ(any->GetParameter("REWARD"), Value(5));
}

TEST_F(OlderDialogs, AShakingButtonTremblesRoundItsRestAndComesBackToIt) {
    const Ref<ShakeButtonEffect> shake = Make<ShakeButtonEffect>(R"(
position: [3, 4]
ShakeButtonEffect: {m_InitialPosition: [3, 4, 0], m_HorizontalShakeDistance: 2, m_VerticalShakeDistance: 1}
)");
    // The effect starts switched off and has to be enabled before it can shake.
    EXPECT_FALSE(shake->IsEnabled());
    shake->SetEnabled(true);
    shake->Shake(true);
    float farthest = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        const Vector3 offset = shake->GetTransform()->LocalPosition() - Vector3(3, 4, 0);
        EXPECT_LE(std::abs(offset.x), 2.0f + 1e-4f);
        EXPECT_LE(std::abs(offset.y), 1.0f + 1e-4f);
        farthest = std::max(farthest, glm::length(offset));
    }
    // The bounds above would also hold for a button that never moved, so it must have strayed at
    // least half a unit once.
    EXPECT_GT(farthest, 0.5f);
    shake->Shake(false);
    Step(3);
    // Compared exactly: the rest position is put back as it was, with no remnant of the last
    // offset.
    EXPECT_EQ(shake->GetTransform()->LocalPosition(), Vector3(3, 4, 0));
}

TEST_F(OlderDialogs, AFrameDrawsItsStripsAndItsSparkGoesRoundTheSections) {
    // Announced before the frame is made, because the section with the speed 0 is reported while
    // it is being set up.
    ExpectError("has the speed 0");
    const Ref<MenuFrame> frame = Make<MenuFrame>(R"(
MenuFrame:
  m_MoveTarget: ./Spark
  m_Loop: true
  m_PathEdges: [{Collider: ./Top, Speed: 100}, {Collider: ./Right, Speed: 0}]
  m_Frames: [{MeshFilter: ./Line, Width: 4}]
children:
  Top: {EdgeCollider2D: {points: [[-50, 20], [50, 20]]}}
  Right: {EdgeCollider2D: {points: [[50, 20], [50, -20]]}}
  Line: {MeshRenderer: {material: Materials/Engine/Color}}
  Spark: {position: [0, 0, -1]}
)");
    EXPECT_FALSE(frame->GetTransform()->Find("Top")->GetComponent<EdgeCollider2D>()->IsEnabled());
    // A line between two points is at least one quad, that is two triangles with six vertices.
    EXPECT_GE(frame->GetTransform()->Find("Line")->GetComponent<MeshRenderer>()->GetMesh().Vertices().size(), 6u);

    const Ref<Transform> spark = frame->GetTransform()->Find("Spark");
    frame->StartMoving(0);
    // The spark jumps to the first point of the first section and keeps its own depth of -1.
    EXPECT_EQ(spark->Position(), Vector3(-50, 20, -1));
    // Half a second at 100 units a second is 50 of the edge's 100 units, so x goes from -50 to 0.
    frame->MoveTargetPosition(0.5f);
    EXPECT_NEAR(spark->Position().x, 0.0f, 1e-3f);
    frame->MoveTargetPosition(0.6f);  // into the second section, at 1 unit a second
    EXPECT_EQ(frame->CurrentSectionIndex(), 1);
    // The second edge is 40 units long and is crossed at 1 unit a second, so 40 more seconds reach
    // its end and the loop begins again.
    frame->MoveTargetPosition(40.0f);
    EXPECT_EQ(frame->CurrentSectionIndex(), 0) << "after the last section comes the first";
    frame->StopMoving();
    // An index of -1 stands for a spark that is not under way.
    EXPECT_EQ(frame->CurrentSectionIndex(), -1);
}

}  // namespace
