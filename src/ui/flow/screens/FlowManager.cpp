/*
 * Runs the game's navigation by turning action keys into changes of the view stack, one at a time.
 * TriggerAction checks a change and asks the affected views to leave; their last report, or the
 * trigger itself if none is asked, starts DisplayView, which pops, loads and presents views,
 * behind the loading screen if the action wants it. A report from the opened view completes the
 * change. Until then the flow is busy, and further actions are queued or dropped. Initialize has
 * to supply the views before Launch can show one.
 */
#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/dialogs/DialogBuilder.h"

#include "core/touch/TouchManager.h"
#include "engine/assets/Screens.h"
#include "engine/device/Window.h"
#include "engine/input/Input.h"
#include "persistence/cloud/CloudSyncListener.h"
#include "persistence/save/SaveManager.h"
#include "platform/native/NativeFronts.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/cameras/SceneCameraSetup.h"
#include "ui/flow/loading/LoadingScreen.h"
#include "ui/flow/screens/FlowManagerUtility.h"
#include "ui/flow/screens/View.h"

using namespace Engine;

namespace {

constexpr std::string_view kStartUpScene = "Initialization";

// Kept inside a function so that it exists from the first call, even one made while other static
// objects are still being built.
FlowManager::FirstRunRedirect& GivenFirstRunRedirect() {
    static FlowManager::FirstRunRedirect redirect = nullptr;
    return redirect;
}

/// The first writer of a key wins.
void Merge(Table& into, const Table& from) {
    for (const auto& [key, value] : from) {
        if (into.TryAdd(key, value)) continue;
        Log::Info("Tried to add the parameter {} twice with the values \"{}\" and \"{}\"", key, into.Get(key), value);
    }
}

void Unload(Ref<View> view) {
    if (!view) return;
    // The unload takes its time, so the view is switched off first to be out of sight at once.
    view->GetGameObject()->SetActive(false);
    SceneManager::UnloadScene(view->GetGameObject()->GetScene());
}

/// Holds a flag for one scope, so that a view that throws cannot leave the flow busy.
class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : m_Flag(flag) { m_Flag = true; }
    ~ScopedFlag() { m_Flag = false; }

private:
    bool& m_Flag;
};

// The cloud's listener follows the flow's changes of view.
[[maybe_unused]] const bool kIsFollowedByTheCloud = [] {
    // Registered during static initialisation, so the manager is looked up at each call, and the
    // result is empty while there is none.
    TavixStudios::CloudStorage::CloudSyncListener::SetFlow(
        {.current =
             [] {
                 return FlowManager::IsInstanceNull() ? Ref<ISubject>() : Ref<ISubject>(FlowManager::Instance().Get());
             },
         .fromParameter = ActionNode::FROM_PARAM});
    return true;
}();

// The device's native callbacks move the flow and show its messages.
[[maybe_unused]] const bool kIsReachedByNativeCallbacks = [] {
    Tavix::NativeUtilities::NativeListener::SetScreens(
        {.triggerFlowAction =
             [](std::string_view action, const Table& parameters) {
                 FlowManager::Instance()->TriggerAction(action, parameters);
             },
         .buildDialogBox =
             [](std::string_view confirmationButtonText, std::string_view message) {
                 using TavixStudios::TavixUI::Views::Dialogs::DialogBuilder;
                 const auto dialog = DialogBuilder::Create();
                 dialog->SetIsLocalized(true);
                 dialog->SetMessageText(std::string(message));
                 dialog->SetConfirmButtonText(std::string(confirmationButtonText));
                 dialog->Confirmed.Add([] { FlowManager::Instance()->TriggerAction("CLOSE"); });
                 dialog->ShowDialog();
             }});
    return true;
}();

}  // namespace

ENGINE_CLASS(FlowManager, SingletonComponent<FlowManager>);

// Replaces the redirect given before; null turns the first-run handling off.
void FlowManager::SetFirstRunRedirect(FirstRunRedirect redirect) {
    GivenFirstRunRedirect() = redirect;
}

void FlowManager::Describe(Fields<FlowManager>& fields) {
    fields.Method("OnOrientationChange", &FlowManager::OnOrientationChange);
}

