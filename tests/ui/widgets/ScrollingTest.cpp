#include "core/touch/TouchManager.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Camera.h"
#include "presentation/cameras/CameraManager.h"
#include "support/EngineTest.h"
#include "ui/widgets/scrolling/ItemManager.h"
#include "ui/widgets/scrolling/ScrollItemController.h"

using namespace Engine;

namespace {

class TapRecorder final : public ItemManager {
public:
    std::string taps;

private:
    void OnItemTouchTap(Ref<ItemContainer> container) override { taps += container->m_ItemId; }
};
ENGINE_CLASS(TapRecorder, ItemManager);

/// Nine entries, "a" to "i", 150 long and 50 apart, in five containers on a strip of 600. Both axes behave alike.
class Scrolling : public EngineTest, public testing::WithParamInterface<bool> {
protected:
    void MakeList(const std::string& settings) {
        TouchManager::Instance()->AddCamera(CameraManager::Instance()->GUICamera());
        std::string yaml = fmt::format(R"(
layer: UI
TapRecorder: {{m_SubjectsList: [".:ScrollItemController"]}}
ScrollItemController: {{m_InitialScrollData: ./Data, m_BeginClippingPoint: ./Begin, m_EndClippingPoint: ./End,
                       m_NbItemContainer: 5, m_IsVertical: {}, {}}}
children:
  Begin: {{position: {}}}
  End: {{position: {}}}
  Touch: {{position: [0, 0, -5], BoxCollider: {{size: [700, 700, 1]}}, ScrollTouchController: {{m_ScrollItemController: ..}}}}
  Data:
    ScrollData: {{}}
    children:)",
                                       GetParam(), settings, GetParam() ? "[0, 300]" : "[-300, 0]",
                                       GetParam() ? "[0, -300]" : "[300, 0]");
        for (char id = 'a'; id <= 'i'; ++id) {
            yaml += fmt::format(R"(
      {0}:
        ScrollDataItem: {{m_ItemId: {0}, m_ToBeDisplayed: ./Card}}
        children: {{Card: {{BoxCollider: {{size: 150, enabled: false}}}}}})",
                                id);
        }
        list = Make<ScrollItemController>(yaml);
        Step();
    }

    Vector2 Pixel(float forward) const {
        const ScrollAxis axis = list->Axis();
        return CameraManager::Instance()->GUICamera()->WorldToScreenPoint(axis.With({}, axis.Sign() * forward));
    }

    void Drag(float from, float to, float seconds, float rest = 0.0f) {
        InputFeed::Current().FingerDown(0, Pixel(from));
        Step();
        const int frames = static_cast<int>(seconds / Clock().FrameSeconds());
        for (int i = 1; i <= frames; ++i) {
            InputFeed::Current().FingerMove(0, Pixel(Mathf::Lerp(from, to, static_cast<float>(i) / frames)));
            Step();
        }
        RunFor(rest);
        InputFeed::Current().FingerUp(0, Pixel(to));
        RunFor(3);
    }

    float PlaceOf(const char* id) const {
        return list->Axis().Forward(
            list->GetScrollData()->GetScrollDataItemItemByItemId(id)->m_ToBeDisplayed->GetTransform()->Position());
    }
    std::string Selected() const { return list->GetSelectedComponent()->ItemId(); }

    Ref<ScrollItemController> list;
};

TEST_P(Scrolling, FollowsTheFingerRecyclesAndStopsAtItsEnds) {
    MakeList("m_SnapItems: false");
    Drag(-175, -175, 0.1f);
    EXPECT_EQ(list->GetComponent<TapRecorder>()->taps, "a");
    Drag(-100, 100, 0.3f);
    EXPECT_NEAR(PlaceOf("a"), -175, 0.1);
    Drag(100, -20, 0.3f);
    EXPECT_NEAR(PlaceOf("b"), -95, 0.1);
    for (int i = 0; i < 4; ++i) Drag(250, -250, 0.3f);
    EXPECT_NEAR(PlaceOf("i"), 175, 0.1);
    EXPECT_EQ(list->GetComponent<TapRecorder>()->taps, "a");
}

TEST_P(Scrolling, ALoopCoastsAndSnapsAlikeAtAnyFrameRate) {
    MakeList(
        "m_ScrollBehaviourType: MOMENTUM, m_IsLoopable: true, m_SnapItems: true, m_SnapSpeed: 900, m_FirstItemAtBegin: "
        "false");
    for (const double rate : {30.0, 60.0, 144.0}) {
        Clock().SetFrameSeconds(1 / rate);
        list->SnapToItem("a");
        Drag(-240, 240, 0.5f);
        EXPECT_EQ(Selected(), "g") << rate;
        EXPECT_NEAR(PlaceOf("g"), 0, 0.1);
    }
    list->ScrollTo(2000, "b", true, false);
    RunFor(0.45f);
    EXPECT_NEAR(PlaceOf("b"), 0, 0.1);
    list->Scroll360Momentum();
    RunFor(2);
    EXPECT_EQ(Selected(), "b");
}

TEST_P(Scrolling, OneSlideGoesOneEntryAndNeverAroundAnEnd) {
    MakeList(
        "m_ScrollBehaviourType: ONESLIDE, m_SnapItems: true, m_FirstItemAtBegin: false, m_AreLimitItemsCentered: true");
    Drag(0, 95, 0.5f, 0.5f);
    EXPECT_EQ(Selected(), "a");
    Drag(0, -95, 0.5f, 0.5f);
    EXPECT_NEAR(PlaceOf("b"), 0, 0.1);
    Drag(0, -40, 0.5f, 0.5f);
    EXPECT_NEAR(PlaceOf("b"), 0, 0.1);
}

INSTANTIATE_TEST_SUITE_P(Axes, Scrolling, testing::Bool());

}  // namespace
