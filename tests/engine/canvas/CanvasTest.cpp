/*
 * Builds canvases from YAML, feeds them pointers, navigation and text, and checks the layout, the
 * events and the drawn result. CanvasTest holds the shared scene: MakeCanvas() puts a test's
 * widgets under one canvas and runs a frame, after which positions can be read and pointers sent
 * straight to its EventSystem. EventWitness writes the events it gets into a journal that the test
 * then takes. Later fixtures change the platform before the engine starts, to draw real pixels or
 * to try other window shapes.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasImage.h"
#include "engine/canvas/CanvasLabel.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Controls.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Layout.h"
#include "engine/device/Screen.h"
#include "engine/input/InputFeed.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

// One list for all witnesses, since they are created by the loader and cannot be handed one. It
// outlives a single test, so the fixture's constructor clears it.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

/// Writes down every pointer and navigation event that reaches it, with its object's name.
class EventWitness final : public Component,
                           public IPointerEnterHandler,
                           public IPointerExitHandler,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler,
                           public ISelectHandler,
                           public IDeselectHandler,
                           public ISubmitHandler {
public:
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
    void OnSelect() override { Note("select"); }
    void OnDeselect() override { Note("deselect"); }
    void OnSubmit() override { Note("submit"); }

private:
    // An entry reads like "Button enter": the object's name, then the event.
    void Note(const std::string& what) { Journal().push_back(Name() + " " + what); }
};
ENGINE_CLASS(EventWitness, Component);

/// An overlay canvas of the screen's own size in pixels, with an event system of its own.
constexpr const char* CANVAS = R"(
name: Root
EventSystem: {pixelDragThreshold: 10, usesInput: false}
children:
  Canvas:
    CanvasRect: {}
    Canvas: {renderMode: ScreenSpaceOverlay, referenceResolution: [540, 960]}
    children:
)";

class CanvasTest : public EngineTest {
protected:
    explicit CanvasTest(std::function<void(Platform&)> configure = nullptr) : EngineTest(std::move(configure)) {
        Journal().clear();
    }

    // The children's text is appended right below the open "children:" key, so it has to be
    // indented by six spaces. The frame run here gives every rectangle its size before a test
    // reads one.
    Ref<GameObject> MakeCanvas(const std::string& children) {
        root = Make(std::string(CANVAS) + children);
        system = root->GetComponent<EventSystem>();
        Step();
        return root;
    }
    // The overlay canvas is as large as the screen, so a rectangle's centre can be used directly
    // as a pointer position.
    Vector2 CentreOf(const std::string& path) const {
        return root->GetTransform()->Find("Canvas/" + path)->GetComponent<CanvasRect>()->WorldRect().Center();
    }
    template <class T>
    Ref<T> Get(const std::string& path) const {
        return root->GetTransform()->Find("Canvas/" + path)->GetComponent<T>();
    }
    // Leaves the journal empty, so the next expectation sees only what happened since.
    std::vector<std::string> TakeJournal() { return std::exchange(Journal(), {}); }

    Ref<GameObject> root;
    Ref<EventSystem> system;
};

using testing::ElementsAre;

TEST_F(CanvasTest, AnchorsPivotAndOffsetsPlaceTheRectangle) {
    MakeCanvas(R"(
      Panel:
        CanvasRect: {anchorMin: [0, 0], anchorMax: [1, 0.5], sizeDelta: [-40, -20], pivot: [0.5, 0]}
        children:
          Corner: {CanvasRect: {anchorMin: [1, 1], anchorMax: [1, 1], pivot: [1, 1], sizeDelta: [50, 30]}}
)");
    // The anchors span 540 by 480 of the 540 by 960 canvas, and sizeDelta takes 40 and 20 off. The
    // pivot decides where: centred in x, 20 goes from either side, while at the bottom in y it all
    // goes from the top. The corner hangs from the panel's upper right point, (520, 460).
    const Ref<CanvasRect> panel = Get<CanvasRect>("Panel");
    EXPECT_EQ(panel->Size(), Vector2(500, 460));
    EXPECT_EQ(panel->WorldRect().Min(), Vector2(20, 0));
    EXPECT_EQ(panel->OffsetMin(), Vector2(20, 0));
    EXPECT_EQ(panel->OffsetMax(), Vector2(-20, -20));
    EXPECT_EQ(Get<CanvasRect>("Panel/Corner")->WorldRect(), Rect::MinMax(470, 430, 520, 460));

    int resized = 0;
    panel->SizeChanged.Add(root.Get(), [&] { ++resized; });
    // Raising the top edge by 20 resizes the panel once and takes the corner along, from 460 to
    // 480. Setting a position it already has sends nothing.
    panel->SetOffsetMax({-20, 0});
    EXPECT_EQ(resized, 1);
    EXPECT_EQ(Get<CanvasRect>("Panel/Corner")->WorldRect().Max(), Vector2(520, 480));
    panel->SetAnchoredPosition(panel->AnchoredPosition());
    EXPECT_EQ(resized, 1);
}

TEST_F(CanvasTest, ATapSendsEnterDownUpClickExitInThatOrder) {
    MakeCanvas(R"(
      Button: {CanvasRect: {sizeDelta: [200, 100]}, CanvasImage: {}, EventWitness: {}}
)");
    system->PointerDown(0, CentreOf("Button"));
    system->PointerUp(0, CentreOf("Button"));
    // Letting go does not make the pointer leave the button. The exit comes only when the pointer
    // itself is removed.
    system->PointerRemoved(0);
    EXPECT_THAT(TakeJournal(), ElementsAre("Button enter", "Button down", "Button up", "Button click", "Button exit"));
}

TEST_F(CanvasTest, AReleaseAwayFromThePressClicksNothing) {
    MakeCanvas(R"(
      A: {CanvasRect: {anchoredPosition: [-150, 0], sizeDelta: [100, 100]}, CanvasImage: {}, EventWitness: {}}
      B: {CanvasRect: {anchoredPosition: [150, 0], sizeDelta: [100, 100]}, CanvasImage: {}, EventWitness: {}}
)");
    system->PointerDown(0, CentreOf("A"));
    // The release first moves the pointer 300 pixels, so it leaves A, enters B and passes the drag
    // threshold. Drag and release still go to A, which was pressed, and no click follows because
    // the pointer is over B by then.
    system->PointerUp(0, CentreOf("B"));
    EXPECT_THAT(TakeJournal(),
                ElementsAre("A enter", "A down", "A exit", "B enter", "A begin", "A drag", "A up", "A end"));
}

TEST_F(CanvasTest, DraggingStartsOnlyPastThePixelThreshold) {
    MakeCanvas(R"(
      Area: {CanvasRect: {sizeDelta: [400, 400]}, CanvasImage: {}, EventWitness: {}}
)");
    // The distance is measured from the press, not from the last move: 6 and 9 pixels are too
    // little, and (6, 8) is exactly 10, which is enough. The object pressed is also the one
    // dragged, so it keeps its press and still gets the click.
    const Vector2 start = CentreOf("Area");
    system->PointerDown(0, start);
    system->PointerMove(0, start + Vector2(6, 0));
    system->PointerMove(0, start + Vector2(9, 0));
    EXPECT_THAT(TakeJournal(), ElementsAre("Area enter", "Area down"));
    system->PointerMove(0, start + Vector2(6, 8));  // 10 pixels away
    system->PointerMove(0, start + Vector2(30, 8));
    system->PointerUp(0, start + Vector2(30, 8));
    EXPECT_THAT(TakeJournal(),
                ElementsAre("Area begin", "Area drag", "Area drag", "Area up", "Area click", "Area end"));
}

TEST_F(CanvasTest, ADragOfAScrollAreaTakesThePressFromTheButtonOnIt) {
    MakeCanvas(R"(
      View:
        CanvasRect: {sizeDelta: [300, 300]}
        CanvasImage: {}
        CanvasMask: {}
        ScrollArea: {content: ./Content, horizontal: false, movementType: Unrestricted, inertia: false}
        children:
          Content:
            CanvasRect: {sizeDelta: [300, 900]}
            children:
              Button: {CanvasRect: {sizeDelta: [200, 100]}, CanvasImage: {}, Button: {}}
)");
    // The button has no use for a drag, so the view around it takes it over. The button then loses
    // its press, unlike an object that handles its own drag.
    int clicks = 0;
    Get<Button>("View/Content/Button")->Click.Add(root.Get(), [&] { ++clicks; });
    const Vector2 start = CentreOf("View/Content/Button");
    system->PointerDown(0, start);
    EXPECT_EQ(Get<Button>("View/Content/Button")->CurrentState(), SelectionState::Pressed);
    system->PointerMove(0, start + Vector2(0, 40));
    ASSERT_TRUE(system->GetPointer(0)->dragging);
    ASSERT_EQ(system->GetPointer(0)->pointerDrag->Name(), "View");
    system->PointerUp(0, start + Vector2(0, 40));
    EXPECT_EQ(clicks, 0);
    // The content follows the pointer by the full 40 pixels. Unrestricted movement without inertia
    // keeps it from springing back or coasting on.
    EXPECT_EQ(Get<CanvasRect>("View/Content")->AnchoredPosition(), Vector2(0, 40));
    EXPECT_NE(Get<Button>("View/Content/Button")->CurrentState(), SelectionState::Pressed);
    // The button has moved with the content, so its centre is looked up again. This tap has no
    // drag in it and clicks.
    system->PointerDown(0, CentreOf("View/Content/Button"));
    system->PointerUp(0, CentreOf("View/Content/Button"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasTest, AGroupThatBlocksNoRaycastsLetsThePointerThrough) {
    MakeCanvas(R"(
      Under: {CanvasRect: {sizeDelta: [300, 300]}, CanvasImage: {}, EventWitness: {}}
      Over:
        CanvasRect: {sizeDelta: [300, 300]}
        CanvasGroup: {blocksRaycasts: false}
        CanvasImage: {}
        EventWitness: {}
      Label: {CanvasRect: {sizeDelta: [300, 300]}, CanvasLabel: {text: Hi, raycastTarget: false}, EventWitness: {}}
)");
    // The three lie exactly on top of each other, later siblings in front. The label is no target
    // and the group lets pointers through, so the press reaches the one at the back.
    system->PointerDown(0, CentreOf("Under"));
    EXPECT_THAT(TakeJournal(), ElementsAre("Under enter", "Under down"));
    Get<CanvasGroup>("Over")->SetBlocksRaycasts(true);
    // Hits are ordered from front to back, so with its group blocking again, Over comes first.
    EXPECT_EQ(system->RaycastAll(CentreOf("Under")).front()->GetGameObject()->Name(), "Over");
}

TEST_F(CanvasTest, ANonInteractableGroupKeepsButtonsFromClicking) {
    MakeCanvas(R"(
      Panel:
        CanvasRect: {sizeDelta: [300, 300]}
        CanvasGroup: {interactable: false}
        children:
          Button: {CanvasRect: {sizeDelta: [200, 100]}, CanvasImage: {}, Button: {}}
)");
    int clicks = 0;
    const Ref<Button> button = Get<Button>("Panel/Button");
    button->Click.Add(root.Get(), [&] { ++clicks; });
    system->PointerDown(0, CentreOf("Panel/Button"));
    system->PointerUp(0, CentreOf("Panel/Button"));
    EXPECT_EQ(clicks, 0);
    // The button's own settings are untouched; the state comes from the group above it.
    EXPECT_EQ(button->CurrentState(), SelectionState::Disabled);
    // The pointer has to go before the state is checked, so that nothing rests on the button when
    // it becomes usable again.
    system->PointerRemoved(0);
    Get<CanvasGroup>("Panel")->SetInteractable(true);
    Step();
    EXPECT_EQ(button->CurrentState(), SelectionState::Normal);
}

TEST_F(CanvasTest, NavigationFollowsExplicitLinksAndOtherwiseTheNearestWidget) {
    MakeCanvas(R"(
      Top: {CanvasRect: {anchoredPosition: [0, 200], sizeDelta: [100, 50]}, CanvasImage: {}, Button: {navigation: {mode: Explicit, selectOnDown: ../Far}}, EventWitness: {}}
      Middle: {CanvasRect: {anchoredPosition: [0, 0], sizeDelta: [100, 50]}, CanvasImage: {}, Button: {}, EventWitness: {}}
      Far: {CanvasRect: {anchoredPosition: [0, -300], sizeDelta: [100, 50]}, CanvasImage: {}, Button: {}, EventWitness: {}}
      Off: {CanvasRect: {anchoredPosition: [0, -100], sizeDelta: [100, 50]}, CanvasImage: {}, Button: {navigation: {mode: None}}}
)");
    // From top to bottom they stand at 200, 0, -100 and -300. Going up from Far, Off would be
    // nearest, but its mode None takes it out and Middle is chosen. The old selection is told
    // before the new one, and a move that finds nothing leaves the selection where it is.
    system->SetFirstSelectedGameObject(Get<Button>("Top")->GetGameObject());
    system->Move(MoveDirection::Down);  // nothing selected yet: the first one
    system->Move(MoveDirection::Down);  // explicit: past Middle
    system->Move(MoveDirection::Up);    // automatic: the nearest upwards, skipping one that takes no part
    system->Move(MoveDirection::Left);  // nothing there
    system->Submit();
    EXPECT_THAT(TakeJournal(), ElementsAre("Top select", "Top deselect", "Far select", "Far deselect", "Middle select",
                                           "Middle submit"));
}

TEST_F(CanvasTest, AVerticalGroupStacksItsChildrenAndTheFitterSizesIt) {
    MakeCanvas(R"(
      List:
        CanvasRect: {anchorMin: [0, 1], anchorMax: [0, 1], pivot: [0, 1], sizeDelta: [300, 0]}
        VerticalLayoutGroup: {padding: {left: 10, right: 10, top: 5, bottom: 15}, spacing: 4, childForceExpandHeight: false}
        ContentSizeFitter: {verticalFit: PreferredSize}
        children:
          A: {CanvasRect: {}, LayoutElement: {preferredHeight: 40}}
          B: {CanvasRect: {}, LayoutElement: {preferredHeight: 60, minHeight: 80}}
          Hidden: {active: false, CanvasRect: {}, LayoutElement: {preferredHeight: 500}}
          Skipped: {CanvasRect: {}, LayoutElement: {preferredHeight: 500, ignoreLayout: true}}
          C: {CanvasRect: {}, LayoutElement: {preferredHeight: 20}}
)");
    std::vector<std::string> completed;
    // Added after MakeCanvas() has run the first layout, so the count at the end covers only what
    // happens from here on.
    LayoutRebuilder::Completed().Add(root.Get(), [&](Ref<CanvasRect> rect) { completed.push_back(rect->Name()); });
    Step();
    const Ref<CanvasRect> list = Get<CanvasRect>("List");
    // B takes its minimum of 80 over its preferred 60. The inactive and the ignored child add
    // neither height nor spacing, which leaves three children and two gaps: 168 in all.
    EXPECT_EQ(list->Size(), Vector2(300, 5 + 40 + 4 + 80 + 4 + 20 + 15));
    // The pivot is at the top, so the list grows downwards and this edge can serve as the
    // reference for each child. The padding leaves 10 to 290 in x.
    const float top = list->WorldRect().YMax();
    EXPECT_EQ(Get<CanvasRect>("List/A")->WorldRect(), Rect::MinMax(10, top - 45, 290, top - 5));
    EXPECT_EQ(Get<CanvasRect>("List/B")->WorldRect(), Rect::MinMax(10, top - 129, 290, top - 49));
    EXPECT_EQ(Get<CanvasRect>("List/C")->WorldRect().YMax(), top - 133);

    // A change marks the layout, which is rebuilt once, in the next frame.
    Get<LayoutElement>("List/A")->SetPreferredHeight(100);
    Get<LayoutElement>("List/C")->SetPreferredHeight(30);
    EXPECT_EQ(list->Size().y, 168);
    Step();
    // A grew from 40 to 100 and C from 20 to 30. Both changes are dealt with in a single rebuild.
    EXPECT_EQ(list->Size().y, 168 + 60 + 10);
    EXPECT_EQ(std::ranges::count(completed, "List"), 1);
}

TEST_F(CanvasTest, AGridFillsRowsFromItsCorner) {
    MakeCanvas(R"(
      Grid:
        CanvasRect: {sizeDelta: [250, 250]}
        GridLayoutGroup: {cellSize: [100, 50], spacing: [10, 10], constraint: FixedColumnCount, constraintCount: 2, startCorner: UpperRight, childAlignment: UpperRight}
        children:
          A: {CanvasRect: {}}
          B: {CanvasRect: {}}
          C: {CanvasRect: {}}
)");
    // Lays the grid out on the spot, without waiting for a frame.
    LayoutRebuilder::ForceRebuildLayoutImmediate(Get<CanvasRect>("Grid"));
    const Rect grid = Get<CanvasRect>("Grid")->WorldRect();
    EXPECT_EQ(Get<CanvasRect>("Grid/A")->WorldRect(),
              Rect::MinMax(grid.XMax() - 100, grid.YMax() - 50, grid.XMax(), grid.YMax()));
    // Filling starts at the right: B ends 10 to the left of A's 100, so its left edge is 210 in.
    // With two columns C begins a new row, 50 + 10 lower.
    EXPECT_EQ(Get<CanvasRect>("Grid/B")->WorldRect().XMin(), grid.XMax() - 210);
    EXPECT_EQ(Get<CanvasRect>("Grid/C")->WorldRect(),
              Rect::MinMax(grid.XMax() - 100, grid.YMax() - 110, grid.XMax(), grid.YMax() - 60));
}

TEST_F(CanvasTest, TogglesInAGroupKeepOneOn) {
    MakeCanvas(R"(
      Group: {CanvasRect: {}, ToggleGroup: {}}
      A: {CanvasRect: {anchoredPosition: [0, 100]}, CanvasImage: {}, Toggle: {isOn: true, group: ../Group}}
      B: {CanvasRect: {anchoredPosition: [0, -100]}, CanvasImage: {}, Toggle: {group: ../Group}}
)");
    const Ref<Toggle> a = Get<Toggle>("A"), b = Get<Toggle>("B");
    std::vector<std::string> changes;
    a->ValueChanged.Add(root.Get(), [&](bool on) { changes.push_back(on ? "A on" : "A off"); });
    b->ValueChanged.Add(root.Get(), [&](bool on) { changes.push_back(on ? "B on" : "B off"); });
    system->PointerDown(0, CentreOf("B"));
    system->PointerUp(0, CentreOf("B"));
    // The tap on B switches A off first, so a listener never hears of two toggles being on at
    // once.
    EXPECT_THAT(changes, ElementsAre("A off", "B on"));
    b->SetIsOn(false);  // the last one on stays on
    EXPECT_TRUE(b->IsOn());
    // Only with this may the group be left with none on.
    Get<ToggleGroup>("Group")->SetAllowSwitchOff(true);
    b->SetIsOn(false);
    EXPECT_FALSE(b->IsOn());
}

// The list lies over what follows the dropdown, and over the panel that holds it.
TEST_F(CanvasTest, ADropdownListTakesTheOptionThatIsTapped) {
    MakeCanvas(R"(
      Backing: {CanvasRect: {anchorMin: [0, 0], anchorMax: [1, 1]}, CanvasImage: {}, Button: {}}
      Choice:
        CanvasRect: {sizeDelta: [200, 60], anchoredPosition: [0, 300]}
        CanvasImage: {}
        Dropdown: {template: ./List, item: ./List/Item}
        children:
          List:
            active: false
            CanvasRect: {anchorMin: [0, 0], anchorMax: [1, 0], pivot: [0.5, 1], sizeDelta: [0, 0]}
            CanvasImage: {}
            VerticalLayoutGroup: {spacing: 4, childForceExpandHeight: false}
            ContentSizeFitter: {verticalFit: PreferredSize}
            children:
              Item: {CanvasRect: {}, LayoutElement: {preferredHeight: 50}, CanvasImage: {}, Toggle: {}}
)");
    const Ref<Dropdown> dropdown = Get<Dropdown>("Choice");
    // The list is not there until the dropdown is tapped; it is then made from the inactive
    // template under a name of its own. Items count from 0, so "Item 2" is C and the value becomes
    // 2.
    dropdown->SetOptions({"A", "B", "C"});
    system->PointerDown(0, CentreOf("Choice"));
    system->PointerUp(0, CentreOf("Choice"));
    // The new list needs frames to be laid out before the centre of one of its items means
    // anything.
    Step(2);
    ASSERT_TRUE(root->GetTransform()->Find("Canvas/Choice/Dropdown List/Item 2"));
    system->PointerDown(0, CentreOf("Choice/Dropdown List/Item 2"));
    system->PointerUp(0, CentreOf("Choice/Dropdown List/Item 2"));
    Step(2);
    EXPECT_EQ(dropdown->Value(), 2);
    // Choosing an option also takes the list away.
    EXPECT_FALSE(root->GetTransform()->Find("Canvas/Choice/Dropdown List"));
}

TEST_F(CanvasTest, ASliderFollowsThePointerAndTheArrows) {
    MakeCanvas(R"(
      Slider:
        CanvasRect: {sizeDelta: [400, 40]}
        CanvasImage: {}
        Slider: {minValue: 0, maxValue: 10, wholeNumbers: true, fillRect: ./Fill, handleRect: ./Area/Handle}
        children:
          Fill: {CanvasRect: {sizeDelta: [0, 0]}}
          Area:
            CanvasRect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
            children:
              Handle: {CanvasRect: {sizeDelta: [20, 40]}}
)");
    const Ref<Slider> slider = Get<Slider>("Slider");
    std::vector<float> values;
    slider->ValueChanged.Add(root.Get(), [&](float value) { values.push_back(value); });
    const Rect area = Get<CanvasRect>("Slider")->WorldRect();
    // The position along the slider is the share of its range: 0.3 gives 3, and 0.72 gives 7.2,
    // rounded to 7. The arrow adds 1 for 8, and 40 is held to the maximum of 10. The release
    // repeats the last position and so reports nothing.
    system->PointerDown(0, {area.x + 0.3f * area.width, area.Center().y});
    system->PointerMove(0, {area.x + 0.72f * area.width, area.Center().y});  // no threshold for a slider
    system->PointerUp(0, {area.x + 0.72f * area.width, area.Center().y});
    slider->OnMove(MoveDirection::Right);
    slider->SetValue(40);
    EXPECT_THAT(values, ElementsAre(3, 7, 8, 10));
    EXPECT_EQ(Get<CanvasRect>("Slider/Fill")->WorldRect().XMax(), area.XMax());
}

TEST_F(CanvasTest, AnInputFieldTakesOnlyWhatItsValidatorAccepts) {
    MakeCanvas(R"(
      Field:
        CanvasRect: {sizeDelta: [300, 60]}
        CanvasImage: {}
        InputField: {textComponent: ./Text, placeholder: ./Hint, characterLimit: 4, contentType: IntegerNumber}
        children:
          Text: {CanvasRect: {}, CanvasLabel: {}}
          Hint: {CanvasRect: {}, CanvasLabel: {text: "Year"}}
)");
    const Ref<InputField> field = Get<InputField>("Field");
    std::string ended;
    field->EndEdit.Add(root.Get(), [&](const std::string& text) { ended = text; });
    system->PointerDown(0, CentreOf("Field"));
    system->PointerUp(0, CentreOf("Field"));
    ASSERT_TRUE(field->IsFocused());
    // Each character is judged as it comes: the letter, the space and a minus that is not at the
    // start are refused. After 2, 0, 1 and 5 the limit of four is reached and the 6 is dropped.
    field->Type("2a0-1 56");
    EXPECT_EQ(field->Text(), "2015");
    EXPECT_EQ(Get<CanvasLabel>("Field/Text")->Text(), "2015");
    EXPECT_FALSE(Get<CanvasLabel>("Field/Hint")->IsEnabled());
    field->SetContentType(ContentType::Standard);
    // A validator returns the character to insert, or 0 to refuse it.
    field->SetValidator(
        {root.Get(), [](const std::u32string&, int, char32_t c) -> char32_t { return c == U'x' ? 0 : c; }});
    // Leaves "201"; the x is refused and the 9 completes "2019". Submitting then ends the edit and
    // reports the text.
    field->Backspace();
    field->Type("x9");
    system->Submit();
    EXPECT_EQ(ended, "2019");
}

TEST_F(CanvasTest, ABestFitLabelShrinksUntilItFits) {
    MakeCanvas(R"(
      Label: {CanvasRect: {sizeDelta: [200, 80]}, CanvasLabel: {text: "A long sentence that cannot fit at full size", fontSize: 60, minSize: 10, bestFit: true}}
      Truncated: {CanvasRect: {sizeDelta: [200, 80]}, CanvasLabel: {text: "One two three four five six seven", fontSize: 32}}
)");
    const Ref<CanvasLabel> label = Get<CanvasLabel>("Label");
    EXPECT_LT(label->ShownSize(), 60);
    EXPECT_GE(label->ShownSize(), 10);
    // The small margin allows for rounding in the measured text; the label itself is 200 by 80.
    EXPECT_LE(label->Layout().Size().y, 80.01f);
    EXPECT_LE(label->Layout().Size().x, 200.01f);
    const Ref<CanvasLabel> truncated = Get<CanvasLabel>("Truncated");
    // The layout keeps all the lines the text breaks into, while VisibleLineCount() counts just
    // those that fit the height of 80, here two.
    EXPECT_GT(truncated->Layout().Lines().size(), 2u);
    EXPECT_EQ(truncated->VisibleLineCount(), 2);
    EXPECT_EQ(truncated->LineStartIndices().front(), 0);
}

TEST_F(CanvasTest, ColourCrossFadesRunOnRealTime) {
    MakeCanvas(R"(
      Image: {CanvasRect: {}, CanvasImage: {color: "#ff0000"}}
)");
    const Ref<CanvasImage> image = Get<CanvasImage>("Image");
    image->CrossFadeColor(Color::Black, 1.0f, true, true);
    // With the time scale at 0 the game's time stands still, so any progress comes from real time.
    // Half of the one second takes red from 1 to 0.5.
    Time::SetScale(0);
    RunFor(0.5f);
    EXPECT_NEAR(image->DrawColor().r, 0.5f, 0.05f);
    RunFor(0.6f);
    EXPECT_EQ(image->DrawColor(), Color(0, 0, 0, 1));
    Time::SetScale(1);
}

TEST_F(CanvasTest, TheLastEnabledEventSystemIsCurrentAndReadsTouchesByItself) {
    MakeCanvas(R"(
      Button: {CanvasRect: {sizeDelta: [200, 100]}, CanvasImage: {}, Button: {}}
)");
    const Ref<EventSystem> second = Make<EventSystem>("{EventSystem: {}}");
    EXPECT_EQ(EventSystem::Current(), second);
    int clicks = 0;
    Get<Button>("Button")->Click.Add(root.Get(), [&] { ++clicks; });
    // Goes through the input feed, not through an event system, so the touch counts only if the
    // current system reads input. Press and release are frames apart so that both are noticed.
    InputFeed::Current().FingerDown(0, CentreOf("Button"));
    Step(2);
    InputFeed::Current().FingerUp(0, CentreOf("Button"));
    Step(2);
    EXPECT_EQ(clicks, 1);
    second->SetEnabled(false);
    // With the second system disabled, the first is current again.
    EXPECT_EQ(EventSystem::Current(), system);
    InputFeed::Current().FingerDown(0, CentreOf("Button"));
    Step(2);
    InputFeed::Current().FingerUp(0, CentreOf("Button"));
    Step(2);
    EXPECT_EQ(clicks, 1);  // this one reads no input
}

}  // namespace

#include <imgui.h>

#include "engine/canvas/ImmediateGui.h"

namespace {

class ImmediateGuiTest : public EngineTest {};

TEST_F(ImmediateGuiTest, APassRunsEachFrameWithNothingDrawnAndItsButtonsTakeTheMouse) {
    int clicks = 0;
    bool wantsPointer = false;
    const Ref<GameObject> owner = Make("{name: Console}");
    ImmediateGui::Frame().Add(owner.Get(), [&] {
        ImGui::SetNextWindowPos({10, 10});
        ImGui::SetNextWindowSize({300, 200});
        ImGui::Begin("Console", nullptr, ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoMove);
        ImGui::BeginChild("Lines", {0, 80});
        // Twenty lines do not fit the child's height of 80, so it scrolls and the button's place
        // stays the same.
        for (int i = 0; i < 20; ++i) ImGui::Text("line %d", i);
        ImGui::EndChild();
        ImGui::SetCursorPos({20, 120});
        if (ImGui::Button("Go", {120, 50})) ++clicks;
        ImGui::End();
    });
    // The window has to have been through its pass before the mouse can be over it.
    Step(3);
    // The library's pixels run down from the top left; the engine's up from the bottom left.
    const float height = static_cast<float>(Screen::Height());
    // The window starts at (10, 10), and the button, at (20, 120) in it and 120 by 50 large, has
    // its centre at (80, 145). The height is subtracted from to turn y around.
    InputFeed::Current().MouseMove({10 + 80, height - (10 + 145)});
    Step(2);
    wantsPointer = ImmediateGui::WantsPointer();
    // The button counts a click on release, after it has seen the press, so the two go into
    // different frames.
    InputFeed::Current().MouseButton(0, true);
    Step(2);
    InputFeed::Current().MouseButton(0, false);
    Step(2);
    EXPECT_TRUE(wantsPointer);
    EXPECT_EQ(clicks, 1);
    // The window ends at x = 310, so the mouse is now clear of it.
    InputFeed::Current().MouseMove({500, 10});
    Step(2);
    EXPECT_FALSE(ImmediateGui::WantsPointer());
    // Frames run with the library off, and it has to come back on without trouble.
    ImmediateGui::SetEnabled(false);
    Step(2);
    ImmediateGui::SetEnabled(true);
}

}  // namespace

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace {

constexpr Color32 BLACK{0, 0, 0}, RED{255, 0, 0};

class CanvasDrawingTest : public CanvasTest {
protected:
    // Runs before the engine starts. Captures need a display that draws, even without a window to
    // show it.
    CanvasDrawingTest()
        : CanvasTest([](Platform& platform) {
              platform.display = DisplayMode::Offscreen;
              platform.drawsEveryFrame = false;
          }) {}
};

Owned<Texture> PointTexture(Image pixels) {
    Owned<Texture> texture = Create<Texture>(std::move(pixels));
    // Point filtering takes the nearest pixel as it is. Blending between neighbours would mix
    // colours in such tiny textures, and the tests compare colours exactly.
    texture->SetFilterMode(FilterMode::Point);
    return texture;
}

// The mask lies over the drawn image, not over the part of its texture that the sprite takes.
TEST_F(CanvasDrawingTest, AMaskCutsTheImageWhereverItsSpriteLiesInItsTexture) {
    MakeCanvas(R"(
      Picture:
        CanvasRect: {anchorMin: [0, 0], anchorMax: [1, 1]}
        CanvasImage: {}
)");
    // The left half of the atlas is blue and the right half, which the sprite takes, is red. The
    // mask is opaque on the left and clear on the right. Read at the atlas's positions, 0.5 to 1,
    // the mask would be clear all over and the red on the left would be missing too.
    Image atlas(4, 1, Color32{0, 0, 255});
    atlas.SetPixel(2, 0, RED);
    atlas.SetPixel(3, 0, RED);
    const Owned<Texture> texture = PointTexture(std::move(atlas));
    const Owned<Sprite> sprite = Create<Sprite>(texture.Get(), Rect{2, 0, 2, 1});
    Image half(2, 1, Color32{255, 255, 255, 255});
    half.SetPixel(1, 0, {255, 255, 255, 0});
    const Owned<Texture> mask = PointTexture(std::move(half));

    const Ref<CanvasImage> picture = Get<CanvasImage>("Picture");
    picture->SetSprite(sprite.Get());
    picture->SetMask(mask.Get());
    Image shot = Screen::Capture();
    const int y = shot.Height() / 2;
    // A quarter and three quarters of the width are the middles of the mask's two halves, well
    // away from the seam.
    EXPECT_EQ(shot.GetPixel(shot.Width() / 4, y), RED);
    EXPECT_EQ(shot.GetPixel(shot.Width() * 3 / 4, y), BLACK);
    // A material of its own that reads no mask gives way to the masked one; it stays the image's.
    picture->SetMaterial(Material::Default());
    shot = Screen::Capture();
    EXPECT_EQ(shot.GetPixel(shot.Width() * 3 / 4, y), BLACK);
    EXPECT_EQ(picture->GetMaterial(), Material::Default());

    picture->SetMask(nullptr);
    shot = Screen::Capture();
    EXPECT_EQ(shot.GetPixel(shot.Width() * 3 / 4, y), RED);
}

}  // namespace

#include <fmt/format.h>

#include "engine/render/Camera.h"

namespace {

struct BoxedView {
    Vector2Int window;
    Rect view;  // the camera's part of the window, in fractions
};

class CanvasViewTest : public EngineTest, public testing::WithParamInterface<BoxedView> {
protected:
    // The window's size must be known before the engine starts, so it is set here from the
    // parameter and not in the test.
    CanvasViewTest()
        : EngineTest([](Platform& platform) {
              platform.screenWidth = GetParam().window.x;
              platform.screenHeight = GetParam().window.y;
          }) {}
};

// Whichever axis it matches, a canvas in front of a camera covers just the camera's view, also where the view is
// pillar- or letter-boxed in the window: none of it is cut off, and the view has no strip without it.
TEST_P(CanvasViewTest, ACameraCanvasFillsThePillarOrLetterBoxedView) {
    const Ref<Camera> camera =
        Make<Camera>("{tag: MainCamera, position: [0, 0, -10], Camera: {orthographicSize: 683}}");
    const Vector2 window(GetParam().window);
    const Rect view = GetParam().view;
    camera->SetRect(view);
    // The shape of the view in pixels, not of the window: in the window of 1920 by 1080 it is
    // 607.5 by 1080, or 0.5625.
    camera->SetAspect(view.width * window.x / (view.height * window.y));
    // The orthographic size is half the height seen. The camera stands at 0 in x and y, so the
    // view reaches this far to either side of the origin.
    const Vector2 half(camera->OrthographicSize() * camera->Aspect(), camera->OrthographicSize());
    for (const char* fit : {"matchWidthOrHeight: 0", "matchWidthOrHeight: 1", "expand: true"}) {
        // Doubled braces come out of fmt as single ones; the one plain pair takes the setting
        // under test.
        const Ref<GameObject> object = Make(fmt::format(
            "{{CanvasRect: {{}}, Canvas: {{renderMode: ScreenSpaceCamera, referenceResolution: [768, 1366], {}}}}}",
            fit));
        Step();
        const auto corners = object->GetComponent<CanvasRect>()->GetWorldCorners();
        // Corner 0 is the lower left and corner 2 the upper right.
        EXPECT_NEAR(corners[0].x, -half.x, 0.5f) << fit;
        EXPECT_NEAR(corners[0].y, -half.y, 0.5f) << fit;
        EXPECT_NEAR(corners[2].x, half.x, 0.5f) << fit;
        EXPECT_NEAR(corners[2].y, half.y, 0.5f) << fit;
        // The scale comes from the view alone: at 607.5 pixels wide it is 607.5 / 768, about 0.79,
        // although the window is 1920 wide.
        EXPECT_NEAR(object->GetComponent<Canvas>()->ScaleFactor() * 768, view.width * window.x, 1.0f)
            << fit << ": a view of the reference's shape shows it whole";
    }
}

// A view that fills the window, a strip in the middle of a wide one, and one with bars above and
// below in a tall one. All three have nearly the shape of the 768 by 1366 reference.
INSTANTIATE_TEST_SUITE_P(Windows, CanvasViewTest,
                         testing::Values(BoxedView{{540, 960}, {0, 0, 1, 1}},
                                         BoxedView{{1920, 1080}, {0.341796875f, 0, 0.31640625f, 1}},
                                         BoxedView{{768, 2049}, {0, 1.0f / 6, 1, 2.0f / 3}}));

}  // namespace

namespace {

class CanvasViewCameraTest : public EngineTest {
protected:
    CanvasViewCameraTest() : EngineTest(ScreenOf(1920, 1080)) {}
};

// A camera of the whole window draws a canvas that keeps to another camera's view, also one off the window's middle:
// the canvas covers just that view on the screen, at the scale that the view alone would give it.
TEST_F(CanvasViewCameraTest, ACanvasGivenAViewCameraCoversThatViewWhileItsOwnCameraDrawsIt) {
    // The cameras stand far apart and differ in size, so a canvas placed or scaled by the wrong
    // one would miss by a wide margin.
    const Ref<Camera> whole = Make<Camera>("{position: [5000, 0, -100], Camera: {orthographicSize: 683}}");
    const Ref<Camera> boxed = Make<Camera>("{position: [0, 0, -10], Camera: {orthographicSize: 512}}");
    // Half to three quarters of 1920 pixels: the view runs from 960 to 1440 and is 480 wide, clear
    // of the window's middle strip.
    boxed->SetRect({0.5f, 0.0f, 0.25f, 1.0f});
    boxed->SetAspect(480.0f / 1080.0f);
    const Ref<GameObject> object = Make(
        "{CanvasRect: {}, Canvas: {renderMode: ScreenSpaceCamera, referenceResolution: [768, 1366], expand: true,"
        " planeDistance: 40}}");
    const Ref<Canvas> canvas = object->GetComponent<Canvas>();
    canvas->SetWorldCamera(whole);
    canvas->SetViewCamera(boxed);
    Step();
    const auto corners = object->GetComponent<CanvasRect>()->GetWorldCorners();
    const Vector3 low = whole->WorldToScreenPoint(corners[0]), high = whole->WorldToScreenPoint(corners[2]);
    EXPECT_NEAR(low.x, 960.0f, 0.5f);
    EXPECT_NEAR(low.y, 0.0f, 0.5f);
    EXPECT_NEAR(high.x, 1440.0f, 0.5f);
    EXPECT_NEAR(high.y, 1080.0f, 0.5f);
    // The distance is counted from the camera that draws, at z = -100, which puts the canvas at
    // -60.
    EXPECT_NEAR(corners[0].z, whole->GetTransform()->Position().z + 40.0f, 0.01f);
    // The width limits the scale: 480 / 768 is 0.625, less than the 1080 / 1366 that the height
    // would allow.
    EXPECT_NEAR(canvas->ScaleFactor() * 768, 480.0f, 1.0f);

    // Without a view camera the canvas goes back to filling the view of the camera that draws it,
    // up to the window's right edge at 1920.
    canvas->SetViewCamera(nullptr);
    Step();
    EXPECT_NEAR(whole->WorldToScreenPoint(object->GetComponent<CanvasRect>()->GetWorldCorners()[2]).x, 1920.0f, 0.5f);
}

}  // namespace