// Covers a change from end to end: the trigger itself, views that have yet to close or lose focus,
// the display routine, and views that have yet to open or gain focus.
bool FlowManager::IsBusy() const {
    return m_IsTriggeringAction || m_IsLoading || m_NbClosingViews > 0 || m_NbOpeningViews > 0;
}

std::string FlowManager::CurrentViewKey() const {
    return CurrentView() ? CurrentView()->Key() : "";
}

const ViewNode* FlowManager::CurrentViewNode() const {
    return CurrentView() ? m_Flow.views.GetOr(CurrentView()->Key()).get() : nullptr;
}

ViewNode* FlowManager::CurrentViewNode() {
    return CurrentView() ? m_Flow.views.GetOr(CurrentView()->Key()).get() : nullptr;
}

void FlowManager::SetActiveScene(Ref<View> view) const {
    SceneManager::SetActiveScene(view->GetGameObject()->GetScene());
}

void FlowManager::ResetActiveScene() const {
    if (const Ref<Scene> scene = SceneManager::FindScene(kStartUpScene)) SceneManager::SetActiveScene(scene);
}

// Launching

bool FlowManager::Initialize(std::string_view path, std::string_view initialViewKey) {
    TouchManager::PrewarmInstance();  // a button that wakes before it exists never hears a touch
    // Both arguments are optional. An empty key keeps the earlier initial view, and an empty path
    // keeps the flow that was read before, which Relaunch relies on.
    if (!initialViewKey.empty()) m_InitialViewKey = initialViewKey;
    if (path.empty()) return true;

    const std::optional<sFlowManagerXMLData> file = Load(path);
    // A file that fails to load leaves an empty flow and not the previous one, so a later Launch
    // finds no view to display.
    m_Flow = file.value_or(FlowFile());
    m_IsTriggeringAction = m_IsLoading = false;
    return file.has_value();
}

void FlowManager::Launch() {
    if (m_InitialViewKey.empty()) {
        Log::Error("Cannot launch flow. m_InitialViewKey is null/empty. Was Initialize() called?");
    } else if (m_Flow.views.Contains(m_InitialViewKey)) {
        // This action has no key, and only its reposition flag is on. It goes straight to
        // DisplayView, since Prepare refuses any action while there is no current view.
        StartRoutine(DisplayView({std::make_shared<ActionNode>("", m_InitialViewKey, false, false, false, true, false,
                                                               false, false, false)}));
    }
}

void FlowManager::Launch(std::string_view path, std::string_view initialViewKey, bool /*useLoading*/) {
    Initialize(path, initialViewKey);
    Launch();
}

void FlowManager::LaunchFromScene(Ref<Scene> scene, bool /*useLoading*/) {
    if (scene->Name() == kStartUpScene) return Launch();

    // Compares with the view's Name and not its key, as LoadView uses that name for the scene too.
    // If several views share a scene, the first in the map is taken.
    const auto view =
        std::ranges::find(m_Flow.views, scene->Name(), [](const auto& each) { return each.second->Name; });
    if (view == m_Flow.views.end()) {
        Log::Warning("Cannot launch flow. No view has the scene {}.", scene->Name());
        return;
    }
    StartRoutine(Relaunch(scene, view->first));
}

Routine FlowManager::Relaunch(Ref<Scene> scene, std::string viewKey) {
    const Ref<Scene> placeholder = SceneManager::CreateScene(std::string(SCRIPT_NAME));  // one scene must stay loaded
    co_await SceneManager::UnloadScene(scene);
    // The view's scene loads before the placeholder goes, which must not outlive it: what the view makes as it opens
    // belongs in its own scene, and would go with the placeholder.
    Launch("", viewKey, false);
    SceneManager::UnloadScene(placeholder);
    Resources::UnloadUnusedAssets();
}

// Triggering

