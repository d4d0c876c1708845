/*
 * Declares the state, timers and entry points of the component that drives the drawer's tray. A
 * location and its configuration come in through Enable, a wanted state through ChangeState, and
 * CrossPromoUI reads the outcome back with CurrentState, IsActive and CurrentLocation to choose
 * which buttons to draw. The members start in a resting condition: inactive, hidden without a
 * button, and with scrolling and auto-opening both paused.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"
#include "services/network/drawer/CrossPromoConfiguration.h"

class ScrollItemController;

namespace Tavix::CrossPromo {

class CrossPromoItem;
class CrossPromoUI;

/// Decides when the tray hides, closes or opens, scrolls its row, and fills it with icons once they are downloaded.
class CrossPromoController final : public Engine::Component {
public:
    // The four hiding values pair two choices: slide away or vanish at once, and keep or drop the
    // tray button. CrossPromoUI tests the two WITHOUT values to turn off the parents of all four
    // tray buttons, and SHOW to tell an open tray from a closed one, so a new value needs a look
    // at UpdateTrayButton there.
    enum class eState {
        HIDE_WITH_TRAY_BUTTON = 0,
        HIDE_IMMEDIATE_WITH_TRAY_BUTTON = 1,
        HIDE_WITHOUT_TRAY_BUTTON = 2,
        HIDE_IMMEDIATE_WITHOUT_TRAY_BUTTON = 3,
        SHOW = 4
    };
    // This list repeats the enumerators above, so a value added there belongs here too.
    friend ENGINE_ENUM(eState, HIDE_WITH_TRAY_BUTTON, HIDE_IMMEDIATE_WITH_TRAY_BUTTON, HIDE_WITHOUT_TRAY_BUTTON,
                       HIDE_IMMEDIATE_WITHOUT_TRAY_BUTTON, SHOW);
    enum class eTelemetryOpenReason { automatic = 0, player = 1, startOpen = 2 };
    friend ENGINE_ENUM(eTelemetryOpenReason, automatic, player, startOpen);
    enum class eTelemetryCloseReason { automatic = 0, player = 1 };
    friend ENGINE_ENUM(eTelemetryCloseReason, automatic, player);

    static constexpr float SCROLL_TIME_OUT = 3.0f;
    static constexpr float SCROLL_ACCELERATION_TIME = 2.0f;
    static constexpr const char* TAG = "CrossPromoDrawer";
    static constexpr const char* ITEM_TEMPLATE = "Prefabs/CrossPromoScrollDataItem";
    static constexpr const char* DISPLAY_EVENT = "DisplayCrossPromoDrawer";
    static constexpr const char* CLOSE_EVENT = "CloseCrossPromoDrawer";

    static void Describe(Engine::Fields<CrossPromoController>& fields);

    void Init(const Engine::Ref<CrossPromoUI>& ui);
    void Enable(const std::string& locationName, CrossPromoConfiguration& configuration);
    void Disable();
    void ChangeState(eState newState, bool force = false);
    void Show();
    void Hide(bool hideImmediately, bool hideTrayButton);
    void StopScrolling();
    static bool IsFrequencyValid(int configFrequency, int currentCount);
    static bool IsRunning2xResolution();
    /// The start rule of an enabling.
    void EvaluateStartState(bool canStartOpen, int count, int closedUntil, int hiddenUntil, int frequency);

    bool PauseScrolling() const { return m_PauseScrolling; }
    void SetPauseScrolling(bool pause);
    bool IsActive() const { return m_IsActive; }
    bool TrayHasContent() const;
    // Null means that no location applies; CrossPromoUI then treats the tray as one that may not
    // be closed.
    const CrossPromoLocation* CurrentLocation() const;
    const std::string& CurrentLocationName() const { return m_CurrentLocationName; }
    eState CurrentState() const { return m_State; }
    // Hands out the live map by reference, so a caller that keeps it sees later changes and must
    // not outlive the controller.
    const Engine::OrderedMap<std::string, Engine::Ref<CrossPromoItem>>& Items() const { return m_CrossPromoItems; }
    int CurrentNumberOfActiveItems() const { return m_CurrentNumberOfActiveItems; }

    Engine::Event<const std::vector<std::string>&> OnCrossPromoControllerCloseAction;

    void OnSetVisible(bool instant);
    void OnSetInvisible(bool instant);
    void OnTrayButtonFired();
    void OnHideButtonFired();
    void OnTrayScaleChange(float scale);
    void OnIconItemFired(const std::string& appCode);
    void OnDownloadComplete();
    void OnInternetReachabilityChanged(bool reachable);

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    CrossPromoConfiguration* Configuration() const;
    void DownloadTextures(CrossPromoConfiguration* configuration);
    void UpdateScrollData(CrossPromoConfiguration& configuration);
    void AutoScroll();
    void AutoOpen();
    void StartScrolling();
    Engine::Routine Accelerate();
    void ResetRow();
    void SendOpenTelemetry(eTelemetryOpenReason reason);
    void SendCloseTelemetry(eTelemetryCloseReason reason);

    Engine::Ref<ScrollItemController> m_ScrollItemController;
    float m_ScrollSpeed = 50.0f;
    Engine::Ref<Engine::GameObject> m_ScrollTouchController;
    Engine::Ref<CrossPromoUI> m_CrossPromoUI;
    // Starts at the full time-out rather than at zero.
    float m_ScrollTimer = SCROLL_TIME_OUT;
    float m_AutoOpenTimer = 0.0f;
    Engine::RoutineHandle m_Coroutine;
    // With this starting value CrossPromoUI shows none of the tray buttons, even once m_IsActive
    // is true.
    eState m_State = eState::HIDE_WITHOUT_TRAY_BUTTON;
    bool m_HasScrollControllerReset = false;
    bool m_PauseScrolling = true;
    bool m_PauseAutoOpen = true;
    // While this is false CrossPromoUI shows no tray button, whatever m_State holds.
    bool m_IsActive = false;
    Engine::OrderedMap<std::string, Engine::Ref<CrossPromoItem>> m_CrossPromoItems;
    bool m_TrayHasContent = false;
    std::string m_CurrentLocationName;
    float m_InitialScrollItemPadding = 0.0f;
    eTelemetryOpenReason m_CurrentOpenReason = eTelemetryOpenReason::automatic;
    Engine::DateTime m_TrayOpenTime;
    std::vector<std::string> m_CurrentAppNamesTapped;
    int m_CurrentNumberOfActiveItems = 0;
    bool m_ResetScrollControllerUponVisible = false;
    Engine::Action<bool> m_ReachabilityHandler;
};

}  // namespace Tavix::CrossPromo
