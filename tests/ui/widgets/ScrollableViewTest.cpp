/*
 * Drives a scrollable window and a texture scroller through whole simulated frames and checks
 * where their content ends up. A fixture builds a window over a taller column, registers a
 * recorder on the view, and steps one frame before a test body runs. Tests then feed finger events
 * in screen pixels or call the view directly, and read the edges back in world units. Input takes
 * effect through the frame stepped after it, so the order is event, step, check. The wide row, the
 * window beyond the screen and the sliding textures are built by their own tests.
 */
#include "core/observer/Observer.h"
#include "core/touch/TouchManager.h"
#include "engine/input/InputFeed.h"
#include "engine/physics/touch/BoxCollider.h"
#include "engine/physics/touch/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "presentation/cameras/CameraManager.h"
#include "support/EngineTest.h"
#include "ui/widgets/buttons/UIButton.h"
#include "ui/widgets/scrolling/ScrollController.h"
#include "ui/widgets/scrolling/ScrollableView.h"

using namespace Engine;

namespace {

class PhaseRecorder final : public Observer {
public:
    std::vector<TouchPhase> phases;

    void OnNotify(Ref<ISubject> subject, const Value& args) override {
        // A notification can carry other kinds of value; TryAs gives null for those and they are
        // passed over, so the list holds touch phases alone, in the order they arrived.
        if (const auto* phase = args.TryAs<TouchPhase>()) phases.push_back(*phase);
    }
};
ENGINE_CLASS(PhaseRecorder, Observer);

/// A window 400 high at the middle of the screen onto a column 1000 high, with a button and a label in it.
class ScrollableViews : public EngineTest {
protected:
    // A derived fixture passes `configure` to set up another platform, such as a larger screen.
    // The recorder is registered before the first step and before any finger goes down, so a
    // drag's Began cannot be missed. The closing step lets the view lay out its column before a
    // test reads it.
    explicit ScrollableViews(std::function<void(Platform&)> configure = nullptr) : EngineTest(std::move(configure)) {
        TouchManager::Instance()->AddCamera(CameraManager::Instance()->GUICamera());
        m_Root = Make(R"(
layer: UI
BoxCollider: {size: [500, 400, 1]}
ScrollableView: {m_ScrollingObject: ./Column, m_ButtonsToCancelOnMove: [./Column/Button]}
PhaseRecorder: {}
children:
  Column:
    BoxCollider: {size: [480, 1000, 1]}
    children:
      Picture: {position: [0, 300, 0], TavixSprite: {m_AtlasData: Interface, m_CurrentSprite: Icon_Gem}}
      Label: {position: [0, -300, 0], TextMesh: {text: Hello}}
      Button: {layer: UI, position: [0, 0, -1], BoxCollider: {size: [200, 100, 1]}, UIButton: {}}
)");
        m_View = m_Root->GetComponent<ScrollableView>();
        m_Column = m_Root->GetTransform()->Find("Column");
        const Ref<PhaseRecorder> recorder = m_Root->GetComponent<PhaseRecorder>();
        m_View->RegisterObserver(recorder);
        m_Recorder = recorder;
        Step();
    }

    Vector2 Pixel(float y) const { return CameraManager::Instance()->GUICamera()->WorldToScreenPoint({0.0f, y, 0.0f}); }

    /// A finger put down at `from` in the world that travels `by` screen pixels upward in `seconds`, then is lifted.
    void Drag(float from, float by, float seconds) {
        const Vector2 start = Pixel(from);
        InputFeed::Current().FingerDown(0, start);
        Step();
        // At least one move is sent, even when `seconds` is shorter than a frame and the division
        // truncates to 0. At 60 frames a second, 0.5 s gives about 30 moves.
        const int frames = std::max(1, static_cast<int>(seconds / Clock().FrameSeconds()));
        for (int i = 1; i <= frames; ++i) {
            // The last pass has i equal to frames and so reaches the full `by`. The finger is then
            // lifted at that same point, and the release adds no travel of its own.
            InputFeed::Current().FingerMove(0, start + Vector2(0.0f, by * static_cast<float>(i) / frames));
            Step();
        }
        InputFeed::Current().FingerUp(0, start + Vector2(0.0f, by));
        Step();
    }

    float Top() const { return m_View->GetScrollingObjectTopOrLeft(); }