bool FlowManager::TriggerAction(std::string_view actionKey, const Table& parameters, OnViewDisplayed onViewDisplayed,
                                LoadSceneMode loadingMode) {
    Change change{nullptr, parameters, std::move(onViewDisplayed), loadingMode};
    // The result is false for a queued action too; its callback goes into the queue with it.
    if (IsBusy()) {
        QueueIfAllowed(actionKey, std::move(change));
        return false;
    }

    // Makes the flow busy for a view that triggers another action from inside OnTriggerAction.
    // After this scope the closing counter or m_IsLoading takes over.
    const ScopedFlag triggering(m_IsTriggeringAction);
    if (const std::optional<std::string> refusal = Prepare(actionKey, change)) {
        Log::Info("Can't trigger the action {} as {}", actionKey, *refusal);
        return false;
    }

    if (m_IsIgnoringTouches) TouchManager::Instance()->SetIsHandlingTouches(false);
    // QueueIfAllowed searches this node first, even when another view has become current in the
    // meantime.
    m_ViewNodeOnActionTriggered = m_Flow.views.GetOr(CurrentViewKey());
    // Stored before the views are asked, since a view may report back within the call, and the
    // display then starts from this copy.
    m_CurrentChange = change;
    if (!AskViewsToLeave(change)) StartRoutine(DisplayView(change));
    return true;
}

std::optional<std::string> FlowManager::Prepare(std::string_view actionKey, Change& change) {
    const ViewNode* current = CurrentViewNode();
    if (!current) return "the current view is null";

    // A view's own action goes before a global one with the same key.
    change.action = current->Actions.GetOr(actionKey, m_Flow.flowActions.GetOr(actionKey));
    if (!change.action) return "it isn't defined in the view " + current->Key;

    const ActionNode& action = *change.action;
    m_LastUsedActionKey = action.Key;
    if (action.HasView() && !m_Flow.views.Contains(*action.View)) return "the view " + *action.View + " isn't defined";

    // The caller's parameters are in the table already, so they win over the authored ones. The
    // merge precedes OnTriggerAction so that the view judges the full set.
    Merge(change.parameters, action.Parameters);
    if (CurrentView()->OnTriggerAction(actionKey, change.parameters)) return std::nullopt;
    return "the current view " + current->Key + " canceled it in the virtual function OnTriggerAction";
}

/// False when no view has anything to report, so that the display can begin at once.
bool FlowManager::AskViewsToLeave(const Change& change) {
    const ActionNode& action = *change.action;
    // A plain change from the stack A, B to a new view C replaces everything, so no view is asked
    // and the display pops them directly.
    const bool dropsWholeStack = action.View && !IsViewOnTheStack(*action.View) && m_ViewStack.Count() >= 2 &&
                                 !action.Popup && !action.UnstackAllPopup && !action.UnstackPreviousPopup;
    if (dropsWholeStack) return false;

    const std::vector<Ref<View>> closing = m_ViewStack.ViewsClosedBy(action);
    if (!closing.empty()) {
        // Set before the calls, since a view may report from within CloseView, and each report
        // counts this down.
        m_NbClosingViews = static_cast<int>(closing.size());
        for (const Ref<View>& view : closing) view->CloseView(change.parameters);
        return true;
    }

    // An action without a view, or one whose view is on top already, takes the focus from nobody.
    if (!action.HasView() || m_ViewStack.IsOnTop(*action.View)) return false;
    m_NbClosingViews = 1;
    CurrentView()->LoseFocus(change.parameters);
    return true;
}

void FlowManager::OnViewClosedOrFocusLost(const Table& parameters) {
    // Reports that nobody waits for are ignored. With two closing views, the first report lowers
    // the count from 2 to 1 and returns; the second reaches 0 and starts the display.
    if (m_NbClosingViews == 0 || --m_NbClosingViews > 0) return;
    // The view that reports last decides which parameters the display goes on with.
    m_CurrentChange.parameters = parameters;
    StartRoutine(DisplayView(m_CurrentChange));
}

void FlowManager::OnViewOpenedOrFocusGained() {
    if (m_NbOpeningViews == 0 || --m_NbOpeningViews > 0) return;
    CompleteChange(m_CurrentChange.onViewDisplayed);
}

void FlowManager::CompleteChange(const OnViewDisplayed& onViewDisplayed) {
    // Touches come first, since the callback may begin another change, which switches them off again.
    if (m_IsIgnoringTouches) TouchManager::Instance()->SetIsHandlingTouches(true);
    onViewDisplayed();
}

// The queue

