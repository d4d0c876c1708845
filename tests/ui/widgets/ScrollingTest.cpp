#include "core/touch/TouchManager.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "presentation/cameras/CameraManager.h"
#include "support/EngineTest.h"
#include "support/Sounds.h"
#include "ui/widgets/scrolling/ClampingScroller.h"
#include "ui/widgets/scrolling/ItemManager.h"
#include "ui/widgets/scrolling/ScrollItemController.h"
#include "ui/widgets/scrolling/ScrollTouchController.h"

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
    void MakeList(const std::string& settings, const std::string& touchSettings = "") {
        TouchManager::Instance()->AddCamera(CameraManager::Instance()->GUICamera());
        std::string yaml = fmt::format(R"(
layer: UI
TapRecorder: {{m_SubjectsList: [".:ScrollItemController"]}}
ScrollItemController: {{m_InitialScrollData: ./Data, m_BeginClippingPoint: ./Begin, m_EndClippingPoint: ./End,
                       m_NbItemContainer: 5, m_IsVertical: {}, {}}}
children:
  Begin: {{position: {}}}
  End: {{position: {}}}
  Touch: {{position: [0, 0, -5], BoxCollider: {{size: [700, 700, 1]}}, ScrollTouchController: {{m_ScrollItemController: .., {}}}}}
  Data:
    ScrollData: {{}}
    children:)",
                                       GetParam(), settings, GetParam() ? "[0, 300]" : "[-300, 0]",
                                       GetParam() ? "[0, -300]" : "[300, 0]", touchSettings);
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

