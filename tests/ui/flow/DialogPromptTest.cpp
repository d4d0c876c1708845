/*
 * Opens message boxes through the real flow and checks what the prompt shows, what its handlers
 * hear and how it goes away. A dialog's texts and options travel as flow parameters from a
 * builder, a native callback or a handmade table to the prompt view, which hides the parts it was
 * given nothing for. The fixture launches a small flow at HOME, and its helpers then find the
 * prompt as the current view and reach its parts by path. Each change of view needs a few frames,
 * so the tests step the engine before they look.
 */
#include "ui/flow/dialogs/DialogPromptView.h"

#include "core/web/TavixInternetReachability.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/EventSystem.h"
#include "engine/input/InputFeed.h"
#include "platform/localization/service/LocalizationService.h"
#include "platform/native/NativeFronts.h"
#include "presentation/cameras/CameraManager.h"
#include "services/settings/webview/NativeWebView.h"
#include "support/EngineTest.h"
#include "ui/flow/dialogs/DialogBuilder.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/toolkit/TXUIButton.h"
#include "ui/flow/toolkit/TXUIImage.h"
#include "ui/flow/toolkit/TXUIText.h"

using namespace Engine;
using namespace TavixStudios::TavixUI::Views::Dialogs;
using TavixStudios::TavixUI::TXUIButton;
using TavixStudios::TavixUI::TXUIScrollRect;
using TavixStudios::TavixUI::TXUIText;
using TavixStudios::TavixUI::Styles::TXUIStyleResource;
using TavixStudios::TavixUI::Views::Dialogs::DialogBuilder;
using TavixStudios::TavixUI::Views::Dialogs::DialogPromptView;
using testing::ElementsAre;

namespace {

// HOME has exitsOnBack, which makes the back key ask before leaving. AWAY is no popup, so its
// action takes the place of HOME and the prompt over it together.
constexpr const char* kFlow = R"(
<flow popupDepth="0" popupDepthOffset="-100" overlayOffset="1" loadingDepth="-900">
  <action key="CLOSE"/>
  <action key="GO_TO_DIALOG_PROMPT" view="DIALOG_PROMPT" popup="true"/>
  <action key="AWAY" view="AWAY"/>
  <view key="HOME" name="Home" exitsOnBack="true"/>
  <view key="AWAY" name="Away"/>
  <view key="DIALOG_PROMPT" name="Prompt"/>
</flow>)";

// The paths below Canvas/Panel are the ones that Part and IsShown look up, so renaming an object
// here breaks the tests that name it. Title and message are each their own container, so hiding
// the container hides the text itself.
constexpr const char* kPrompt = R"(
children:
  Prompt:
    DialogPromptView:
      m_Canvas: ./Canvas
      m_EventSystem: ./EventSystem
      m_Title: ./Canvas/Panel/Title
      m_TitleContainer: ./Canvas/Panel/Title
      m_Message: ./Canvas/Panel/Message
      m_MessageContainer: ./Canvas/Panel/Message
      m_ButtonsContainer: ./Canvas/Panel/Buttons
      m_CancelButton: ./Canvas/Panel/Buttons/Cancel
      m_ConfirmButton: ./Canvas/Panel/Buttons/Confirm
      m_CloseButton: ./Canvas/Panel/Close
    children:
      EventSystem: {extends: Prefabs/Toolkit/EventSystem, TXUIEventSystem: {m_Canvas: ../Canvas}}
      Canvas:
        extends: Prefabs/Toolkit/Canvas
        children:
          Panel:
            extends: Prefabs/Toolkit/Panel
            children:
              Title: {extends: Prefabs/Toolkit/Label, with: {size: 60}, CanvasRect: {anchoredPosition: [0, 180]}}
              Message: {extends: Prefabs/Toolkit/Label, with: {size: 36, height: 200}}
              Buttons:
                CanvasRect: {anchoredPosition: [0, -170], sizeDelta: [540, 112]}
                HorizontalLayoutGroup: {spacing: 20}
                children:
                  Cancel: {extends: Prefabs/Toolkit/Button, with: {color: Red}}
                  Confirm: {extends: Prefabs/Toolkit/Button}
              # The view closes the dialog itself: the cross's own action would close the screen beneath too.
              Close: {extends: Prefabs/Toolkit/CloseButton, with: {action: ""}, CanvasRect: {anchoredPosition: [270, 220]}}
)";