void FlowManager::QueueIfAllowed(std::string_view actionKey, Change change) {
    const std::shared_ptr<ViewNode>& origin = m_ViewNodeOnActionTriggered;
    std::shared_ptr<ViewNode> foundIn;
    // Only an action found in the view where the running change began is tied to that view. One
    // found in the current view or among the global actions may replay over any view.
    if (origin && (change.action = origin->GetAction(actionKey))) foundIn = origin;
    if (ViewNode* current = CurrentViewNode(); !change.action && current && current != origin.get()) {
        change.action = current->GetAction(actionKey);
    }
    if (!change.action) change.action = m_Flow.flowActions.GetOr(actionKey);

    // Without its queue flag the action is dropped here, and nothing is logged.
    if (!change.action || !change.action->Queue) return;
    Log::Info("Queued the action {} until the flow is free", actionKey);
    // The replay goes by key through TriggerAction, so the action is looked up again in the view
    // that is current by then, and can still be refused.
    m_QueuedActions.push_back({[this, key = std::string(actionKey), change = std::move(change)] {
                                   Log::Info("Replaying the queued action {}", key);
                                   TriggerAction(key, change.parameters, change.onViewDisplayed, change.loadingMode);
                               },
                               std::move(foundIn)});
}

void FlowManager::CheckQueue() {
    if (CurrentView() && CurrentView()->HandlesQueuedActions()) {
        // An action that finds the flow busy goes back into the queue, but not into this pass.
        for (QueuedAction& queued : std::exchange(m_QueuedActions, {})) {
            if (!queued.ViewNode || queued.ViewNode.get() == CurrentViewNode()) {
                queued.Action();
            } else {
                // Waits for a later pass that finds its view current, unless the queue is cleared
                // below.
                m_QueuedActions.push_back(std::move(queued));
            }
        }
    }

    const ViewNode* current = CurrentViewNode();
    // Clears whatever is left after the replay, including actions that the replay itself sent back
    // into the queue.
    if (m_ClearActionQueue || (current && current->ClearActionQueue)) m_QueuedActions.clear();
    m_ViewNodeOnActionTriggered = nullptr;
}

// Displaying

Routine FlowManager::DisplayView(Change change) {
    if (m_IsLoading) co_return;
    m_IsLoading = true;

    // The flag as it was before the redirects; but the old views go at once only behind the loading screen, which the
    // action that gets its own flag back after the first run no longer shows.
    const bool wasLoading = change.action->Loading;
    const std::shared_ptr<ViewNode> target = m_Flow.views.GetOr(ChooseTarget(change));
    const ActionNode& action = *change.action;
    // If an action authored without loading is forced behind the loading screen for the first run,
    // wasLoading is false and action.Loading true. The old views then stay until the new one has
    // loaded.
    const bool isDestroyNow = wasLoading && action.Loading;
    NotifyObservers(Table{{std::string(FLOW_MANAGER_TO_DIRECTIVE), action.View}});
    // Taken before anything is popped, as the view presented next receives it as FROM. With an
    // empty stack the older key stays.
    if (CurrentViewNode()) m_LastActiveViewKey = CurrentViewKey();
    if (action.Loading) co_await ShowLoadingScreen(change.parameters);

    const int countBefore = m_ViewStack.Count();
    RemoveViews(action, target.get());
    const bool wasCovered = m_ViewStack.Count() < countBefore;
    if (isDestroyNow && target && countBefore > 0) {
        // Behind the loading screen each view goes as it is popped, the top one first.
        for (const Ref<View>& view : std::exchange(m_ViewToPopStack, {})) Unload(view);
        RefreshOverlay(&action, target.get());
        co_await Resources::UnloadUnusedAssets();
    }

    // Tested after the pops: a target that lay deeper in the stack is on top by now and needs no
    // loading, unless a reload popped it too.
    const bool isNew = target && (action.Reload || !m_ViewStack.IsOnTop(target->Key));
    if (isNew) co_await LoadView(change, target);

    UnloadPoppedViews();
    if (!isDestroyNow) {
        // Now only the stacked views count: a popup that was not found leaves no overlay over the view below.
        RefreshOverlay(nullptr, target.get());
        Resources::UnloadUnusedAssets();
    }

    // False when the last view was closed or LoadView did not find its view. The flow is then
    // freed and the touches come back, but the caller's callback is not passed on.
    if (CurrentView() && (!target || m_ViewStack.IsOnTop(target->Key))) {
        co_await PresentTopView(change, isNew, wasCovered);
    } else {
        if (action.Loading) co_await HideLoadingScreen();
        m_IsTriggeringAction = m_IsLoading = false;
        CompleteChange(nullptr);
    }
    CheckQueue();
}

