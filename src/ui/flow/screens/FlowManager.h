#pragma once

#include <functional>

#include "core/patterns/SingletonComponent.h"
#include "engine/base/Event.h"
#include "engine/scene/SceneManager.h"
#include "ui/flow/screens/FlowFile.h"
#include "ui/flow/screens/ViewStack.h"

class LoadingScreen;

/// Makes every change of screen, as the flow file describes it. See docs/screens.md.
///
///     FlowManager::Instance()->TriggerAction("GO_TO_STORE", {{"SCROLL_TO_SECTION", section}});
///
/// Its observers get the table {"TO": view} as a display begins, and the view's parameters, with "FROM", as it ends.
class FlowManager final : public SingletonComponent<FlowManager> {
public:
    enum class ScreenOrientation { Portrait, LandscapeLeft };

    using OnViewDisplayed = Engine::Action<>;
    using BackButtonPressed = Engine::Action<>;
    using OrientationChanged = Engine::Action<ScreenOrientation>;
    /// The displayed views, bottom first; the current view is the top.
    using ViewStack = ::ViewStack;

    static constexpr std::string_view FLOW_ACTION_CLOSE = "CLOSE";
    static constexpr std::string_view DEFAULT_FLOW_RESOURCE_PATH = "XML/Flow";
    /// Also the name of the scene that stays loaded while a screen's own scene gives way at launch.
    static constexpr std::string_view SCRIPT_NAME = "FlowManager";
    static constexpr std::string_view REDIRECT_TO_VIEW_KEY = "REDIRECT_TO_VIEW";
    static constexpr std::string_view REDIRECT_TO_PARAMETERS_KEY = "REDIRECT_TO_PARAMETERS";
    static constexpr std::string_view REDIRECT_ON_ACTION_KEY = "REDIRECT_ON_ACTION";
    static constexpr std::string_view FLOW_MANAGER_TO_DIRECTIVE = "TO";
    static constexpr float EXIT_DELAY = 0.5f;
    /// The defaults of the flow file's root settings. A smaller z is nearer to the camera.
    static constexpr float LOADING_DEPTH = -75.0f;
    static constexpr float POPUP_DEPTH = -3.0f;
    static constexpr float POPUP_DEPTH_OFFSET = -1.0f;
    static constexpr float OVERLAY_DEPTH = -2.9f;
    /// A view's own offset of the overlay, when its element gives none.
    static constexpr float OVERLAY_OFFSET = ViewNode::OVERLAY_OFFSET;
    /// The views and the global actions that the flow file defines, and its layout.
    using sFlowManagerXMLData = FlowFile;
    struct LocalizationKeys {
        static constexpr std::string_view EXIT_PROMPT_TEXT = "QUIT_CONFIRMATION_MESSAGE";
        static constexpr std::string_view CONFIRM_BUTTON_TEXT = "CONFIRM_BUTTON_MSG";
        static constexpr std::string_view CANCEL_BUTTON_TEXT = "CANCEL_BUTTON_MSG";
    };

    static void Describe(Engine::Fields<FlowManager>& fields);

    /// Reads the flow file at a resource path; nothing when it could not be read.
    static std::optional<sFlowManagerXMLData> Load(std::string_view path) { return FlowFile::Load(path); }

    /// An empty path or key keeps the present one. False when the file could not be read.
    bool Initialize(std::string_view path, std::string_view initialViewKey);
    void Launch();
    /// The loading flag is taken for callers' sake: the first view's own action decides whether it loads behind it.
    void Launch(std::string_view path, std::string_view initialViewKey, bool useLoading = false);
    /// From the start-up scene this displays the initial view, and from a view's own scene that view.
    void LaunchFromScene(Engine::Ref<Engine::Scene> scene, bool useLoading);

    /// May send an action to another view than its own, behind the loading screen: given the target and a way to
    /// redirect (false when no such view is defined), true when it redirected. Given by the tutorial at program start,
    /// which takes a new player's first run straight into the game; unset, every action goes to its own view.
    using FirstRunRedirect = bool (*)(std::string_view target, const std::function<bool(std::string_view)>& redirect);
    static void SetFirstRunRedirect(FirstRunRedirect redirect);

    /// True when the change has begun. While the flow is busy an action is dropped, unless the file has it queued.
    bool TriggerAction(std::string_view actionKey, const Engine::Table& parameters = {},
                       OnViewDisplayed onViewDisplayed = nullptr,
                       Engine::LoadSceneMode loadingMode = Engine::LoadSceneMode::Additive);

    bool IsBusy() const;
    Engine::Ref<View> CurrentView() const { return m_ViewStack.Peek(); }
    /// Null without a view. A screen may change its node's default action while it is open.
    const ViewNode* CurrentViewNode() const;
    ViewNode* CurrentViewNode();
    /// Empty without a view.
    std::string CurrentViewKey() const;
    bool IsViewOnTheStack(std::string_view viewKey) const { return m_ViewStack.IndexOf(viewKey) >= 0; }
    std::vector<std::string> StackedViewKeys() const { return m_ViewStack.Keys(); }
    /// The view that was on top when the latest display began.
    const std::string& LastActiveViewKey() const { return m_LastActiveViewKey; }
    const std::string& LastUsedActionKey() const { return m_LastUsedActionKey; }

    /// Whether touches are switched off for the length of each change.
    bool IsIgnoringTouches() const { return m_IsIgnoringTouches; }
    void SetIsIgnoringTouches(bool isIgnoring) { m_IsIgnoringTouches = isIgnoring; }

    /// The views' reports, which move a change on.
    void OnViewClosedOrFocusLost(const Engine::Table& parameters);
    void OnViewOpenedOrFocusGained();