class DialogPrompt : public EngineTest {
protected:
    // Flow file and scenes are registered before the launch, which reads them, and the five frames
    // let HOME finish opening. A derived fixture passes another prompt scene and keeps everything
    // else.
    explicit DialogPrompt(const char* prompt = kPrompt) {
        AddText("XML/Test", kFlow);
        AddContent("Scenes/Home", "children: {Home: {View: {}}}");
        AddContent("Scenes/Away", "children: {Away: {View: {}}}");
        AddContent("Scenes/Prompt", prompt);
        CameraManager::Init();
        flow = FlowManager::Instance();
        flow->SetOverlayPrefab(Resources::Load<GameObject>("Prefabs/Flow/Overlay"));
        flow->Launch("XML/Test", "HOME");
        Step(5);
    }

    // Gives an empty reference while another kind of view is current, and that is how the tests
    // tell that the prompt has closed.
    Ref<DialogPromptView> Prompt() const { return flow->CurrentView().As<DialogPromptView>(); }
    // Nothing is checked along the way, so the prompt must be open and the path must exist; the
    // tests assert Prompt() first.
    template <class T>
    Ref<T> Part(const std::string& path) const {
        return Prompt()->GetTransform()->Find("Canvas/Panel/" + path)->GetComponent<T>();
    }
    // Asks for activity in the hierarchy, so a button inside a hidden row counts as hidden too.
    bool IsShown(const std::string& path) const {
        return Prompt()->GetTransform()->Find("Canvas/Panel/" + path)->GetGameObject()->IsActiveInHierarchy();
    }
    // Raises the button's event directly instead of feeding a touch, then gives the flow five
    // frames to carry out a change of view that may follow.
    void Release(const std::string& button) {
        Part<TXUIButton>(button)->Released.Raise(*Part<TXUIButton>(button));
        Step(5);
    }

    Ref<FlowManager> flow;
    // The handlers' words in the order they were called.
    std::vector<std::string> heard;
};

TEST_F(DialogPrompt, TheBuildersTextsAndHandlersReachThePromptAndConfirmingLeavesItOpen) {
    {
        const auto dialog = DialogBuilder::Create();
        dialog->SetTitleText("Careful");
        // Backslash and n are two characters here, as in a text from data; the prompt turns them
        // into a line break.
        dialog->SetMessageText("First line\\nSecond line");
        dialog->SetConfirmButtonText("OK");
        dialog->Opened.Add(flow.Get(), [this] { heard.push_back("opened"); });
        dialog->Confirmed.Add(flow.Get(), [this] { heard.push_back("confirmed"); });
        dialog->Closed.Add(flow.Get(), [this] { heard.push_back("closed"); });
        dialog->ShowDialog();
    }  // the dialog keeps its builder
    Step(10);
    ASSERT_TRUE(Prompt());
    EXPECT_EQ(Part<TXUIText>("Title")->Text(), "Careful");
    EXPECT_EQ(Part<TXUIText>("Message")->Text(), "First line\nSecond line");
    EXPECT_EQ(Part<TXUIText>("Buttons/Confirm/Label")->Text(), "OK");
    // No cancel text was set, so that button is hidden, while the cross shows without being asked
    // for.
    EXPECT_FALSE(IsShown("Buttons/Cancel"));
    EXPECT_TRUE(IsShown("Close"));
    // Phones limit the texts to 50 when no size is given.
    EXPECT_EQ(Part<TXUIText>("Message")->FontSize(), 50);

    // Confirming calls the handler and leaves the prompt open. Only the cross closes it, which
    // gives the order opened, confirmed, closed.
    Release("Buttons/Confirm");
    EXPECT_TRUE(Prompt());
    Release("Close");
    EXPECT_EQ(flow->StackedViewKeys(), std::vector<std::string>{"HOME"});
    EXPECT_THAT(heard, ElementsAre("opened", "confirmed", "closed"));
}

