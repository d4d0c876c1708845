#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/initialization/ModuleInitializer.h"
#include "core/patterns/SingletonComponent.h"
#include "core/time/Timer.h"
#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"
#include "persistence/config/DynamicConfiguration.h"
#include "presentation/screenfit/RepositionToResizeCam.h"
#include "services/network/creatives/TavixNetworkCreatives.h"
#include "ui/flow/screens/View.h"

class UIButton;
class UIPanel;
class LocalizedText;
class ActionUIButton;
class ScrollItemController;

namespace Engine {
class MeshRenderer;
class Material;
class Renderer;
}  // namespace Engine

namespace Tavix::CrossPromo {

class CrossPromoItem;
class CrossPromoUI;
class CrossPromoController;

/// The screen edge of the tray.
enum class eScreenPosition { BOTTOM = 0, TOP = 1 };
ENGINE_ENUM(eScreenPosition, BOTTOM, TOP);

/// One app of the drawer and its creatives.
class CrossPromoAppData {
public:
    explicit CrossPromoAppData(std::string appAcronym);

    const std::string& AppAcronym() const { return m_AppAcronym; }
    std::shared_ptr<TavixStudios::TavixNetwork::AppMetadata> AppMetadata() const;
    std::string StoreKey() const;
    std::string AppFullTitle() const;
    /// The icon chosen by weight last.
    std::string TrayIconImagePath() const;
    bool CheckUserInterest() const;
    void CalculateWeightedCreative();

private:
    std::string m_AppAcronym;
};

/// The rules of one place that shows the drawer.
class CrossPromoLocation {
public:
    enum class FrequencyType { LAUNCHES = 0, GAME_LOOPS = 1 };
    friend ENGINE_ENUM(FrequencyType, LAUNCHES, GAME_LOOPS);

    static CrossPromoLocation FromTable(const Engine::Table& table);

    bool TrayIsAvailable() const {
        return m_MaxCountAvailable == 0 || m_CurrentCountTrayWasAvailable < m_MaxCountAvailable;
    }
    bool TrayCanStartOpen() const { return m_MaxCountOpen == 0 || m_CurrentCountTrayStartedOpen < m_MaxCountOpen; }

    bool m_Enabled = true;
    int m_SkipUntilSessionCount = 0;
    FrequencyType m_FrequencyCountType = FrequencyType::LAUNCHES;
    int m_TrayClosedUntilCount = 0;
    int m_TrayHiddenUntilCount = 2;
    int m_TrayOpenFrequency = 1;
    int m_MaxCountOpen = 0;
    int m_MaxCountAvailable = 0;
    bool m_AllowTrayToClose = false;
    eScreenPosition m_TrayOrientation = eScreenPosition::BOTTOM;
    int m_CurrentCountTrayStartedOpen = 0;
    int m_CurrentCountTrayWasAvailable = 0;
};

/// The document "TavixNetworkDrawer": the drawer's apps, its places and how its tray behaves.
class CrossPromoConfiguration final : public TavixStudios::Configurations::DynamicConfiguration {
public:
    static constexpr std::string_view CONFIG_FILENAME = "TavixNetworkDrawer";
    static constexpr const char* APP_POSITION_SAVE_KEY = "TavixNetworkDrawerAppPosition";
    /// The app that the rotation always puts fifth, or last in a shorter list.
    static constexpr std::string_view PinnedAppCode = "MRB";
    enum class eAdTextPosition { LEFT = 0, RIGHT = 1 };
    friend ENGINE_ENUM(eAdTextPosition, LEFT, RIGHT);

    std::string Key() const override { return std::string(CONFIG_FILENAME); }

    /// Throws ArgumentNullException "hashtable" for null.
    static Engine::OrderedMap<std::string, CrossPromoLocation> GetLocationEntries(
        const Engine::OrderedMap<std::string, CrossPromoLocation>& previous, const Engine::Table* table);
    void FilterAppsByCycleType();
    void SaveAppCycleSettings();
    std::vector<std::string> GetRemoteTextureUris() const;
    std::vector<std::string> TextureUris() const { return GetRemoteTextureUris(); }
    /// Null for an app that is not listed.
    std::shared_ptr<CrossPromoAppData> operator[](const std::string& appCode) const;