TEST_P(Scrolling, FollowsTheFingerRecyclesAndStopsAtItsEndsAlikeAtAnyFrameRate) {
    MakeList("m_SnapItems: false");
    std::string taps;
    for (const double rate : {30.0, 60.0, 144.0}) {
        Clock().SetFrameSeconds(1 / rate);
        list->SnapToItem("a");
        Drag(-175, -175, 0.1f);
        EXPECT_EQ(list->GetComponent<TapRecorder>()->taps, taps += "a") << rate;
        Drag(-100, 100, 0.3f);
        EXPECT_NEAR(PlaceOf("a"), -175, 0.1) << rate;
        Drag(100, -20, 0.3f);
        EXPECT_NEAR(PlaceOf("b"), -95, 0.1) << rate;
        for (int i = 0; i < 4; ++i) Drag(250, -250, 0.3f);
        EXPECT_NEAR(PlaceOf("i"), 175, 0.1) << rate;
        EXPECT_EQ(list->GetComponent<TapRecorder>()->taps, taps) << rate;
    }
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

TEST_P(Scrolling, AFlickComesToRestAtOnePlaceAtAnyFrameRate) {
    MakeList("m_ScrollBehaviourType: MOMENTUM, m_SnapItems: false, m_FirstItemAtBegin: false, m_Decceleration: 200");
    std::vector<float> rests;
    for (const double rate : {30.0, 60.0, 144.0}) {
        Clock().SetFrameSeconds(1 / rate);
        list->SnapToItem("e");
        Drag(0, 100, 0.5f);
        rests.push_back(PlaceOf("e"));
    }
    EXPECT_GT(rests[0], 110);
    EXPECT_NEAR(rests[1], rests[0], 0.1);
    EXPECT_NEAR(rests[2], rests[0], 0.1);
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

    // With the clock stopped no time passes between the samples, so a move too short to count is as fast as a swipe.
    Time::SetScale(0);
    Drag(0, -40, 0.5f, 0.5f);
    Time::SetScale(1);
    RunFor(1);
    EXPECT_NEAR(PlaceOf("c"), 0, 0.1);
}

TEST_P(Scrolling, APoolThatGrowsBackStillRecycles) {
    MakeList("m_SnapItems: false");
    const Ref<ScrollData> full = list->GetScrollData();
    list->SetScrollData(Make<ScrollData>(R"(
ScrollData: {}
children:
  x: {ScrollDataItem: {m_ItemId: x, m_ToBeDisplayed: ./Card}, children: {Card: {BoxCollider: {size: 150, enabled: false}}}}
  y: {ScrollDataItem: {m_ItemId: y, m_ToBeDisplayed: ./Card}, children: {Card: {BoxCollider: {size: 150, enabled: false}}}})"));
    EXPECT_EQ(list->ContainerCount(), 2);
    list->SetScrollData(full);
    ASSERT_EQ(list->ContainerCount(), 5);
    ASSERT_EQ(list->ScrollItemReferenceIndex().size(), 5u);
    for (int i = 0; i < 4; ++i) Drag(250, -250, 0.3f);
    EXPECT_NEAR(PlaceOf("i"), 175, 0.1);
}

TEST_P(Scrolling, FindsItsContainersByPlaceAndTakesNewOnes) {
    MakeList("m_SnapItems: false, m_FirstItemAtBegin: false");
    list->SnapToItem("c");
    const Vector3 middle = list->CenterPoint()->Position();
    std::string before;
    for (const auto& container : list->GetItemContainersBefore(middle)) before += container->m_ItemId;
    EXPECT_EQ(before, "ab");
    EXPECT_EQ(list->GetItemContainersAfter(middle).size(), 2u);
    EXPECT_EQ(list->GetItemContainerBefore(middle, "")->m_ItemId, "b");
    EXPECT_EQ(list->GetItemContainerBefore(middle, "b")->m_ItemId, "a");

    const Ref<ItemContainer> replaced = list->ItemContainers()[1];
    const Ref<ItemContainer> fresh = Make<ItemContainer>("ItemContainer: {}");
    list->UpdateItemContainersList(fresh, replaced);
    EXPECT_EQ(list->ItemContainers()[1], fresh);

    list->SetLayerMask("Default");
    EXPECT_EQ(list->ItemContainers()[0]->GetGameObject()->Layer(), 0);
}

// The drag point runs ahead of a finger by the touch factor; a finger that slides off sideways moves the list once
// more, and then no longer.
TEST_P(Scrolling, TheDragPointFollowsTheFingerByItsFactorUntilItSlidesOffSideways) {
    MakeList("m_SnapItems: false", "m_TouchFactor: 2");
    const Ref<ScrollTouchController> touch =
        list->GetTransform()->Find("Touch")->GetGameObject()->GetComponent<ScrollTouchController>();
    const Vector3 rest = touch->GetTransform()->Position();
    const ScrollAxis axis = list->Axis();
    const auto screen = [&](float forward, float cross) {
        Vector3 point = axis.With({}, axis.Sign() * forward);
        point[axis.CrossIndex()] = cross;
        return CameraManager::Instance()->GUICamera()->WorldToScreenPoint(point);
    };
    InputFeed::Current().FingerDown(0, screen(0, 0));
    Step();
    InputFeed::Current().FingerMove(0, screen(-60, 0));
    Step();
    EXPECT_NEAR(axis.Forward(touch->DragPositionOffSet() - rest), -120, 0.1);
    EXPECT_EQ(touch->TouchSubState(), ScrollTouchController::TouchSubStates::TouchScroll);
    InputFeed::Current().FingerMove(0, screen(-750, 370));  // off the side, yet within the drag angle
    Step();
    EXPECT_EQ(touch->TouchSubState(), ScrollTouchController::TouchSubStates::TouchOutside);
    EXPECT_NEAR(PlaceOf("i"), 300 - 50 - 75, 0.1);  // that last move took it to its end
    InputFeed::Current().FingerMove(0, screen(-700, 370));
    Step();
    EXPECT_NEAR(PlaceOf("i"), 300 - 50 - 75, 0.1);
    InputFeed::Current().FingerUp(0, screen(-700, 370));
    RunFor(1);
    EXPECT_NEAR(PlaceOf("i"), 300 - 50 - 75, 0.1);
}

// Snapped near the end of a loop, the list starts at the begin point with that entry and wraps, whatever the axis.
TEST_P(Scrolling, ASnapNearTheEndOfALoopShowsTheEntriesFromThereOn) {
    MakeList("m_IsLoopable: true, m_SnapItems: false");
    list->SnapToItem("g");
    std::string shown;
    for (const auto& container : list->ItemContainers()) shown += container->m_ItemId;
    EXPECT_EQ(shown, "ghiab");
    EXPECT_NEAR(PlaceOf("g"), -300 + 50 + 75, 0.1);
}

// With the game's time stopped, a release comes no time after the move before it: the list neither coasts nor snaps,
// and stays where the finger left it once time runs again.
TEST_P(Scrolling, AReleaseInStoppedTimeLeavesAMomentumListWhereTheFingerLeftIt) {
    MakeList("m_ScrollBehaviourType: MOMENTUM, m_SnapItems: true, m_SnapSpeed: 900, m_FirstItemAtBegin: false");
    list->SnapToItem("e");
    Time::SetScale(0);
    Drag(0, 40, 0.3f);
    Time::SetScale(1);
    RunFor(2);
    EXPECT_FALSE(list->IsScrolling());
    EXPECT_NEAR(PlaceOf("e"), 40, 0.1);
}

// A finger that lifts on an entry taps it with the entry's sound; one whose touch is called off taps nothing and is
// silent.
TEST_P(Scrolling, OnlyATapSoundsItsEntrysTapSound) {
    MakeList("m_SnapItems: false");
    list->SnapToItem("a");
    std::string sounds;
    Audio::ClipStarted().Add(list, [&](Ref<AudioClip> clip) { sounds += clip->Name(); });
    for (const auto& container : list->ItemContainers()) container->m_SFXTap = SteadyClip(0.1f, 0.1f, "tap");
    Drag(-175, -175, 0.1f);
    EXPECT_EQ(sounds, "tap");
    InputFeed::Current().FingerDown(0, Pixel(-175));
    Step();
    InputFeed::Current().ReleaseAll();
    RunFor(1);
    EXPECT_EQ(sounds, "tap");
    EXPECT_EQ(list->GetComponent<TapRecorder>()->taps, "a");
}

// A relayout leaves the containers where it put them until something moves them.
TEST_P(Scrolling, AScrollAfterARelayoutStartsFromWhereTheListIs) {
    MakeList("m_SnapItems: true, m_FirstItemAtBegin: false");
    Drag(-240, 240, 0.5f);
    list->SnapToItem("c");
    EXPECT_NEAR(PlaceOf("c"), 0, 0.1);
    list->ScrollTo(600, "d", true, false);
    Step();
    EXPECT_LT(std::abs(PlaceOf("c")), 600 * Clock().FrameSeconds() + 0.1f);
    RunFor(1);
    EXPECT_NEAR(PlaceOf("d"), 0, 0.1);
}

// Clearing a list gives every entry its card back, hidden, also a card that no container showed and that something
// else took out and switched on.
TEST_P(Scrolling, ClearingTheListPutsEveryCardBackHiddenUnderItsEntry) {
    MakeList("m_SnapItems: false");
    const Ref<ScrollData> data = list->GetScrollData();
    const Ref<GameObject> loose = data->GetScrollDataItemItemByItemId("h")->m_ToBeDisplayed;
    loose->GetTransform()->SetParent(list->GetTransform(), Keep::World);
    loose->SetActive(true);
    list->ClearScrollController();
    for (const ScrollData::Item& entry : data->ComponentList()) {
        const Ref<Transform> parent = entry->m_ToBeDisplayed->GetTransform()->Parent();
        EXPECT_TRUE(parent == entry->GetTransform()) << entry->ItemId() << "'s card is under " << parent->Name();
        EXPECT_FALSE(entry->m_ToBeDisplayed->IsActiveSelf()) << entry->ItemId();
    }
    for (const auto& container : list->ItemContainers()) EXPECT_FALSE(container->Item());
}

// A scroll asked to pass the entry in view first: a loop turns once round to it; a list with no way round, which would
// otherwise run on to its end, stays on it.
TEST_P(Scrolling, AScrollThatMustFirstPassTheEntryInViewTurnsOnlyWhereTheListLoops) {
    for (const bool isLoopable : {true, false}) {
        MakeList(fmt::format("m_IsLoopable: {}, m_SnapItems: true, m_FirstItemAtBegin: false", isLoopable));
        list->SnapToItem("c");
        list->ScrollTo(1000, "c", false, true);
        std::string passed;
        for (int frame = 0; frame < 240; ++frame) {
            Step();
            if (passed.empty() || passed.back() != Selected().front()) passed += Selected();
        }
        EXPECT_EQ(passed.size(), isLoopable ? 10u : 1u) << passed;  // either way round
        EXPECT_EQ(passed.back(), 'c') << passed;
        EXPECT_NEAR(PlaceOf("c"), 0, 0.1) << isLoopable;
        DestroyImmediate(list->GetGameObject());
    }
}

// A drag whose last sample is too steep to move the list still moves the reference by its travel along the axis; the
// alignment at the release puts the selected entry on the centre all the same, and a later change of the list's snap
// speed reaches its behaviour.
TEST_P(Scrolling, AReleaseAfterASteepSampleAlignsTheSelectedEntryOnTheCentre) {
    MakeList("m_SnapItems: true, m_FirstItemAtBegin: false");
    const ScrollAxis axis = list->Axis();
    const auto screen = [&](float forward, float cross) {
        Vector3 point = axis.With({}, axis.Sign() * forward);
        point[axis.CrossIndex()] = cross;
        return CameraManager::Instance()->GUICamera()->WorldToScreenPoint(point);
    };
    for (const float snapSpeed : {0.0f, 800.0f}) {
        list->SetSnapSpeed(snapSpeed);
        list->SnapToItem("e");
        InputFeed::Current().FingerDown(0, screen(0, 0));
        Step();
        InputFeed::Current().FingerMove(0, screen(-40, 0));
        Step();
        InputFeed::Current().FingerMove(0, screen(-60, 200));
        Step();
        EXPECT_NEAR(PlaceOf("e"), -40, 0.1);
        InputFeed::Current().FingerUp(0, screen(-60, 200));
        Step();
        EXPECT_EQ(list->IsScrolling(), snapSpeed > 0) << snapSpeed;
        RunFor(1);
        EXPECT_EQ(Selected(), "e");
        EXPECT_NEAR(PlaceOf("e"), 0, 0.1) << snapSpeed;
    }
}

INSTANTIATE_TEST_SUITE_P(Axes, Scrolling, testing::Bool());

class ClampingList : public EngineTest {};

// A coasting clamping list moves at most half its smallest container and the gap in a frame; a container of no size
// (an entry hidden from the tray, with no gap) sets no limit, which would stop the list for good.
TEST_F(ClampingList, MovesNoFurtherInAFrameThanHalfItsSmallestContainerAndTheGap) {
    for (const auto& [hidden, padding, limit] : {std::tuple("true", 50, 70.0f), std::tuple("false", 0, 20.0f)}) {
        std::string yaml = fmt::format(R"(
layer: UI
ClampingScroller: {{m_InitialScrollData: ./Data, m_BeginClippingPoint: ./Begin, m_EndClippingPoint: ./End,
                   m_NbItemContainer: 6, m_IsVertical: true, m_FixedPadding: {}, m_SnapItems: false}}
children:
  Begin: {{position: [0, 200]}}
  End: {{position: [0, -200]}}
  Data:
    ScrollData: {{m_SortComponentList: false}}
    children:)",
                                       padding);
        for (int i = 0; i < 30; ++i) {
            yaml += fmt::format(R"(
      e{0:02}:
        ScrollDataItem: {{m_ItemId: e{0:02}, m_ToBeDisplayed: ./Card, m_ShowInTray: {1}}}
        children: {{Card: {{BoxCollider: {{size: 40, enabled: false}}}}}})",
                                i, i == 3 ? hidden : "true");
        }
        const auto list = Make<ClampingScroller>(yaml);
        Step();
        EXPECT_FLOAT_EQ(list->MaxDisplacementPerFrame(), limit) << padding;

        list->Scroll360Momentum();
        float fastest = 0.0f;
        for (int frame = 0; frame < 20; ++frame) {
            const auto middle = list->ItemContainers()[list->SelectedIndex()]->GetTransform();
            const float before = middle->Position().y;
            Step();
            fastest = std::max(fastest, std::abs(middle->Position().y - before));
        }
        EXPECT_NEAR(fastest, limit, 0.01f) << padding;
        DestroyImmediate(list->GetGameObject());
    }
}