// A native callback's message box and the web view's word that the page timed out: one button, which closes it.
TEST_F(DialogPrompt, TheNativeMessageBoxesSayTheirKeysTextsAndTheirButtonCloses) {
    using Tavix::Localization::Services::ILocalizationService;
    // The message boxes are given keys rather than texts, so a localization service has to be in
    // place before they open.
    Tavix::Core::CoreServices::Set<ILocalizationService>(
        std::make_shared<Tavix::Localization::Services::LocalizationService>(
            std::vector<Tavix::Localization::Assets::LocalizedFont>{}));
    // Deriving lets Show call BuildDialogBox by its bare name. The button's key comes first and
    // the message's second, as the expectations below show.
    struct Listener : Tavix::NativeUtilities::NativeListener {
        static void Show() { BuildDialogBox("CONFIRM_BUTTON_MSG", "NO_INTERNET_POPUP_MSG"); }
    };
    AddText("Configs/NativeWebView", "{}");
    // Each opener is paired with whether its box has the cross: the native callback's has one, the
    // time-out's has none.
    const std::pair<std::function<void()>, bool> openers[] = {
        {&Listener::Show, true},
        {[] {
             TavixStudios::NativeUtilities::NativeWebView::NativeWebViewManager::Instance()->HandleWebViewCallback(
                 "TIMEOUT");
         },
         false}};
    for (const auto& [open, hasCloseButton] : openers) {
        open();
        Step(10);
        ASSERT_TRUE(Prompt());
        EXPECT_EQ(Part<TXUIText>("Message")->Text(),
                  ILocalizationService::Find()->GetText("NO_INTERNET_POPUP_MSG", ""));
        EXPECT_EQ(Part<TXUIText>("Buttons/Confirm/Label")->Text(),
                  ILocalizationService::Find()->GetText("CONFIRM_BUTTON_MSG", ""));
        EXPECT_EQ(IsShown("Close"), hasCloseButton);
        // Unlike the builder's dialog above, confirming closes these boxes. The prompt is gone
        // before the next opener runs, so the second pass cannot read the first one's box.
        Release("Buttons/Confirm");
        EXPECT_FALSE(Prompt());
    }
}

TEST_F(DialogPrompt, AHandMadeDictionaryWithoutASizeCountsAsUnsetAndWithoutButtonsHidesTheirRow) {
    // Goes round the builder, so only the keys written here exist. The size falls back to the same
    // 50 that the builder's dialog gets, and with no button text the whole row is hidden, not just
    // its buttons.
    flow->TriggerAction("GO_TO_DIALOG_PROMPT", {{"MESSAGE", "Only words"}, {"IS_CLOSE_BUTTON_ACTIVE", false}});
    Step(10);
    ASSERT_TRUE(Prompt());
    EXPECT_EQ(Part<TXUIText>("Message")->FontSize(), 50);
    EXPECT_FALSE(IsShown("Buttons"));
    EXPECT_FALSE(IsShown("Close"));
    EXPECT_FALSE(IsShown("Title"));
}