    bool Enabled() const { return m_Enabled; }
    bool ShowAgeGate() const { return m_ShowAgeGate; }
    bool ShowAgeGateImage() const { return m_ShowAgeGateImage; }
    float AgeGateMessageDisplayDelay() const { return m_AgeGateMessageDisplayDelay; }
    float AutoOpenTime() const { return m_AutoOpenTime; }
    int StandardImageResolution() const { return m_StandardImageResolution; }
    float CrossPromoSceneFadeInTime() const { return m_CrossPromoSceneFadeInTime; }
    bool SkipLandingPage() const { return m_SkipLandingPage; }
    float TrayTargetAspectRatio() const { return m_TrayTargetAspectRatio; }
    float TrayScaler() const { return m_TrayScaler; }
    const std::string& AdTextLocalizationKey() const { return m_AdTextLocalizationKey; }
    const std::string& AdText() const { return m_AdText; }
    const std::string& MaskImagePath() const { return m_Mask; }
    const std::string& HighlightImagePath() const { return m_Highlight; }
    eAdTextPosition AdTextPosition() const { return m_AdTextPosition; }
    bool HideTrayIfNoContent() const { return m_HideTrayIfNoContent; }
    float TrayPopUpTime() const { return m_TrayPopUpTime; }
    bool DisableAppButtonUntilLoaded() const { return m_DisableAppButtonUntilLoaded; }
    bool AutoScrollingEnabled() const { return m_AutoScrollingEnabled; }
    bool SuppressExitGate() const { return m_SuppressExitGateOnSuccess; }
    bool DestroyCrossPromoOnDisable() const { return m_DestroyCrossPromoOnDisable; }
    const std::string& CycleType() const { return m_CycleType; }
    const Engine::OrderedMap<std::string, std::shared_ptr<CrossPromoAppData>>& AppDetails() const {
        return m_AppDetails;
    }
    Engine::OrderedMap<std::string, CrossPromoLocation>& Locations() { return m_Locations; }
    int AppIndex() const { return m_AppIndex; }

private:
    void LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) override;

    bool m_Enabled = true;
    bool m_ReprioritizeInstalledApps = true;
    bool m_ShowInstalledApps = false;
    bool m_SkipLandingPage = false;
    bool m_ShowAgeGate = false;
    bool m_ShowAgeGateImage = true;
    float m_AgeGateMessageDisplayDelay = 1.0f;
    float m_AutoOpenTime = 15.0f;
    int m_StandardImageResolution = 128;
    float m_CrossPromoSceneFadeInTime = 1.0f;
    std::string m_AppCampaignToken;
    std::string m_ProviderToken;
    float m_TrayTargetAspectRatio = 1.333333f;
    float m_TrayScaler = 1.0f;
    std::string m_AdTextLocalizationKey = "AD_WORD";
    std::string m_AdText = "AD";
    std::string m_Mask;
    std::string m_Highlight;
    eAdTextPosition m_AdTextPosition = eAdTextPosition::LEFT;
    bool m_HideTrayIfNoContent = false;
    float m_TrayPopUpTime = 0.3f;
    bool m_DisableAppButtonUntilLoaded = false;
    Engine::OrderedMap<std::string, std::shared_ptr<CrossPromoAppData>> m_AppDetails;
    Engine::OrderedMap<std::string, CrossPromoLocation> m_Locations;
    std::vector<std::string> m_ReorderedAppList;
    int m_MaxNbIconInTray = 0;
    int m_AppIndex = 0;
    // Off until a document is read.
    bool m_AutoScrollingEnabled = false;
    std::string m_CycleType = "NoCycle";
    bool m_SuppressExitGateOnSuccess = false;
    bool m_DestroyCrossPromoOnDisable = true;
};

/// Places one of the tray's parts for the screen, against a view whose size can be scaled.
class ResettableRepositionToResizeCam final : public RepositionToResizeCam {
public:
    static void Describe(Engine::Fields<ResettableRepositionToResizeCam>& fields);
    void Refresh(bool forceReposition) override;
    Engine::Vector3 StartPosition() const { return m_StartPosition; }
    void SetStartPosition(Engine::Vector3 position) { m_StartPosition = position; }
    Engine::Vector2 Scaler() const { return m_Scaler; }
    void SetScaler(Engine::Vector2 scaler) { m_Scaler = scaler; }

private:
    Engine::Vector2 m_Scaler{1.0f, 1.0f};
};

/// Decides when the tray hides, closes or opens, scrolls its row, and fills it with icons once they are downloaded.
class CrossPromoController final : public Engine::Component {
public:
    enum class eState {
        HIDE_WITH_TRAY_BUTTON = 0,
        HIDE_IMMEDIATE_WITH_TRAY_BUTTON = 1,
        HIDE_WITHOUT_TRAY_BUTTON = 2,
        HIDE_IMMEDIATE_WITHOUT_TRAY_BUTTON = 3,
        SHOW = 4
    };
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
    const CrossPromoLocation* CurrentLocation() const;
    const std::string& CurrentLocationName() const { return m_CurrentLocationName; }
    eState CurrentState() const { return m_State; }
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
    float m_ScrollTimer = SCROLL_TIME_OUT;
    float m_AutoOpenTimer = 0.0f;
    Engine::RoutineHandle m_Coroutine;
    eState m_State = eState::HIDE_WITHOUT_TRAY_BUTTON;
    bool m_HasScrollControllerReset = false;
    bool m_PauseScrolling = true;
    bool m_PauseAutoOpen = true;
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

/// The tray's visuals: its sliding panels, its tab and close buttons, the advertisement label and its scale.
class CrossPromoUI final : public Engine::Component {
public:
    using eScreenPosition = CrossPromo::eScreenPosition;
    static constexpr float HIDDEN_POSITION_DIFFERENCE = 160.0f;
    static constexpr const char* TRAY_IN_SOUND = "Audio/SFX/Network_TrayIn";
    static constexpr const char* TRAY_OUT_SOUND = "Audio/SFX/Network_TrayOut";