/// The key of the view to display; empty to close the top one.
std::string FlowManager::ChooseTarget(Change& change) {
    std::string target = change.action->View.value_or("");
    // An undefined key is logged and leaves the target as it was.
    const auto redirect = [&](std::string_view viewKey) {
        const bool isDefined = m_Flow.views.Contains(viewKey);
        if (isDefined) {
            target = viewKey;
        } else {
            Log::Error("Can't redirect to the view {} as it isn't defined", viewKey);
        }
        return isDefined;
    };

    // A new player's first run starts without the menus, behind the loading screen: the action shows it until the
    // first time it is taken to hero select after the first run. Only its authored flag is kept for then, however
    // often it is sent into the game, and an action sent there before it gets its own back.
    ActionNode& action = *change.action;
    if (const FirstRunRedirect firstRun = GivenFirstRunRedirect(); firstRun && firstRun(target, redirect)) {
        m_IsFirstLoop = true;
        // Take an action authored with loading off. Its first trip stores false and sets the flag
        // to true; a second trip skips this block, which would otherwise store the forced true.
        // Hero select then gives it false back.
        if (m_CachedNode != change.action) {
            if (m_CachedNode) m_CachedNode->Loading = m_CachedLoadingStatus;
            m_CachedNode = change.action;
            m_CachedLoadingStatus = action.Loading;
        }
        action.Loading = true;
    } else if (target == FlowManagerUtility::CHARACTER_SELECT && m_IsFirstLoop && m_CachedNode == change.action) {
        action.Loading = m_CachedLoadingStatus;
        m_CachedNode = nullptr;
    }

    // The current view has the last word, over the action's own view and the first-run redirect
    // alike.
    const std::string wanted = CurrentView() ? CurrentView()->RedirectFor(change.action->Key) : "";
    if (!wanted.empty()) redirect(wanted);
    return target;
}

void FlowManager::RemoveViews(const ActionNode& action, const ViewNode* target) {
    if (!target) {
        PopViewsDownTo(m_ViewStack.Count() - 1);
        return RefreshOverlay(&action, nullptr);
    }

    const int count = m_ViewStack.Count();
    // With the stack A, B, C and the target B, the index is 1. An ordinary action pops down to two
    // views and uncovers B; a reload pops down to one, so that B is loaded anew.
    if (const int index = m_ViewStack.IndexOf(target->Key); index >= 0) {
        PopViewsDownTo(action.Reload ? index : index + 1);
    } else if (!action.Popup) {
        PopViewsDownTo(0);
    } else if (action.UnstackAllPopup) {
        // The bottom view stays, as the ground on which the new popup opens.
        PopViewsDownTo(1);
        if (m_ViewStack.Count() < count) RefreshOverlay(&action, target);
    } else if (action.UnstackPreviousPopup) {
        // The last view is never popped here: a count of 3 becomes 2, while 1 stays 1.
        PopViewsDownTo(std::max(1, count - 1));
        RefreshOverlay(&action, target);
    }
}

void FlowManager::PopViewsDownTo(int count) {
    // Closing on an empty stack asks for -1, which the loop below treats as 0.
    if (count <= 0 && m_ViewStack.Count() > 0) Resources::ReplaceScreens();
    while (m_ViewStack.Count() > std::max(count, 0)) PopView();
}

/// Kept in sight until the next view is in place, unless the display clears them before it loads.
void FlowManager::PopView() {
    m_ViewToPopStack.push_back(m_ViewStack.Pop());
    if (!m_OverlayStack.empty()) m_OverlayStack.pop_back();
}

void FlowManager::UnloadPoppedViews() {
    for (; !m_ViewToPopStack.empty(); m_ViewToPopStack.pop_back()) Unload(m_ViewToPopStack.back());
}