TEST_F(DialogPrompt, AStyleThatDoesNotLoadGivesWayToTheDefaultAndAGivenOneReachesEveryPart) {
    const auto dialog = DialogBuilder::Create();
    // Written straight into the parameters. Nothing lies at this path, so the prompt has to take
    // the default style, whose button colours are compared below.
    dialog->FlowParameters().Set("STYLE", std::string("UI/Styles/Nowhere"));
    dialog->SetConfirmButtonText("OK");
    dialog->ShowDialog();
    Step(10);
    ASSERT_TRUE(Prompt());
    const Ref<TXUIStyleResource> fallback = Resources::Load<TXUIStyleResource>("UI/Styles/DefaultStyle");
    EXPECT_EQ(Part<TXUIButton>("Buttons/Confirm")->BackgroundColors(), fallback->ButtonColors());

    AddContent("UI/Styles/Pale", "{class: TXUIStyleResource, m_ButtonColors: {normalColor: \"#eeeeee\"}}");
    Prompt()->Style(Resources::Load<TXUIStyleResource>("UI/Styles/Pale"));
    // This dialog has no cancel text, yet its cancel button takes the new colours as well. The hex
    // pair ee is 238 in each channel.
    EXPECT_EQ(Part<TXUIButton>("Buttons/Cancel")->BackgroundColors().normalColor, Color(Color32{238, 238, 238, 255}));
}

TEST_F(DialogPrompt, AWatchingDialogTellsOfALostConnectionAndHearsNothingOnceTakenAwayUnclosed) {
    const auto dialog = DialogBuilder::Create();
    dialog->SetMessageText("Buy the crate?");
    dialog->SetConfirmButtonText("Buy");
    // Makes the dialog follow the connection: losing it puts a notice above the message and locks
    // the confirm button, and regaining it undoes both.
    dialog->SetIsInternetEnabled(true);
    dialog->ShowDialog();
    Step(10);
    ASSERT_TRUE(Prompt());
    const auto reachability = TavixInternetReachability::Instance();
    // Reports a working connection first, so that the next call is a real loss of it.
    reachability->InternetIsReachableCallback("true");
    reachability->InternetIsReachableCallback("false");
    EXPECT_EQ(Part<TXUIText>("Message")->Text(), "\n\nBuy the crate?");  // without texts, the notice is empty
    EXPECT_FALSE(Part<TXUIButton>("Buttons/Confirm")->IsInteractable());
    reachability->InternetIsReachableCallback("true");
    EXPECT_EQ(Part<TXUIText>("Message")->Text(), "Buy the crate?");
    EXPECT_TRUE(Part<TXUIButton>("Buttons/Confirm")->IsInteractable());

    // A plain action over the two views takes the dialog away without its closing steps; later news reaches nothing.
    flow->TriggerAction("AWAY");
    Step(10);
    ASSERT_EQ(flow->CurrentViewKey(), "AWAY");
    // Inactive objects are searched as well, so an empty result means that the view is destroyed
    // and not merely hidden.
    EXPECT_TRUE(FindObjectsOfType<DialogPromptView>(Search::IncludeInactive).empty());
    // Nothing is compared after these two calls: they must simply run through, although the view
    // that listened is gone.
    reachability->InternetIsReachableCallback("false");
    reachability->InternetIsReachableCallback("true");
}

TEST_F(DialogPrompt, TheArrowsAndEnterWorkTheButtons) {
    const auto dialog = DialogBuilder::Create();
    dialog->SetMessageText("Leave the garage?");
    dialog->SetConfirmButtonText("Yes");
    dialog->SetCancelButtonText("No");
    dialog->Confirmed.Add(flow.Get(), [this] { heard.push_back("confirmed"); });
    dialog->Cancelled.Add(flow.Get(), [this] { heard.push_back("cancelled"); });
    dialog->ShowDialog();
    Step(10);
    // Key down and key up fall in separate frames, so that each is seen as a change of its own.
    const auto press = [this](KeyCode key) {
        InputFeed::Current().Key(key, true);
        Step();
        InputFeed::Current().Key(key, false);
        Step();
    };
    press(KeyCode::RightArrow);  // selects the first button
    ASSERT_TRUE(EventSystem::Current()->CurrentSelectedGameObject());
    // Cancel stands left of Confirm in the row. Two steps to the left end on Cancel wherever the
    // selection began, because a step past the first button stays there.
    press(KeyCode::LeftArrow);
    press(KeyCode::LeftArrow);
    press(KeyCode::Return);
    // Cancelling has not taken the prompt away, so one step to the right and Return still reach
    // Confirm.
    press(KeyCode::RightArrow);
    press(KeyCode::Return);
    EXPECT_THAT(heard, ElementsAre("cancelled", "confirmed"));
}