    Ref<GameObject> m_Root;
    Ref<ScrollableView> m_View;
    Ref<Transform> m_Column;
    Ref<PhaseRecorder> m_Recorder;
};

TEST_F(ScrollableViews, StartsAtTheTopAndCutsItsContentAtTheWindow) {
    // The window is 400 high around 0, so its edges are 200 and -200. With its top at 200, the
    // 1000 high column reaches down to -800.
    EXPECT_FLOAT_EQ(Top(), 200.0f);
    EXPECT_FLOAT_EQ(m_View->GetScrollViewBottomOrRight(), -200.0f);
    for (const char* path : {"Picture", "Label"}) {
        // The clip edges are read from each renderer's own material, in the x component of the two
        // vectors, and must match the window's edges for the sprite and the text alike.
        const Ref<Material> material = m_Column->Find(path)->GetGameObject()->GetComponent<Renderer>()->GetMaterial();
        EXPECT_FLOAT_EQ(material->GetVector("_PositionTop").x, 200.0f) << path;
        EXPECT_FLOAT_EQ(material->GetVector("_PositionBottom").x, -200.0f) << path;
    }
    EXPECT_EQ(m_Column->Find("Label")->GetGameObject()->GetComponent<Renderer>()->GetMaterial()->GetShader(),
              Shader::Find("Tavix Studios/Clipped Height 3D Text Shader"));
}

TEST_F(ScrollableViews, ASmallMoveNeitherDragsNorCancelsAButton) {
    const Ref<UIButton> button = m_Column->Find("Button")->GetGameObject()->GetComponent<UIButton>();
    int cancelled = 0;
    button->ButtonCancelResponse.Add(m_Root, [&] { ++cancelled; });
    // One pixel is one world unit on this screen, so the finger travels 8 units, too few to start
    // a drag. The count of cancels is kept across both drags, so its zero must be checked before
    // the longer one.
    Drag(0.0f, 8.0f, 0.1f);
    EXPECT_FLOAT_EQ(Top(), 200.0f);
    EXPECT_EQ(cancelled, 0);

    Drag(0.0f, 150.0f, 0.5f);
    EXPECT_GE(cancelled, 1);
    // The full 150 units would bring the top to 350; the bound of 300 leaves room for the part of
    // the travel spent on starting the drag.
    EXPECT_GT(Top(), 300.0f);
}

TEST_F(ScrollableViews, AFlickCarriesOnAtMostThreeHundredAndStopsWithinThreeQuartersOfASecond) {
    Drag(-150.0f, 300.0f, 0.2f);  // 1500 units a second
    EXPECT_TRUE(m_View->IsAutoMoving());
    // Kept at 300, less the frame of slowing down that followed the release.
    EXPECT_NEAR(std::abs(m_View->DragSpeed()), ScrollableView::kMaxSpeed - 400.0f / 60.0f, 0.01f);
    // Read one frame after the release, when the speed is already about 293.3. The way left is
    // then about 293.3 * 293.3 / 800 = 107.6 units, which the tolerance of 8 around 112.5 takes
    // in.
    const float released = Top();
    RunFor(0.8f);
    EXPECT_FALSE(m_View->IsAutoMoving());
    // 300 / 400 s at a falling speed covers 300 * 0.75 / 2 units.
    EXPECT_NEAR(Top() - released, 112.5f, 8.0f);
}

TEST_F(ScrollableViews, NeverLeavesTheWindowAndTellsEveryMove) {
    Drag(0.0f, -200.0f, 0.5f);  // past its top: snapped back on the same move
    EXPECT_FLOAT_EQ(Top(), 200.0f);
    // An assertion rather than an expectation, because front() on an empty vector is undefined.
    ASSERT_FALSE(m_Recorder->phases.empty());
    EXPECT_EQ(m_Recorder->phases.front(), TouchPhase::Began);
    EXPECT_NE(std::ranges::find(m_Recorder->phases, TouchPhase::Ended), m_Recorder->phases.end());
    EXPECT_NE(std::ranges::find(m_Recorder->phases, TouchPhase::Moved), m_Recorder->phases.end());

    // The column can travel only 1000 - 400 = 600 units, so a move of 5000 must end with its
    // bottom on the window's bottom edge.
    m_View->MoveWithDelta(5000.0f);
    EXPECT_FLOAT_EQ(m_View->GetScrollingObjectBottomOrRight(), -200.0f);
}

TEST_F(ScrollableViews, GrownContentIsMeasuredAgainOnTheNextFrame) {
    m_View->MoveWithDelta(600.0f);
    EXPECT_FLOAT_EQ(m_View->GetScrollingObjectBottomOrRight(), -200.0f);
    // After the full travel of 600 the column covers -200 to 800, centred on 300. Cut to 600 high
    // it would cover 0 to 600 and leave a gap of 200 below; the next frame lowers it to cover -200
    // to 400.
    m_Column->GetGameObject()->GetComponent<BoxCollider>()->SetSize({480, 600, 1});
    Step();
    // Shorter now, it is held at the bottom edge again rather than left above it.
    EXPECT_FLOAT_EQ(m_View->GetScrollingObjectBottomOrRight(), -200.0f);
    EXPECT_FLOAT_EQ(Top(), 400.0f);
}

TEST_F(ScrollableViews, AWindowBeyondTheScreenShrinksToWhatIsSeen) {
    const float top = CameraManager::Instance()->GUICamera()->OrthographicSize();
    const Ref<GameObject> tall = Make(fmt::format(R"(
layer: UI
position: [0, {}, 0]
BoxCollider: {{size: [500, 400, 1]}}
ScrollableView: {{m_ScrollingObject: ./Column, m_IsClipBoxToScreen: true}}
children:
  Column: {{BoxCollider: {{size: [480, 1000, 1]}}}}
)",
                                                  top - 180.0f));
    // The window's centre is 180 below the screen's top and its half height is 200, so 20 units
    // stick out. Cutting them leaves a height of 380 and moves the collider's centre down by 10,
    // while the bottom edge stays at top - 380.
    Step();
    const Ref<BoxCollider> window = tall->GetComponent<BoxCollider>();
    EXPECT_NEAR(window->Size().y, 380.0f, 1e-3f);
    EXPECT_NEAR(window->Center().y, -10.0f, 1e-3f);
    EXPECT_NEAR(tall->GetComponent<ScrollableView>()->GetScrollViewBottomOrRight(), top - 380.0f, 1e-3f);
}