    static void Describe(Engine::Fields<CrossPromoUI>& fields);

    void SetToAnchor(eScreenPosition position);
    void SetToTopAnchor();
    void SetToBottomAnchor();
    void Show();
    void Hide(bool hideImmediately, bool hideTrayButton, bool trayHasContent);
    void SetVisible(bool visible, bool instant);
    void SetCloseButtonVisible(bool visible);
    void UpdateTrayButton();
    void UpdateAdvertisementText(const CrossPromoConfiguration& configuration);
    void UpdateTrayScale(const CrossPromoConfiguration& configuration);
    void OnConfigurationUpdated(CrossPromoConfiguration& configuration);
    bool IsVisible() const { return m_IsVisible; }
    bool IsTrayOpen() const { return m_IsTrayOpen; }
    eScreenPosition CurrentPosition() const { return m_CurrentPosition; }
    float InverseTrayScaler() const { return m_InverseTrayScaler; }

    Engine::Event<> TrayOpened;
    Engine::Event<> TrayClosed;
    Engine::Event<bool> Visible;
    Engine::Event<bool> Invisible;
    Engine::Event<float> TrayScaleChange;
    Engine::Event<> TrayButtonFired;
    Engine::Event<> HideButtonFired;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void SetToAnchor(float difference, const Engine::Ref<Engine::Transform>& anchor);
    void OnPanelAnimationComplete(bool hidden);
    void OnTimeSpentDone();
    void SetupBackground();
    void SlideButtonPanels(bool in, bool immediate);
    bool AllowsClosing() const;
    CrossPromoController* Controller() const;

    Engine::Ref<Engine::Renderer> m_Background;
    std::vector<Engine::Ref<Engine::Renderer>> m_DarkenedBackgrounds;
    Engine::Ref<Engine::Renderer> m_AdvertisementTextBackground;
    Engine::Ref<LocalizedText> m_AdvertisementText;
    Engine::Ref<Engine::Transform> m_Root;
    Engine::Ref<Engine::GameObject> m_TouchBlocker;
    Engine::Ref<UIPanel> m_Panel;
    Engine::Ref<UIPanel> m_TopPanel;
    Engine::Ref<UIPanel> m_BottomPanel;
    Engine::Ref<Engine::Transform> m_ScrollLimitParent;
    Engine::Ref<ResettableRepositionToResizeCam> m_TrayButtonParent;
    Engine::Ref<ResettableRepositionToResizeCam> m_AdvertisementTextResize;
    Engine::Ref<ResettableRepositionToResizeCam> m_HideButtonResize;
    Engine::Vector3 m_AdTextWithButtonPosition{-735.0f, 65.95f, -2.0f};
    Engine::Vector3 m_AdTextNoButtonPosition{-823.5f, 65.95f, -2.0f};
    Engine::Ref<Engine::Transform> m_TopScreenAnchor;
    Engine::Ref<Engine::Transform> m_BottomScreenAnchor;
    Engine::Ref<Engine::Transform> m_HideButtonAnchor;
    Engine::Ref<Engine::Transform> m_HideOffscreenAnchor;
    Engine::Ref<Engine::GameObject> m_TopShowTrayButtonParent;
    Engine::Ref<Engine::GameObject> m_TopHideTrayButtonParent;
    Engine::Ref<Engine::GameObject> m_BottomShowTrayButtonParent;
    Engine::Ref<Engine::GameObject> m_BottomHideTrayButtonParent;
    Engine::Ref<UIButton> m_TopShowTrayButton;
    Engine::Ref<UIButton> m_TopHideTrayButton;
    Engine::Ref<UIButton> m_BottomShowTrayButton;
    Engine::Ref<UIButton> m_BottomHideTrayButton;
    Engine::Ref<UIButton> m_HideButtonBottom;
    Engine::Ref<UIButton> m_HideButtonTop;
    Engine::Color m_PrimaryColor{0.19f, 0.32f, 0.72f, 1.0f};