Routine FlowManager::LoadView(Change change, std::shared_ptr<ViewNode> target) {
    if (const auto loading = SceneManager::LoadScene(target->Name, change.loadingMode)) co_await loading;

    const Ref<View> view = FindNewView(target->Name);
    if (!view) {
        Log::Error("Couldn't find the object {}, make sure the view name matches the object name in its scene",
                   target->Name);
        co_return;
    }

    view->SetKey(target->Key);
    // The view may need several frames to get ready. It joins the stack only afterwards, so
    // CurrentView does not return it before then.
    view->OnViewLoading(change.parameters);
    while (view->IsLoading()) co_await WaitForNextFrame();

    const ActionNode& action = *change.action;
    if (action.Reposition) {
        // The count does not include the new view yet. With a depth of 10 and an offset of -5, for
        // example, a popup over one view lies at 5, and over two views at 0.
        const float popupDepth = m_PopupDepth + m_PopupDepthOffset * m_ViewStack.Count();
        view->GetTransform()->SetLocalPosition({0.0f, 0.0f, action.Popup ? popupDepth : 0.0f});
    }
    m_ViewStack.Push(view);
    // Pushed for every view, false included, so that this stack stays as long as the view stack
    // and PopView can shorten both together.
    m_OverlayStack.push_back(action.Popup && action.Overlay);
}

/// On a reload the old view is there too, so the newest wins.
Ref<View> FlowManager::FindNewView(std::string_view name) const {
    Ref<View> found;
    for (const Ref<View>& view : FindObjectsOfType<View>()) {
        if (view->Name() == name && !m_ViewStack.Contains(view)) found = view;
    }
    return found;
}

Routine FlowManager::PresentTopView(Change change, bool isNew, bool wasCovered) {
    const Ref<View> view = CurrentView();
    if (!CameraManager::IsInstanceNull()) {
        if (const auto setup = CameraManager::Instance()->CameraSetup()) setup->RefreshCamerasForScene(view->Key());
    }

    Table parameters{{std::string(ActionNode::FROM_PARAM), m_LastActiveViewKey}};
    // The first writer wins in each merge: FROM stands over the change's parameters, and those
    // stand over the view node's.
    Merge(parameters, change.parameters);
    Merge(parameters, CurrentViewNode()->Parameters);

    // The flow stays busy up to the opening: an action taken sooner would close a view that has yet to open.
    if (isNew) view->OnViewLoaded(parameters);
    if (change.action->Loading) co_await HideLoadingScreen();
    // Nothing waits between here and the counters below, so the flow does not appear free before a
    // view opens or gains focus. In the last branch it is free already, and the view may trigger
    // an action while it handles this one.
    m_IsTriggeringAction = m_IsLoading = false;

    if (isNew) {
        // Raised before the call, since a view that opens at once may report back from within it.
        ++m_NbOpeningViews;
        view->OpenView(parameters);
    } else if (wasCovered) {
        ++m_NbOpeningViews;
        view->GainFocus(parameters);
    } else {
        view->HandleAction(change.action->Key, parameters);
        CompleteChange(change.onViewDisplayed);
    }
    NotifyObservers(parameters);
}

/// Wanted behind a view that a popup brought with it, and for such a popup on its way.
void FlowManager::RefreshOverlay(const ActionNode* action, const ViewNode* node) {
    const bool isWanted = std::ranges::count(m_OverlayStack, true) > 0 || (action && action->Popup && action->Overlay);
    if (!isWanted) {
        if (m_OverlayInstance) m_OverlayInstance->SetActive(false);
        return;
    }
    // Made when first needed, and from then on only switched on and off.
    if (!m_OverlayInstance && m_OverlayPrefab) m_OverlayInstance = Instantiate(m_OverlayPrefab, GetTransform());
    if (!m_OverlayInstance) return;

    float depth = m_OverlayDepth;
    // The view's own offset goes before the one for the whole file; with neither, the overlay
    // stays at m_OverlayDepth.
    const std::optional<float> offset = node && node->OverlayOffset
                                            ? node->OverlayOffset
                                            : (m_HasOverlayOffset ? std::optional(m_OverlayOffset) : std::nullopt);
    // The smaller depth wins. With an overlay depth of 5 and the top view at 0, an offset of 2
    // gives 2, while an offset of 8 leaves 5.
    if (offset && CurrentView()) depth = std::min(depth, CurrentView()->GetTransform()->LocalPosition().z + *offset);
    m_OverlayInstance->GetTransform()->SetLocalPosition({0.0f, 0.0f, depth});
    m_OverlayInstance->SetActive(true);
}

// The loading screen

void FlowManager::SetLoadingScreen(Ref<LoadingScreen> screen) {
    // Setting the same screen again is no conflict; a different one takes the old one's place, and
    // the old object is destroyed.
    if (m_LoadingScreen && m_LoadingScreen != screen) {
        Log::Warning("Tried to set a new loading screen while the previous was not destroyed");
        Destroy(m_LoadingScreen->GetGameObject());
    }
    m_LoadingScreen = screen;
}

