/*
 * Runs the drawer's tray: decides when it opens and closes, fills its row with app icons and
 * reports what the player did. Enable picks a location and weighs its counts to find the starting
 * state, and ChangeState turns a state into a call on the visuals. Textures are fetched on Init
 * and when the connection returns; their arrival reloads the configuration, builds the items and
 * may reveal the tray. Update drives automatic scrolling and opening by timers. Close telemetry
 * has to go out before the state changes, because hiding clears the list of tapped apps.
 */
#include "services/network/drawer/CrossPromoController.h"

#include <cmath>

#include "core/logging/Detavix.h"
#include "core/web/TavixInternetReachability.h"
#include "engine/assets/Resources.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Time.h"
#include "persistence/save/SaveManager.h"
#include "platform/device/HardwareManager.h"
#include "platform/native/Utils.h"
#include "services/network/core/TavixNetwork.h"
#include "services/network/drawer/CrossPromo.h"
#include "services/network/drawer/CrossPromoItem.h"
#include "services/network/drawer/DrawerUserActivity.h"
#include "services/settings/agegate/AgeGateTelemetry.h"
#include "telemetry/front/TavixTelemetry.h"
#include "ui/widgets/buttons/UIButton.h"
#include "ui/widgets/scrolling/ScrollItemController.h"
#include "ui/widgets/scrolling/behaviours/MomentumScrollBehaviour.h"