    eScreenPosition m_CurrentPosition = eScreenPosition::BOTTOM;
    Engine::Vector3 m_InitialTopPanelScale{1.0f};
    Engine::Vector3 m_InitialBottomPanelScale{1.0f};
    Engine::Vector3 m_InitialScrollLimitsScale{1.0f};
    bool m_InitialSizesSet = false;
    float m_InverseTrayScaler = 1.0f;
    std::optional<CrossPromoConfiguration::eAdTextPosition> m_AdTextLastPosition;
    bool m_IsVisible = true;
    bool m_IsTrayOpen = false;
    std::unique_ptr<Timer> m_TimeSpentInView;
    float m_TotalTimeSpent = 0.0f;
};

/// The drawer module: its document, its controller, and what screens call to show it at a place.
class CrossPromoDrawer final : public SingletonComponent<CrossPromoDrawer> {
public:
    static constexpr const char* LAUNCH_COUNT_KEY = "CrossPromoLaunchCount";
    static constexpr const char* GAME_LOOPS_COUNT_KEY = "CrossPromoGameLoopsCount";
    static constexpr const char* CONTROLLER_TEMPLATE = "Prefabs/CrossPromoController";

    static void Describe(Engine::Fields<CrossPromoDrawer>&) {}

    void Enable(const std::string& locationName);
    bool ShouldSkipLocation(const std::string& locationName);
    void Disable();
    void SetVisible(bool visible, bool instant);
    void ShouldSuppressExitGate();
    static void GameLoopCompleted();
    /// The counter rule: 2147483646 is followed by 0.
    static int IncrementAndSaveCounter(const char* key);

    CrossPromoConfiguration* Configuration() const { return m_Configuration.Get(); }
    Engine::Ref<CrossPromoController> Controller() const { return m_CrossPromoController; }
    Engine::Ref<CrossPromoUI> UI() const { return m_CrossPromoUI; }
    std::string CurrentLocationName() const;
    const CrossPromoLocation* CurrentLocation() const;
    bool IsActive() const;
    CrossPromoController::eState CurrentState() const;
    bool IsVisible() const;
    /// The document has had its first reply, and the tray its visuals.
    bool IsReady() const { return static_cast<bool>(m_CrossPromoUI); }
    bool SuppressExitGate() const { return m_SuppressExitGateOnSuccess; }
    void SetSuppressExitGate(bool suppress) { m_SuppressExitGateOnSuccess = suppress; }

    static Engine::Event<CrossPromoConfiguration&>& ConfigurationUpdated();

protected:
    void Initialize() override;
    void OnDestroy() override;

private:
    void OnServerResponse(TavixStudios::Configurations::DynamicConfiguration& configuration);

    Engine::Owned<CrossPromoConfiguration> m_Configuration;
    Engine::Ref<CrossPromoController> m_CrossPromoController;
    Engine::Ref<CrossPromoUI> m_CrossPromoUI;
    bool m_SuppressExitGateOnSuccess = false;
};

/// The landing page: the one screen that shows the drawer, with a white fade in and a button that leads on.
class CrossPromoView final : public View {
public:
    static constexpr const char* TIME_SPENT_EVENT = "CrossPromo.CrossPromoScene.TimeSpent";
    static constexpr const char* IMPRESSIONS_EVENT = "CrossPromo.CrossPromoScene.Impressions";
    static constexpr const char* CONTINUE_EVENT = "CrossPromo.CrossPromoScene.ContinueButtonPressed";
    static constexpr const char* NEXT_ACTION = "NEXT_ACTION";
    static constexpr const char* LOCATION = "LandingPage";

    static void Describe(Engine::Fields<CrossPromoView>& fields);

    bool ShouldSkipLandingPage() const;
    virtual void TriggerLandingPageNextAction();
    void OnContinueButtonFired();
    void ConfigurationUpdated(CrossPromoConfiguration& configuration);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnViewLoaded(const Engine::Table& parameters) override;
    void OnViewOpened() override;
    void OnViewClosed() override;
    void OnApplicationPause(bool isPaused) override;

private:
    void PlayLandingMusic() const;

    Engine::Ref<ActionUIButton> m_CenterContinueButton;
    Engine::Ref<Engine::Renderer> m_WhiteScreenRenderer;
    Engine::Ref<Engine::Material> m_WhiteScreenMaterial;
    float m_FadeTimer = 0.0f;
    bool m_ActivateFade = false;
    float m_FadeDuration = 1.0f;
    bool m_HasLeft = false;
};

}  // namespace Tavix::CrossPromo

class CrossPromoSettings final : public Tavix::Initialization::ModuleSettings {
public:
    static void Describe(Engine::Fields<CrossPromoSettings>& fields);
    std::string m_CrossPromoSceneMusic;
};

class CrossPromoInitializer final : public Tavix::Initialization::ModuleInitializer<CrossPromoSettings> {
public:
    static Engine::Ref<CrossPromoSettings> Settings();

protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;
};