TEST_F(DialogPrompt, TheBackKeyOnAViewThatExitsAsksFirst) {
    // HOME is alone on the stack and has exitsOnBack, so the key brings up a question instead of
    // closing anything.
    InputFeed::Current().Key(KeyCode::Escape, true);
    Step();
    InputFeed::Current().Key(KeyCode::Escape, false);
    Step(10);
    ASSERT_TRUE(Prompt());
    EXPECT_TRUE(IsShown("Buttons/Cancel"));
    // The label is checked by its key, so the test does not hang on the wording of a language.
    EXPECT_EQ(Part<TXUIText>("Buttons/Cancel/Label")->LocalizationKey(), "CANCEL_BUTTON_MSG");
    Release("Buttons/Cancel");
    EXPECT_FALSE(Prompt());
    EXPECT_EQ(flow->CurrentViewKey(), "HOME");
}

/// The game's own message box, as the settings show their long texts in it.
class GameDialogPrompt : public DialogPrompt {
protected:
    // Swaps the scene text for the game's prefab. The object must still be named Prompt and hold
    // Canvas/Panel, since the helpers search there.
    GameDialogPrompt() : DialogPrompt("children: {Prompt: {extends: Prefabs/Settings/Dialog}}") {}
};

// A scrolling text fades out where an edge cuts it, and its first line at rest and its last one scrolled to the end
// are read whole, clear of the fades.
TEST_F(GameDialogPrompt, ALongTextReadsWholeAtBothEndsClearOfItsFades) {
    std::string text;
    // Forty lines, each ending in the two characters that the dialog turns into a break, so with
    // the closing words there is far more than the viewport holds.
    for (int line = 1; line <= 40; ++line) text += fmt::format("Line {}\\n", line);
    {
        const auto dialog = DialogBuilder::Create();
        dialog->SetTitleText("Privacy");
        dialog->SetScrollMessageText(text + "The end");
        dialog->ShowDialog();
    }
    Step(10);
    ASSERT_TRUE(Prompt());
    // The edges of what a part covers, a flipped one too.
    const auto edges = [](Ref<Transform> part) {
        const auto corners = part->GetComponent<CanvasRect>()->GetWorldCorners();
        // A flipped part has its corners in another order, so the lowest and highest are picked
        // from all four. Given a list, minmax returns values and not references, so the pair
        // outlives the corners.
        return std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    };
    const auto top = [&](Ref<Transform> part) { return edges(part).second; };
    const auto bottom = [&](Ref<Transform> part) { return edges(part).first; };
    const Ref<Transform> content = Part<Transform>("Scrolling/Viewport/Content");
    // The text becomes one child for each line or more: forty lines and "The end" give at least
    // 41.
    ASSERT_GT(content->ChildCount(), 40);
    // World y grows upwards, so the first line's top must lie at or under the lower edge of the
    // upper fade. The half unit forgives rounding.
    EXPECT_LE(top(content->Child(0)), bottom(Part<Transform>("Scrolling/FadeTop")) + 0.5f) << "the first line at rest";

    // Zero is the end of the text and one its beginning.
    Part<TXUIScrollRect>("Scrolling")->SetVerticalNormalizedPosition(0);
    Step(2);
    const Ref<Transform> last = content->Child(content->ChildCount() - 1);
    EXPECT_GE(bottom(last) + 0.5f, top(Part<Transform>("Scrolling/Fade"))) << "the last line at the end";
    // Keeps the check above from passing with the text scrolled too far: the last line must still
    // be inside the viewport.
    EXPECT_LE(top(last), top(Part<Transform>("Scrolling/Viewport")));
}

}  // namespace