namespace Tavix::CrossPromo {

using TavixStudios::TavixNetwork::TavixNetworkContentProvider;

ENGINE_CLASS(CrossPromoController, Engine::Component);

// The sign of m_ScrollSpeed sets the direction of the automatic scroll and its size the speed; see
// Accelerate.
void CrossPromoController::Describe(Engine::Fields<CrossPromoController>& fields) {
    fields.Required("m_ScrollItemController", &CrossPromoController::m_ScrollItemController);
    fields.Optional("m_ScrollSpeed", &CrossPromoController::m_ScrollSpeed);
    fields.Required("m_ScrollTouchController", &CrossPromoController::m_ScrollTouchController);
}

// Asks whether the drawer exists before touching its instance. Callers must handle null, which is
// normal while the drawer is being torn down.
CrossPromoConfiguration* CrossPromoController::Configuration() const {
    return CrossPromoDrawer::IsInstanceNull() ? nullptr : CrossPromoDrawer::Instance()->Configuration();
}

void CrossPromoController::Init(const Engine::Ref<CrossPromoUI>& ui) {
    // The visuals may come later than the controller, so the other methods test m_CrossPromoUI
    // before using it.
    m_CrossPromoUI = ui;
    if (ui) {
        // Removing our handlers first makes a repeated Init with the same visuals harmless;
        // otherwise one tap on the tray button would be handled twice.
        ui->TrayScaleChange.RemoveAll(this);
        ui->Visible.RemoveAll(this);
        ui->Invisible.RemoveAll(this);
        ui->TrayButtonFired.RemoveAll(this);
        ui->HideButtonFired.RemoveAll(this);
        ui->TrayScaleChange.Add(this, &CrossPromoController::OnTrayScaleChange);
        ui->Visible.Add(this, &CrossPromoController::OnSetVisible);
        ui->Invisible.Add(this, &CrossPromoController::OnSetInvisible);
        ui->TrayButtonFired.Add(this, &CrossPromoController::OnTrayButtonFired);
        ui->HideButtonFired.Add(this, &CrossPromoController::OnHideButtonFired);
    }
    // Needs a live drawer with a configuration, because DownloadTextures throws on null.
    DownloadTextures(Configuration());
}

void CrossPromoController::Awake() {
    // Announced as the drawer starts rather than at its first reply, so that no clean-up of the cache runs in
    // between without the drawer's icons.
    TavixNetworkContentProvider::RequiresCachedAssetCleanup();
}

void CrossPromoController::Start() {
    if (m_ScrollItemController) {
        m_ScrollItemController->SetScrollVelocity(m_ScrollSpeed);
        // The unscaled padding is kept as the base for OnTrayScaleChange.
        m_InitialScrollItemPadding = m_ScrollItemController->FixedPadding();
    }
    m_ReachabilityHandler = {this, &CrossPromoController::OnInternetReachabilityChanged};
    TavixInternetReachability::Instance()->RegisterCallback(m_ReachabilityHandler);
}

// The handlers point at this object, so they must all be gone before it is. The reachability
// service is asked for only if it still exists, as it may go first at shutdown.
void CrossPromoController::OnDestroy() {
    if (m_ReachabilityHandler && !TavixInternetReachability::IsInstanceNull())
        TavixInternetReachability::Instance()->UnRegisterCallback(m_ReachabilityHandler);
    if (m_CrossPromoUI) {
        m_CrossPromoUI->TrayScaleChange.RemoveAll(this);
        m_CrossPromoUI->Visible.RemoveAll(this);
        m_CrossPromoUI->Invisible.RemoveAll(this);
        m_CrossPromoUI->TrayButtonFired.RemoveAll(this);
        m_CrossPromoUI->HideButtonFired.RemoveAll(this);
    }
    m_Coroutine.Stop();
}

// Null when no location is enabled or the name is no longer in the document. The pointer leads
// into the configuration's map, so use it at once and don't hold it across a load.
const CrossPromoLocation* CrossPromoController::CurrentLocation() const {
    auto* configuration = Configuration();
    return configuration && !m_CurrentLocationName.empty() ? configuration->Locations().Find(m_CurrentLocationName)
                                                           : nullptr;
}

// Lack of icons matters only with HideTrayIfNoContent on. With that option off, or with no
// configuration, the tray counts as having content.
bool CrossPromoController::TrayHasContent() const {
    const auto* configuration = Configuration();
    return !configuration || !configuration->HideTrayIfNoContent() || m_TrayHasContent;
}

void CrossPromoController::Enable(const std::string& name, CrossPromoConfiguration& configuration) {
    CrossPromoLocation* location = name.empty() ? nullptr : configuration.Locations().Find(name);
    if (!location) {
        Detavix::LogError(TAG,
                          Engine::Format("Location '{0}' was triggered to be Enabled but that location was not found "
                                         "in the CrossPromo.json",
                                         name));
        return;
    }
    // The name stays set until Disable, even when the tray turned out not to be available, so a
    // second Enable of the same place ends here.
    if (name == m_CurrentLocationName) {
        Detavix::LogError(TAG, Engine::Format("Location '{0}' has already been Enabled and another Enable on this "
                                              "location was attempted. Make sure to call Disable() before trying to "
                                              "Enable another location.",
                                              name));
        return;
    }
    if (!m_CurrentLocationName.empty()) {
        Detavix::LogWarning(TAG, Engine::Format("Location '{0}' has already been Enabled and an Enable on location {1} "
                                                "was attempted. Calling Disable() on Location '{0}'. Make sure to "
                                                "Disable a location before Enabling another.",
                                                m_CurrentLocationName, name));
        Disable();
    } else if (!location->m_Enabled) {
        Disable();
        return;
    }
    m_IsActive = true;
    m_CurrentLocationName = name;
    // The edge is set before any state change, so the tray first appears on the right side.
    if (m_CrossPromoUI) m_CrossPromoUI->SetToAnchor(location->m_TrayOrientation);
    // When the session limit is reached the location remains the current one, but no starting
    // state is chosen.
    if (!location->TrayIsAvailable()) return;
    // Raised before the connection is tested, so an Enable while offline also uses up one of the
    // available times.
    ++location->m_CurrentCountTrayWasAvailable;
    if (!TavixInternetReachability::IsOnline()) return;
    m_PauseAutoOpen = false;
    // The location's type decides whether game loops or launches are compared with its thresholds;
    // a count never saved reads as 0.
    const int count =
        SaveManager::Instance()->Load(location->m_FrequencyCountType == CrossPromoLocation::FrequencyType::GAME_LOOPS
                                          ? CrossPromoDrawer::GAME_LOOPS_COUNT_KEY
                                          : CrossPromoDrawer::LAUNCH_COUNT_KEY,
                                      0);
    EvaluateStartState(location->TrayCanStartOpen(), count, location->m_TrayClosedUntilCount,
                       location->m_TrayHiddenUntilCount, location->m_TrayOpenFrequency);
}

void CrossPromoController::EvaluateStartState(bool canStartOpen, int count, int closedUntil, int hiddenUntil,
                                              int frequency) {
    // Thresholds are tested in order. With hidden 2, closed 5 and frequency 3, counts 0 and 1 hide
    // everything, 2 to 4 show just the button, 5 and 8 open the tray, and 6 and 7 leave the state
    // as it is.
    if (count < hiddenUntil) return ChangeState(eState::HIDE_IMMEDIATE_WITHOUT_TRAY_BUTTON);
    if (count < closedUntil) return ChangeState(eState::HIDE_WITH_TRAY_BUTTON);
    // The count is at least closedUntil here, so the difference is never negative, and the test
    // for 0 comes before the modulo to prevent a division by zero.
    if (canStartOpen && frequency != 0 && (count - closedUntil) % frequency == 0) {
        if (auto* configuration = Configuration())
            if (CrossPromoLocation* location = configuration->Locations().Find(m_CurrentLocationName))
                ++location->m_CurrentCountTrayStartedOpen;
        SendOpenTelemetry(eTelemetryOpenReason::startOpen);
        ChangeState(eState::SHOW);
    }
}

void CrossPromoController::Disable() {
    m_CurrentLocationName.clear();
    m_PauseAutoOpen = true;
    // From here a finished download still updates the row but no longer changes the tray's state.
    m_IsActive = false;
    // Until the first reply there are no visuals: nothing to show or hide.
    if (m_CrossPromoUI) {
        if (!m_CrossPromoUI->IsVisible()) m_CrossPromoUI->SetVisible(true, true);
        // Sent while the tapped apps are still known; the hide that follows clears them.
        if (m_State == eState::SHOW) SendCloseTelemetry(eTelemetryCloseReason::automatic);
        if (m_State != eState::HIDE_IMMEDIATE_WITHOUT_TRAY_BUTTON)
            ChangeState(eState::HIDE_IMMEDIATE_WITHOUT_TRAY_BUTTON);
    } else {
        // Without visuals the state is only recorded, so a later ChangeState compares with the
        // right value.
        m_State = eState::HIDE_IMMEDIATE_WITHOUT_TRAY_BUTTON;
    }
    const auto* configuration = Configuration();
    if (configuration && configuration->DestroyCrossPromoOnDisable()) {
        // Kept to the end, since the steps above still use the visuals and the configuration held
        // by the drawer.
        Engine::Destroy(GetGameObject());
        if (!CrossPromoDrawer::IsInstanceNull()) Engine::Destroy(CrossPromoDrawer::Instance()->GetGameObject());
    }
}

void CrossPromoController::ChangeState(eState newState, bool force) {
    // Asking for the present state does nothing unless forced. Force is for applying it again
    // after the surroundings changed: the visuals became visible, or icons arrived for a tray that
    // had none.
    if (newState == m_State && !force) return;
    m_State = newState;
    switch (newState) {
        case eState::HIDE_WITH_TRAY_BUTTON: Hide(false, false); break;
        case eState::HIDE_IMMEDIATE_WITH_TRAY_BUTTON: Hide(true, false); break;
        case eState::HIDE_WITHOUT_TRAY_BUTTON: Hide(false, true); break;
        case eState::HIDE_IMMEDIATE_WITHOUT_TRAY_BUTTON: Hide(true, true); break;
        case eState::SHOW: Show(); break;
    }
}

void CrossPromoController::Show() {
    // The state is already SHOW at this point even if nothing appears. OnDownloadComplete counts
    // on that and forces SHOW again once there is content.
    if (!TrayHasContent() || !m_CrossPromoUI) return;
    const auto* configuration = Configuration();
    // Unpausing starts no motion by itself; AutoScroll begins after its full wait. Without a
    // configuration the row stays paused.
    SetPauseScrolling(!(configuration && configuration->AutoScrollingEnabled()));
    m_CrossPromoUI->Show();
    // The row goes back to its start on the first show only, so later shows keep the player's
    // place. If the visuals are not visible yet, the reset is left for OnSetVisible.
    if (!m_HasScrollControllerReset) {
        m_HasScrollControllerReset = true;
        if (m_CrossPromoUI->IsVisible())
            ResetRow();
        else
            m_ResetScrollControllerUponVisible = true;
    }
}

void CrossPromoController::Hide(bool hideImmediately, bool hideTrayButton) {
    // The wait for automatic opening starts afresh from each hide.
    m_AutoOpenTimer = 0.0f;
    StopScrolling();
    // Without the pause, Update could start the scroll again behind a closed tray.
    m_PauseScrolling = true;
    if (m_CrossPromoUI) m_CrossPromoUI->Hide(hideImmediately, hideTrayButton, TrayHasContent());
    // The close action gets the tapped apps before they are cleared for the next opening.
    OnCrossPromoControllerCloseAction(m_CurrentAppNamesTapped);
    m_CurrentAppNamesTapped.clear();
}

void CrossPromoController::SetPauseScrolling(bool pause) {
    m_PauseScrolling = pause;
    if (pause) StopScrolling();
}

// Also ends a running acceleration, which would otherwise go on pushing the row in the next frame.
void CrossPromoController::StopScrolling() {
    m_Coroutine.Stop();
    if (m_ScrollItemController) m_ScrollItemController->StopScroll();
    m_ScrollTimer = 0.0f;
}

bool CrossPromoController::IsFrequencyValid(int configFrequency, int currentCount) {
    // A frequency of 0 never matches, and testing it first avoids a modulo by zero. With 3, the
    // counts 0, 3 and 6 match.
    return configFrequency != 0 && currentCount % configFrequency == 0;
}

bool CrossPromoController::IsRunning2xResolution() {
    return HardwareManager::Instance()->IsRunning2xResolution();
}

void CrossPromoController::Update() {
    AutoScroll();
    AutoOpen();
}

void CrossPromoController::AutoScroll() {
    if (m_PauseScrolling || !m_CrossPromoUI || !m_CrossPromoUI->IsVisible() || !m_ScrollItemController) return;
    // Time is counted only while the row stands still, can scroll and has no acceleration under
    // way.
    if (!m_ScrollItemController->IsScrollable() || m_ScrollItemController->IsScrolling() || m_Coroutine.IsRunning())
        return;
    m_ScrollTimer += Engine::Time::DeltaTime();
    if (m_ScrollTimer <= SCROLL_TIME_OUT) return;
    StartScrolling();
    // Cleared even if StartScrolling declined, so the next attempt comes after another full wait.
    m_ScrollTimer = 0.0f;
}

void CrossPromoController::StartScrolling() {
    // Other scroll behaviours get no automatic motion. The controller pointer needs no test, as
    // AutoScroll has made it.
    if (!m_ScrollItemController->GetScrollBehaviour().As<MomentumScrollBehaviour>()) return;
    m_Coroutine.Stop();
    m_Coroutine = StartRoutine(Accelerate());
}

Engine::Routine CrossPromoController::Accelerate() {
    const float target = m_ScrollSpeed;
    // An auto-scroll starts only while the row stands still, so it starts from rest and gains speed evenly.
    const float start = 0.0f;
    float speed = start;
    float elapsed = 0.0f;
    while (elapsed < SCROLL_ACCELERATION_TIME) {
        // Tested in each frame, because the tray can be paused or hidden between two of them.
        if (m_PauseScrolling || !m_CrossPromoUI || !m_CrossPromoUI->IsVisible()) co_return;
        const float delta = Engine::Time::DeltaTime();
        // Adds a share of the target in proportion to the frame time. If the target were 60 and
        // the acceleration time 2 seconds, a frame of 0.1 seconds would add 3.
        speed += (target - start) / SCROLL_ACCELERATION_TIME * delta;
        elapsed += delta;
        // Size and direction go separately: a speed of -60 is passed as 60 with false. The
        // direction comes from the target, because the speed itself is close to zero at the start.
        m_ScrollItemController->ScrollLoop(std::abs(speed), target >= 0.0f);
        co_await Engine::WaitForNextFrame();
    }
}

void CrossPromoController::AutoOpen() {
    const auto* configuration = Configuration();
    // An AutoOpenTime of 0 switches the feature off. Otherwise time runs in all the hidden states,
    // with or without the tray button.
    if (!configuration || configuration->AutoOpenTime() == 0.0f || m_PauseAutoOpen || m_State == eState::SHOW) return;
    m_AutoOpenTimer += Engine::Time::DeltaTime();
    if (m_AutoOpenTimer <= configuration->AutoOpenTime()) return;
    // Cleared here as well as in Hide, so the timer is at zero while the tray is open.
    m_AutoOpenTimer = 0.0f;
    SendOpenTelemetry(eTelemetryOpenReason::automatic);
    ChangeState(eState::SHOW);
}

void CrossPromoController::OnTrayButtonFired() {
    if (m_State != eState::SHOW) {
        SendOpenTelemetry(eTelemetryOpenReason::player);
        ChangeState(eState::SHOW);
        return;
    }
    // With the tray open the button works as a close button, but only where the location allows
    // it.
    const CrossPromoLocation* location = CurrentLocation();
    if (location && location->m_AllowTrayToClose) OnHideButtonFired();
}

void CrossPromoController::OnHideButtonFired() {
    // Goes first, because the state change leads to Hide, which empties the tapped list reported
    // here.
    SendCloseTelemetry(eTelemetryCloseReason::player);
    ChangeState(eState::HIDE_WITH_TRAY_BUTTON);
}

void CrossPromoController::SendOpenTelemetry(eTelemetryOpenReason reason) {
    // Reason and time are kept for SendCloseTelemetry, which reports them with the matching close,
    // so this must run for each opening.
    m_CurrentOpenReason = reason;
    m_TrayOpenTime = Engine::DateTime::Now();
    TavixTelemetry::LogEvent(DISPLAY_EVENT, {{"location", m_CurrentLocationName},
                                             {"open_reason", std::string(Engine::EnumName(reason))},
                                             {"nb_icon_displayed", std::to_string(m_CurrentNumberOfActiveItems)}});
}

void CrossPromoController::SendCloseTelemetry(eTelemetryCloseReason reason) {
    // Whole seconds, rounded to the nearest: 12.4 becomes 12 and 2.5 becomes 3.
    const double seconds = (Engine::DateTime::Now() - m_TrayOpenTime).TotalSeconds();
    TavixTelemetry::LogEvent(CLOSE_EVENT, {{"location", m_CurrentLocationName},
                                           {"duration", std::to_string(static_cast<long long>(std::llround(seconds)))},
                                           {"open_reason", std::string(Engine::EnumName(m_CurrentOpenReason))},
                                           {"close_reason", std::string(Engine::EnumName(reason))},
                                           {"nb_icon_displayed", std::to_string(m_CurrentNumberOfActiveItems)},
                                           {"nb_icon_tapped", std::to_string(m_CurrentAppNamesTapped.size())}});
}

void CrossPromoController::OnIconItemFired(const std::string& appCode) {
    // The same app tapped twice is counted twice in the number of taps.
    if (!appCode.empty()) m_CurrentAppNamesTapped.push_back(appCode);
    const int index = m_CrossPromoItems.IndexOf(appCode);
    // Positions start at 1, and 0 means the app is not in the map. The place is taken from the
    // item map, which also keeps apps that lost their entry, and not from what is on screen.
    const int position = index < 0 ? 0 : index + 1;
    DrawerUserActivity::AddTelemetry(DrawerUserActivity::AppPosition, std::to_string(position));
    DrawerUserActivity::AddDrawerAppTappedPosition(position);
    AgeGateTelemetry::AddProperty(AgeGateTelemetry::PARENT_POSITION_NUMBER, std::to_string(position));
}

void CrossPromoController::OnInternetReachabilityChanged(bool reachable) {
    if (!reachable) {
        // Keeps the timer from opening the tray while offline; it runs again only when an active
        // location comes back online.
        m_PauseAutoOpen = true;
        if (m_CrossPromoUI) {
            if (m_State == eState::SHOW) SendCloseTelemetry(eTelemetryCloseReason::automatic);
            ChangeState(eState::HIDE_WITHOUT_TRAY_BUTTON);
        }
        Tavix::NativeUtilities::Utils::CloseStore();
        StopAllRoutines();
        return;
    }
    // The tray comes back closed with its button, even if it was open when the connection was
    // lost.
    if (m_IsActive && m_CrossPromoUI) {
        m_PauseAutoOpen = false;
        ChangeState(eState::HIDE_WITH_TRAY_BUTTON);
    }
    // Runs for an inactive drawer too, so that the icons are ready for the next Enable.
    DownloadTextures(Configuration());
}

void CrossPromoController::DownloadTextures(CrossPromoConfiguration* configuration) {
    // Null is the caller's mistake and is refused, while an empty list of addresses is normal and
    // ends quietly without a reply.
    if (!configuration) throw Engine::ArgumentNull("configuration");
    const std::vector<std::string> uris = configuration->GetRemoteTextureUris();
    if (uris.empty()) return;
    TavixNetworkContentProvider::Download(&uris, {this, &CrossPromoController::OnDownloadComplete}, true);
}

void CrossPromoController::OnDownloadComplete() {
    auto* configuration = Configuration();
    if (!configuration) return;
    // The order matters: the load settles which apps are listed, the save stores the rotation
    // index for next time, and UpdateScrollData then makes items for the list just loaded.
    configuration->Load();
    configuration->SaveAppCycleSettings();
    UpdateScrollData(*configuration);

    // Taken after the load, so that this and the later test use the same HideTrayIfNoContent, and
    // before the flag is cleared, so that a change from empty to filled can be seen.
    const bool contentBefore = TrayHasContent();
    m_TrayHasContent = false;
    std::vector<std::string> displayed;
    const Engine::Ref<ScrollData> data = m_ScrollItemController ? m_ScrollItemController->GetScrollData() : nullptr;
    for (const auto& [code, app] : configuration->AppDetails()) {
        const auto* found = m_CrossPromoItems.Find(code);
        // An app may have no item if the template could not be used, or an empty reference if its
        // entry was destroyed earlier for lack of an icon.
        if (!found || !*found || !app) continue;
        const Engine::Ref<CrossPromoItem> item = *found;
        item->SetStore(app->StoreKey());
        // Must come before TrayIconImagePath, which would otherwise return the icon chosen last
        // time.
        app->CalculateWeightedCreative();
        Engine::Owned<Engine::Texture> icon = TavixNetworkContentProvider::GetTextureForUri(app->TrayIconImagePath());
        Engine::Owned<Engine::Texture> mask =
            configuration->MaskImagePath().empty()
                ? Engine::Owned<Engine::Texture>()
                : TavixNetworkContentProvider::GetTextureForUri(configuration->MaskImagePath());
        Engine::Owned<Engine::Texture> highlight =
            configuration->HighlightImagePath().empty()
                ? Engine::Owned<Engine::Texture>()
                : TavixNetworkContentProvider::GetTextureForUri(configuration->HighlightImagePath());
        // Has to be read before the icon is moved into the item below; after the move it would no
        // longer tell whether one arrived.
        const bool hasIcon = static_cast<bool>(icon);
        // The list entry above the item is what was made inactive, and what the row lists.
        const Engine::Ref<Engine::GameObject> entry =
            item->ParentScrollDataItem() ? item->ParentScrollDataItem()->GetGameObject() : item->GetGameObject();
        if (hasIcon) m_TrayHasContent = true;
        // Undoes the inactive start that UpdateScrollData gave the entry with this option on.
        if (configuration->HideTrayIfNoContent() && hasIcon) entry->SetActive(true);
        // With the option off the button works even before its icon is there.
        if (item->Button()) item->Button()->SetEnabled(configuration->DisableAppButtonUntilLoaded() ? hasIcon : true);
        item->SetTextures(std::move(icon), std::move(mask), std::move(highlight));
        if (!hasIcon) {
            // Its app keeps its place in the map, so that it is not made again.
            if (item->ParentScrollDataItem()) item->ParentScrollDataItem()->SetEnabled(false);
            // Refreshed between disabling and destroying, so the row can let go of the entry
            // before its object goes.
            if (data) data->RefreshComponentList();
            Engine::Destroy(entry);
            continue;
        }
        displayed.push_back(code);
    }
    DrawerUserActivity::AddTelemetry(DrawerUserActivity::NbIconsDisplayed, std::to_string(displayed.size()));
    DrawerUserActivity::AddTelemetry(DrawerUserActivity::ListIconsDisplayed, Engine::Strings::Join(displayed, ","));
    // Items that were waiting for their icon were left out of the list while inactive: list them now.
    if (configuration->HideTrayIfNoContent() && data) data->RefreshComponentList();
    // Replaces the provisional number from UpdateScrollData with the icons really shown; the open
    // and close events report it.
    m_CurrentNumberOfActiveItems = static_cast<int>(displayed.size());
    if (data) ResetRow();

    if (!m_IsActive) return;
    if (TrayHasContent()) {
        // With HideTrayIfNoContent off both tests are true and the method ends here, so new icons
        // never disturb the state. The steps below run when the first icons reach an empty tray.
        if (contentBefore) return;
        if (m_State == eState::SHOW)
            ChangeState(eState::SHOW, true);
        else if (m_State != eState::HIDE_WITH_TRAY_BUTTON)
            ChangeState(eState::HIDE_WITH_TRAY_BUTTON);
        return;
    }
    // Reached with no icon at all and the option on. An open tray is reported as closed by the
    // system before it is hidden along with its button.
    if (m_State == eState::SHOW) SendCloseTelemetry(eTelemetryCloseReason::automatic);
    ChangeState(eState::HIDE_WITHOUT_TRAY_BUTTON);
}

void CrossPromoController::UpdateScrollData(CrossPromoConfiguration& configuration) {
    if (!m_ScrollItemController) return;
    Engine::Ref<ScrollData> data = m_ScrollItemController->GetScrollData();
    if (!data) return;
    const auto prefab = Engine::Resources::Load<Engine::GameObject>(ITEM_TEMPLATE);
    for (const auto& [code, app] : configuration.AppDetails()) {
        // An app already in the map keeps its item across downloads, so its handler is added just
        // once. Without the template no items are made.
        if (m_CrossPromoItems.Contains(code) || !prefab) continue;
        const auto object = Engine::Instantiate(prefab, data->GetTransform());
        object->SetName(code);
        object->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        const auto entry = object->GetComponent<ScrollDataItem>();
        if (entry) entry->SetItemId(code);
        const auto item = object->GetComponentInChildren<CrossPromoItem>(Engine::Search::IncludeInactive);
        // A template without the item component is of no use, so the copy is removed. The code
        // stays out of the map and is tried again next time.
        if (!item) {
            Engine::Destroy(object);
            continue;
        }
        item->SetName(code);
        item->ButtonFired.Add(this, &CrossPromoController::OnIconItemFired);
        // With HideTrayIfNoContent on, the entry waits inactive until OnDownloadComplete finds its
        // icon. With it off, the entry shows at once and at most its button is held back.
        object->SetActive(!configuration.HideTrayIfNoContent());
        if (!configuration.HideTrayIfNoContent() && configuration.DisableAppButtonUntilLoaded() && item->Button())
            item->Button()->SetEnabled(false);
        m_CrossPromoItems.Add(code, item);
    }
    int inactive = 0;
    for (const auto& [code, item] : m_CrossPromoItems) {
        // The configuration returns null for an app no longer listed. Its item is put out of sight
        // but stays in the map.
        if (!item || configuration[code]) continue;
        item->GetGameObject()->SetActive(false);
        ++inactive;
    }
    m_CurrentNumberOfActiveItems = m_CrossPromoItems.Count() - inactive;
    // Comes after the entries were switched on or off, so the row lists the new set.
    data->RefreshComponentList();
}

void CrossPromoController::ResetRow() {
    // Cleared on any reset, so one that was put off is not done a second time.
    m_ResetScrollControllerUponVisible = false;
    if (m_ScrollItemController) m_ScrollItemController->ResetScrollController();
}

void CrossPromoController::OnSetVisible(bool instant) {
    if (m_ScrollTouchController) m_ScrollTouchController->SetActive(true);
    // Applies the present state again to visuals that have just appeared, unless the change was
    // instant.
    if (!instant) ChangeState(m_State, true);
    // Makes up for a reset asked for while the row could not be seen.
    if (m_ResetScrollControllerUponVisible) ResetRow();
}

void CrossPromoController::OnSetInvisible(bool) {
    // Stops a scroll in progress and its timer, so the wait begins again when the visuals return.
    StopScrolling();
    if (m_ScrollTouchController) m_ScrollTouchController->SetActive(false);
}

void CrossPromoController::OnTrayScaleChange(float scale) {
    // Scales the original padding and not the present one, so changes don't pile up: from 10, a
    // scale of 0.5 gives 5, and a later 0.8 gives 8, not 4.
    if (m_ScrollItemController) m_ScrollItemController->SetFixedPadding(m_InitialScrollItemPadding * scale);
    // New padding shifts the items, so the row is laid out again now if it can be seen and
    // otherwise when it next becomes visible.
    if (m_CrossPromoUI && m_CrossPromoUI->IsVisible())
        ResetRow();
    else
        m_ResetScrollControllerUponVisible = true;
}

}  // namespace Tavix::CrossPromo