// Content whose collider sits off its object's centre still lines up with the window by what it covers.
TEST_F(ScrollableViews, AWideRowWithAnOffCentreColliderMeetsTheWindowsEdgesByItsBounds) {
    const Ref<GameObject> wide = Make(R"(
layer: UI
BoxCollider: {size: [400, 300, 1]}
ScrollableView: {m_ScrollingObject: ./Row, m_IsVertical: false}
children:
  Row: {BoxCollider: {size: [1000, 280, 1], center: [120, 0, 0]}}
)");
    Step();
    const Ref<ScrollableView> view = wide->GetComponent<ScrollableView>();
    const Ref<Collider> row = wide->GetTransform()->Find("Row")->GetGameObject()->GetComponent<Collider>();
    // With its collider centred 120 to the right, the row must stand at x = 180 for its left side
    // to be at 180 + 120 - 500 = -200. The collider's bounds are checked beside the view's own
    // figure, so the two must agree.
    EXPECT_NEAR(row->GetBounds().Min().x, -200.0f, 1e-3f);
    EXPECT_NEAR(view->GetScrollingObjectTopOrLeft(), -200.0f, 1e-3f);
    view->MoveWithDelta(-5000.0f);
    EXPECT_NEAR(row->GetBounds().Max().x, 200.0f, 1e-3f);
    EXPECT_NEAR(view->GetScrollingObjectBottomOrRight(), 200.0f, 1e-3f);
}

// A screen of the 4x class has twice the pixels per world unit of the 540 x 960 one.
class ScrollableViewsOn4x : public ScrollableViews {
protected:
    ScrollableViewsOn4x() : ScrollableViews(ScreenOf(1080, 1920)) {}
};

TEST_F(ScrollableViewsOn4x, TheContentMovesHalfAsFarAsTheFingerInPixels) {
    ASSERT_TRUE(ScrollableView::IsRunning4xResolution());
    Drag(0.0f, 20.0f, 0.1f);  // 10 units: not yet a drag
    EXPECT_FLOAT_EQ(Top(), 200.0f);
    Drag(0.0f, 240.0f, 1.0f);  // 120 units, the first 10 or so of which start the drag
    // Had pixels counted as units, the top would have gone far beyond 320; halved, the whole 240
    // pixels could bring it to 200 + 120 = 320 at most, and the start of the drag takes its share.
    EXPECT_GT(Top(), 300.0f);
    EXPECT_LT(Top(), 320.0f);
}

using ScrollControllers = EngineTest;

TEST_F(ScrollControllers, SlideTheirActiveItemsTexturesByTheirOwnShareOfTheSpeed) {
    const Ref<GameObject> root = Make(R"(
ScrollController: {m_ScrollSpeed: [100, 50], m_ScrollingItems: [./Slow, ./Off]}
children:
  Slow:
    MeshRenderer: {mesh: {quad: [10, 10]}, material: {mainTexture: Textures/Weather/Clouds}}
    ScrollingTexture: {m_Dimensions: [800, 1000], m_UseSharedMaterial: false, ScrollSpeedModifier: [0.5, 2]}
  Off:
    active: false
    MeshRenderer: {mesh: {quad: [10, 10]}, material: {mainTexture: Textures/Weather/Clouds}}
    ScrollingTexture: {m_Dimensions: [800, 1000], m_UseSharedMaterial: false}
)");
    // Each axis of the controller's speed is multiplied by the item's modifier: 100 * 0.5 = 50
    // across and 50 * 2 = 100 up.
    RunFor(2.0f);
    const auto offset = [&](const char* path) {
        return root->GetTransform()
            ->Find(path)
            ->GetGameObject()
            ->GetComponent<Renderer>()
            ->GetMaterial()
            ->MainTextureOffset();
    };
    // 2 s at (50, 100) units a second over (800, 1000) units: never wrapped.
    EXPECT_NEAR(offset("Slow").x, 100.0f / 800.0f, 1e-3f);
    EXPECT_NEAR(offset("Slow").y, 200.0f / 1000.0f, 1e-3f);
    // Listed in the controller like the other item, but its object is inactive, so its texture
    // must not have moved.
    EXPECT_EQ(offset("Off"), Vector2(0.0f));
    EXPECT_EQ(root->GetTransform()->Find("Slow")->GetGameObject()->GetComponent<ScrollingTexture>()->Dimensions(),
              Vector2(800.0f, 1000.0f));
}

}  // namespace