class ScrollDataEdits : public EngineTest {};

TEST_F(ScrollDataEdits, AnEntryInsertedAgainMovesAndAnUnlistedNeighbourAppends) {
    const auto data = Make<ScrollData>(R"(
ScrollData: {}
children:
  b: {ScrollDataItem: {m_ItemId: b}}
  a: {ScrollDataItem: {m_ItemId: a}}
  c: {ScrollDataItem: {m_ItemId: c}})");
    const auto order = [&] {
        std::string ids;
        for (const ScrollData::Item& item : data->ComponentList()) ids += item->ItemId();
        return ids;
    };
    const auto entry = [&](std::string_view id) { return data->GetScrollDataItemItemByItemId(id); };
    const auto stranger = Make<ScrollDataItem>("ScrollDataItem: {m_ItemId: z}");
    EXPECT_EQ(order(), "abc");

    data->InsertBefore(entry("c"), entry("a"));
    EXPECT_EQ(order(), "cab");
    data->InsertBefore(stranger, Make<ScrollDataItem>("ScrollDataItem: {m_ItemId: y}"));
    EXPECT_EQ(order(), "cabz");
    data->InsertAfter(entry("a"), nullptr);
    EXPECT_EQ(order(), "acbz");
    data->InsertBefore(entry("b"), nullptr);
    EXPECT_EQ(order(), "aczb");
    data->InsertAfter(entry("a"), entry("z"));
    EXPECT_EQ(order(), "czab");

    // Entries order by their objects' names; none, or something that is not an entry, compares equal.
    EXPECT_LT(entry("a")->CompareTo(entry("b").Get()), 0);
    EXPECT_EQ(entry("a")->CompareTo(static_cast<const Engine::Object*>(nullptr)), 0);
    EXPECT_EQ(entry("a")->CompareTo(data.Get()), 0);
    EXPECT_TRUE(HasWarned("CompareTo: Object is not an ScrollDataItem"));
}

}  // namespace