    Engine::Ref<LoadingScreen> GetLoadingScreen() const { return m_LoadingScreen; }
    void SetLoadingScreen(Engine::Ref<LoadingScreen> screen);
    void SetLoadingScreenPrefab(Engine::Ref<LoadingScreen> prefab) { m_LoadingPrefab = prefab; }
    void SetOverlayPrefab(Engine::Ref<Engine::GameObject> prefab) { m_OverlayPrefab = prefab; }
    Engine::Event<> OnLoadingScreenShown;
    Engine::Event<> OnLoadingScreenHidden;

    /// New root objects then belong to the view's scene, and go with it.
    void SetActiveScene(Engine::Ref<View> view) const;
    void ResetActiveScene() const;

    bool IsAndroidBackButtonEnabled() const { return m_IsAndroidBackButtonEnabled; }
    void SetIsAndroidBackButtonEnabled(bool isEnabled) { m_IsAndroidBackButtonEnabled = isEnabled; }
    /// While there is a handler, the back key does nothing else. A view clears its own when it closes.
    const BackButtonPressed& OnBackButtonPressed() const { return m_OnBackButtonPressed; }
    void SetOnBackButtonPressed(BackButtonPressed handler) { m_OnBackButtonPressed = std::move(handler); }
    void OnAppleTVBackButton() { TriggerDefaultAction(); }
    /// Sends the application to the background.
    void ExitToHomeScreen();

    const OrientationChanged& OnOrientationChanged() const { return m_OnOrientationChanged; }
    void SetOnOrientationChanged(OrientationChanged handler) { m_OnOrientationChanged = std::move(handler); }
    /// A message from the native layer.
    void OnOrientationChange(const std::string& message);

private:
    /// An action on its way, with what its caller gave.
    struct Change {
        std::shared_ptr<ActionNode> action;
        Engine::Table parameters;
        OnViewDisplayed onViewDisplayed;
        Engine::LoadSceneMode loadingMode = Engine::LoadSceneMode::Additive;
    };

    struct QueuedAction {
        std::function<void()> Action;          // triggers it again, as it was first asked
        std::shared_ptr<::ViewNode> ViewNode;  // the only view on which it may run; none for any
    };

    using SingletonComponent::Initialize;
    void Update() override;

    void QueueIfAllowed(std::string_view actionKey, Change change);
    /// Fills in the action and its parameters. Gives the reason for a refusal, or nothing.
    std::optional<std::string> Prepare(std::string_view actionKey, Change& change);
    bool AskViewsToLeave(const Change& change);
    void CheckQueue();

    void ShowExitPrompt();
    static Engine::Routine ExitAfterDelay(Engine::Ref<FlowManager> flow);
    Engine::Routine Relaunch(Engine::Ref<Engine::Scene> scene, std::string viewKey);

    Engine::Routine DisplayView(Change change);
    std::string ChooseTarget(Change& change);
    void RemoveViews(const ActionNode& action, const ViewNode* target);
    void PopViewsDownTo(int count);
    void PopView();
    void UnloadPoppedViews();
    Engine::Routine LoadView(Change change, std::shared_ptr<ViewNode> target);
    Engine::Ref<View> FindNewView(std::string_view name) const;
    Engine::Routine PresentTopView(Change change, bool isNew, bool wasCovered);
    void RefreshOverlay(const ActionNode* action, const ViewNode* node);
    void CompleteChange(const OnViewDisplayed& onViewDisplayed);

    Engine::Routine ShowLoadingScreen(Engine::Table parameters);
    Engine::Routine HideLoadingScreen();

    void HandleBackButton();
    void TriggerDefaultAction();

    FlowFile m_Flow;

    // The flow file's root settings, for the whole process; each read of a file sets those that it gives.
    friend struct FlowFile;
    static inline bool m_ClearActionQueue = true;
    static inline float m_LoadingDepth = LOADING_DEPTH;
    static inline float m_OverlayDepth = OVERLAY_DEPTH;  // the farthest that the overlay may lie
    static inline float m_PopupDepth = POPUP_DEPTH;
    static inline float m_PopupDepthOffset = POPUP_DEPTH_OFFSET;  // for each view that is already on the stack
    static inline float m_OverlayOffset = 0.0f;                   // from the top view, after an action that closes one
    static inline bool m_HasOverlayOffset = false;
    std::string m_InitialViewKey;

    ViewStack m_ViewStack;
    std::vector<Engine::Ref<View>> m_ViewToPopStack;  // off the stack, but shown until the next view is in place
    std::vector<bool> m_OverlayStack;                 // one per stacked view: whether it wants the overlay
    Change m_CurrentChange;
    std::vector<QueuedAction> m_QueuedActions;
    std::shared_ptr<ViewNode> m_ViewNodeOnActionTriggered;
    std::string m_LastActiveViewKey;
    std::string m_LastUsedActionKey;

    bool m_IsTriggeringAction = false;
    bool m_IsLoading = false;
    int m_NbClosingViews = 0;
    int m_NbOpeningViews = 0;
    bool m_IsIgnoringTouches = true;

    Engine::Ref<LoadingScreen> m_LoadingPrefab;
    Engine::Ref<LoadingScreen> m_LoadingScreen;
    Engine::Ref<Engine::GameObject> m_OverlayPrefab;
    Engine::Ref<Engine::GameObject> m_OverlayInstance;

    // A new player's first run: the action that was sent into the game, and its own loading flag.
    bool m_IsFirstLoop = false;
    std::shared_ptr<ActionNode> m_CachedNode;
    bool m_CachedLoadingStatus = false;

    bool m_IsAndroidBackButtonEnabled = true;
    BackButtonPressed m_OnBackButtonPressed;
    OrientationChanged m_OnOrientationChanged;
};