Routine FlowManager::ShowLoadingScreen(Table parameters) {
    if (!m_LoadingScreen && m_LoadingPrefab) m_LoadingScreen = Instantiate(m_LoadingPrefab);
    // With neither a screen nor a prefab the change simply goes on uncovered.
    if (!m_LoadingScreen) co_return;

    m_LoadingScreen->GetTransform()->SetParent(GetTransform());
    m_LoadingScreen->GetTransform()->SetLocalPosition({0.0f, 0.0f, m_LoadingDepth});
    // The wait below tests the reference in each frame as well, so it also ends if the screen goes
    // away meanwhile.
    m_LoadingScreen->Show({this, [this] { OnLoadingScreenShown.Raise(); }}, parameters);
    while (m_LoadingScreen && m_LoadingScreen->IsBusy()) co_await WaitForNextFrame();
}

Routine FlowManager::HideLoadingScreen() {
    if (!m_LoadingScreen) co_return;

    // Read before hiding, since the screen may be gone once the wait is over.
    const bool destroyOnLoad = m_LoadingScreen->DestroyOnHidden();
    m_LoadingScreen->Hide({this, [this] { OnLoadingScreenHidden.Raise(); }});
    while (m_LoadingScreen && m_LoadingScreen->IsBusy()) co_await WaitForNextFrame();
    if (destroyOnLoad) {
        // Let go, so that the next show makes a new screen from the prefab.
        m_LoadingScreen = nullptr;
        co_await Resources::UnloadUnusedAssets();
    }
}

// The back key and the device

void FlowManager::Update() {
    // Android's back button arrives as the escape key, and it counts on release.
    if (m_IsAndroidBackButtonEnabled && Input::GetKeyUp(KeyCode::Escape)) HandleBackButton();
}

void FlowManager::HandleBackButton() {
    const ViewNode* current = CurrentViewNode();
    // If the flow ignores touches during a change, the back key is dead for that time too.
    if (!current || !TouchManager::Instance()->IsHandlingTouches()) return;

    // A handler that is set replaces both the exit prompt and the default action.
    if (m_OnBackButtonPressed) {
        m_OnBackButtonPressed();
    } else if (current->ExitsOnBack) {
        ShowExitPrompt();
    } else {
        TriggerDefaultAction();
    }
}

void FlowManager::ShowExitPrompt() {
    using TavixStudios::TavixUI::Views::Dialogs::DialogBuilder;
    const std::shared_ptr<DialogBuilder> prompt = DialogBuilder::Create();
    prompt->SetIsLocalized(true);
    prompt->SetMessageText(std::string(LocalizationKeys::EXIT_PROMPT_TEXT));
    prompt->SetConfirmButtonText(std::string(LocalizationKeys::CONFIRM_BUTTON_TEXT));
    prompt->SetCancelButtonText(std::string(LocalizationKeys::CANCEL_BUTTON_TEXT));
    prompt->Confirmed.Add(this, [this] {
        // The close is triggered first, and the app is minimised only after the delay.
        TriggerAction(FLOW_ACTION_CLOSE);
        StartRoutine(ExitAfterDelay(this));
    });
    prompt->Cancelled.Add(this, [this] { TriggerAction(FLOW_ACTION_CLOSE); });
    prompt->ShowDialog();
}

Routine FlowManager::ExitAfterDelay(Ref<FlowManager> flow) {
    co_await WaitForSeconds(EXIT_DELAY);
    // The manager may be destroyed during the wait, so the reference is tested before it is used.
    if (flow) flow->ExitToHomeScreen();
}

void FlowManager::TriggerDefaultAction() {
    const ViewNode* current = CurrentViewNode();
    // A view without a default action ignores the back key.
    if (current && !current->DefaultAction.empty()) TriggerAction(current->DefaultAction);
}

void FlowManager::ExitToHomeScreen() {
    Window::Current().Minimize();
}

void FlowManager::OnOrientationChange(const std::string& message) {
    // Any message other than PORTRAIT counts as landscape left.
    m_OnOrientationChanged(message == "PORTRAIT" ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft);
}
