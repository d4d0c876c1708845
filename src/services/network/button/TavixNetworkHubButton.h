/*
 * Declares the parts that put a floating promotion button on the screen and connect it to the hub.
 * One manager holds the configuration and references to the button and its game object, while the
 * button holds its icon textures and a small service with its status. The same status type runs
 * through the service, the button and the manager's event, so a listener can follow it at any of
 * these levels. Location settings are stored by value in both manager and button. The settings and
 * initializer classes at the end tie the feature into module start-up.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/initialization/ModuleInitializer.h"
#include "core/observer/SubjectObserver.h"
#include "core/time/Timer.h"
#include "engine/render/Texture.h"
#include "services/advertising/front/AdvertisementHelper.h"
#include "services/network/button/TavixNetworkHubButtonConfiguration.h"
#include "services/network/hub/TavixNetworkHubCampaign.h"
#include "ui/widgets/buttons/UIButton.h"

namespace Engine {
// The classes named here and in the next declarations appear in this header just inside Ref, as
// references or as template arguments, so a source file that uses their members must include their
// own headers.
class BoxCollider;
class Material;
class Renderer;
}  // namespace Engine

namespace Tavix::Advertisements {
class AdStatusListener;
}

namespace TavixStudios::TavixNetwork {

class TavixNetworkHubButtonUIPanel;
class TavixNetworkHubButtonUIEffect;

// The names are repeated by hand in ENGINE_ENUM below, so a new status has to be added in both
// places. Values are written out; insert new ones with a free number instead of shifting the
// present ones.
enum class eTavixNetworkHubButtonStatus {
    UNKOWN = 0,
    DISPLAYED = 1,
    HIDDEN = 2,
    WILL_DISPLAY = 3,
    SLIDING_OUT = 4,
    SLIDING_IN = 5,
    ACTIVE = 6,
    IN_ACTIVE = 7,
    INTERNAL_ERROR = 8,
    NO_APP_ICONS_FOUND = 9,
    SWITCH_ICON = 10
};
ENGINE_ENUM(eTavixNetworkHubButtonStatus, UNKOWN, DISPLAYED, HIDDEN, WILL_DISPLAY, SLIDING_OUT, SLIDING_IN, ACTIVE,
            IN_ACTIVE, INTERNAL_ERROR, NO_APP_ICONS_FOUND, SWITCH_ICON);

/// The button's status, and whom it tells.
class TavixNetworkHubButtonService final : public Engine::Tracked {
public:
    // A plain public field: assigning to it directly runs no callback, so code that wants
    // listeners to hear of a change must go through the setter.
    eTavixNetworkHubButtonStatus CurrentStatus = eTavixNetworkHubButtonStatus::UNKOWN;
    // Starts as a handler that does nothing, so it can be called before a listener has been
    // assigned.
    Engine::Action<eTavixNetworkHubButtonStatus> onHubButtonStatusChanged = [](eTavixNetworkHubButtonStatus) {};

    void SetTavixNetworkHubButtonStatus(eTavixNetworkHubButtonStatus status);
};

/// The floating button: the icon of one promoted app at a time, sliding in from the screen's edge.
class TavixNetworkHubButton final : public Engine::Component {
public:
    static constexpr const char* APP_POSITION_SAVE_KEY = "TavixNetworkHubButtonAppPosition";
    static constexpr const char* BUTTON_SERVED_EVENT = "TavixNetworkHubButton.ButtonServed";
    // The configuration uses the same 128 as its default for StandardImageResolution, but as a
    // separate literal; changing one leaves the other as it was.
    static constexpr int DEFAULT_RESOLUTION = 128;
    static constexpr int DEFAULT_SCREEN_DENSITY = 132;

    static void Describe(Engine::Fields<TavixNetworkHubButton>& fields);

    // The entry comes in by reference, but the member for it is a value, so storing it makes a
    // copy and the caller's entry need not outlive the call.
    void InitializeButton(const TavixNetworkHubButtonConfig::LocationEntry& entry, const std::string& location);
    void ShowButton();
    void Show();
    void Hide();
    void HideImmediately();
    void CleanUp();
    void SetCurrentStatus(eTavixNetworkHubButtonStatus status);
    /// The app code at the icon position; empty outside the list.
    std::string GetCurrentImage() const;

    eTavixNetworkHubButtonStatus CurrentStatus() const;
    // Answers true on a new button until something changes the flag, because the member starts as
    // true. It is no proof that Show has run.
    bool IsVisible() const { return m_IsVisible; }
    void SetIsVisible(bool visible);
    bool IsAnimating() const { return m_IsAnimating; }
    Engine::Ref<UIButton> Button() const { return m_Button; }
    Engine::Ref<Engine::BoxCollider> ButtonCollider() const { return m_ButtonCollider; }
    Engine::Ref<TavixNetwork::TavixNetworkHubButtonUIPanel> Panel() const { return m_TavixNetworkHubButtonUIPanel; }
    Engine::Ref<TavixNetworkHubButtonUIEffect> Effect() const { return m_TavixNetworkHubButtonUIEffect; }
    const std::string& LocationName() const { return m_LocationName; }
    // Dereferences the owning pointer, so the service must have been created before the first
    // call. The reference is good for as long as the button keeps that service.
    TavixNetworkHubButtonService& Service() { return *m_TavixNetworkHubButtonService; }

    /// Throws ArgumentNullException "material" for null.
    static void SetTextures(const Engine::Ref<Engine::Material>& material, const Engine::Ref<Engine::Texture>& texture,
                            const Engine::Ref<Engine::Texture>& mask, const Engine::Ref<Engine::Texture>& outline);
    static Engine::Vector3 GetButtonResolution();
    static int ScreenScale();
    // Needs no instance and returns a writable reference, so an assignment through it moves the
    // position for whichever button reads it next, not for one button alone.
    static int& CurrentImageIndex();
    /// The first app with a cached icon, or -1.
    int LoadedImageSetIndex() const;

private:
    void Awake() override;
    void OnDestroy() override;

    void StartAnimation();
    void RestartIconRoutine();
    void StopIconRoutine();
    Engine::Routine IconRoutine();
    void SetNextImageIndex();
    bool HasCachedIcon(const std::string& app) const;
    void LoadAppCycleSettings();
    void SaveAppCycleSettings();
    Engine::Ref<Engine::Renderer> ButtonRenderer();

    // Sole owner of the service; it is null until a method creates it, since no initializer is
    // given here.
    std::unique_ptr<TavixNetworkHubButtonService> m_TavixNetworkHubButtonService;
    Engine::Ref<UIButton> m_Button;
    Engine::Ref<Engine::BoxCollider> m_ButtonCollider;
    Engine::Ref<TavixNetwork::TavixNetworkHubButtonUIPanel> m_TavixNetworkHubButtonUIPanel;
    Engine::Ref<TavixNetworkHubButtonUIEffect> m_TavixNetworkHubButtonUIEffect;
    std::string m_LocationName;
    Engine::Ref<Engine::Renderer> m_ButtonRenderer;
    bool m_IsVisible = true;
    bool m_IsAnimating = false;
    bool m_InitialWaitDone = false;
    // Copies of Empty() share one ButtonTypes pointer, so this member equals Empty() until another
    // entry is stored. A default-constructed LocationEntry would allocate its own list and compare
    // unequal, even with the same contents.
    TavixNetworkHubButtonConfig::LocationEntry m_LocationEntry = TavixNetworkHubButtonConfig::LocationEntry::Empty();
    // Matches the configuration, whose CycleType text is "NoCycle" by default. There it is a
    // string and here an enum, so a new kind of cycle concerns both.
    TavixNetworkHubCycle::eType m_CycleType = TavixNetworkHubCycle::eType::NoCycle;
    Engine::RoutineHandle m_IconRoutine;
    // Owned, where SetTextures takes Ref: the button keeps the three textures themselves and the
    // material side is handed references to them.
    Engine::Owned<Engine::Texture> m_Icon;
    Engine::Owned<Engine::Texture> m_Mask;
    Engine::Owned<Engine::Texture> m_Outline;
};

/// The button's touch: opens the hub, unless an advertisement is on its way.
class TavixNetworkHubButtonUI final : public UIButton {
public:
    static void Describe(Engine::Fields<TavixNetworkHubButtonUI>& fields);
    void OnButtonFire() override;
};

/// Shows the button where the screens ask for it, cycles its icons and opens the hub when it is tapped.
class TavixNetworkHubButtonManager final : public SubjectObserver {
public:
    static constexpr const char* LOCATION_SUFFIX = "HubButton";
    static constexpr const char* LOCATION_FORMAT = "{0}{1}";
    static constexpr const char* PREFAB_PATH = "Prefabs/TavixNetworkHubButton/{0}{1}";
    // Takes one part where PREFAB_PATH takes two. The variant name "Icon_Sparkle" gives
    // "Prefabs/TavixNetworkHubButton/Icon_Sparkle".
    static constexpr const char* PREFAB_PATH_VARIANT = "Prefabs/TavixNetworkHubButton/{0}";
    static constexpr const char* BUTTON_TAPPED_EVENT = "TavixNetworkHubButton.ButtonTapped";
    // A format, not a finished event name: filled with "MRB" it gives
    // "TavixNetworkHubButton.MRB_Tapped".
    static constexpr const char* APP_TAPPED_EVENT = "TavixNetworkHubButton.{0}_Tapped";
    static constexpr const char* DISPLAY_EVENT = "DisplayTNButton";
    static constexpr const char* GATE_VIEW_KEY = "MORE_APPS_BUTTON_VERIFICATION";
    static constexpr const char* GATE_ACTION = "GO_TO_MORE_APPS_BUTTON_VERIFICATION";
    static constexpr const char* DEFAULT_LANGUAGE = "EN";
    static constexpr float TAPPED_TIMEOUT = 0.0f;

    // Empty on purpose of the type's design: no member of the manager is registered as an engine
    // field, so its state comes from code such as Initialize and the setters.
    static void Describe(Engine::Fields<TavixNetworkHubButtonManager>&) {}

    static Engine::Ref<TavixNetworkHubButtonManager> Instance();
    static bool IsInstanceNull();
    static bool Initialized();
    static const std::string& CurrentButtonAnimationName();

    void Initialize(bool useUnscaledTime);
    void ShowHubButton(const std::string& location, Engine::Ref<Engine::Transform> parentObject = nullptr);
    void RemoveTavixNetworkHubButton(bool clearCache);
    void OpenTavixNetworkHub();
    void TavixNetworkHubButtonFinishedCallback();
    void Pause(bool pause);
    bool IsTavixNetworkHubButtonVisible() const;
    virtual void InternetStatusChange(bool isReachable);
    virtual Engine::Ref<TavixNetworkHubButton> CreateTavixNetworkHubButton();

    /// Null for an absent key is not possible here; an empty key gives null.
    Engine::Owned<Engine::Texture> GetTexture(const std::string& key) const;
    Engine::Owned<Engine::Texture> GetMaskTexture() const;
    Engine::Owned<Engine::Texture> GetOutlineTexture() const;

    static std::string GetActiveLanguageTag();
    static std::vector<std::string> GetFallbackLocaleIdentifiers();
    static bool IsRunning2xResolution();

    // Lends the pointer while the manager keeps ownership; callers must neither delete it nor hold
    // it longer than the manager does.
    TavixNetworkHubButtonConfiguration* Configuration() const { return m_Configuration.Get(); }
    bool UseUnscaledTime() const { return m_UseUnscaledTime; }
    // Refers to the member itself, so a kept reference shows the new text after SetViewLocation.
    // Copy the string to remember the earlier location.
    const std::string& ViewLocation() const { return m_ViewLocation; }
    void SetViewLocation(std::string location) { m_ViewLocation = std::move(location); }
    float TavixNetworkHubButtonWidth() const { return m_TavixNetworkHubButtonWidth; }
    const std::string& CustomOverlayPath() const { return m_TavixNetworkHubButtonOverlayPath; }
    void SetCustomOverlayPath(std::string path) { m_TavixNetworkHubButtonOverlayPath = std::move(path); }
    Engine::Ref<TavixNetworkHubButton> Button() const { return m_TavixNetworkHubButton; }
    const std::string& LocationCache() const { return m_LocationCache; }
    bool IsOpeningHub() const { return m_IsOpeningHub; }

    /// A handler is held once.
    Tavix::Advertisements::UniqueEvent<> OnPaused;
    Tavix::Advertisements::UniqueEvent<> OnResumed;
    Tavix::Advertisements::UniqueEvent<> OnTavixNetworkHubButtonTapped;
    Tavix::Advertisements::UniqueEvent<> OnTavixNetworkHubButtonOpening;
    Tavix::Advertisements::UniqueEvent<> OnTavixNetworkHubButtonFinished;
    // Passes the status along, so a listener can follow the button without holding a reference to
    // it.
    Tavix::Advertisements::UniqueEvent<eTavixNetworkHubButtonStatus> OnTavixNetworkHubButtonStatusChanged;

    void OnNotify(Engine::Ref<ISubject> subject, const Engine::Value& args) override;

private:
    void Update() override;
    void OnDestroy() override;

    void OnConfigurationResponse(Configurations::DynamicConfiguration& configuration);
    void OnDownloadsComplete();
    void OnOverridesApplied();
    void RegisterHubEntry(const std::string& location) const;
    void PreloadHubEntry();
    void OnPreloadResult(bool success, const std::string& location);
    void ShowFromCache();
    void ShowTavixNetworkHubButton(const std::string& location, const std::string& templatePath,
                                   Engine::Ref<Engine::Transform> parentObject);
    std::string ChooseVariant();
    Engine::Ref<TavixNetworkHubButton> TryCreate(const std::string& path);
    void DestroyButton();
    void OpenHub();
    void OnGateClosed(int result);
    void OnTappedTimerDone();
    void OnAdStatus(Tavix::Advertisements::AdStatusListener& listener);
    bool PassesShowTest(const TavixNetworkHubButtonConfig::LocationEntry& entry) const;
    std::string HubLocation() const;
    void LogDisplay() const;
    Engine::Table LocationParameter() const;

    // Gives the button access to the private members below and above, so a change to one of them
    // can also affect the button's code.
    friend class TavixNetworkHubButton;

    // Begins as the format with its two placeholders, so it has to be filled in before it can name
    // a template.
    std::string m_ButtonPrefabPath = PREFAB_PATH;
    Engine::Owned<TavixNetworkHubButtonConfiguration> m_Configuration;
    Engine::Ref<TavixNetworkHubButton> m_TavixNetworkHubButton;
    Engine::Ref<Engine::GameObject> m_TavixNetworkHubButtonObject;
    Engine::Ref<Engine::Transform> m_ParentObject;
    // -1 is no valid position in a vector, so the value must be tested or advanced before it is
    // used as an index.
    int m_ComplexAnimationIndex = -1;
    float m_TavixNetworkHubButtonWidth = 0.0f;
    bool m_CanShowHubButton = false;
    bool m_AppWasPaused = false;
    bool m_UseUnscaledTime = false;
    bool m_IsOpeningHub = false;
    bool m_PreloadSubscribed = false;
    // Separate from the entry inside the button: a number or flag changed in one does not reach
    // the other. The ButtonTypes list is the exception, because copies of an entry point to the
    // same vector.
    TavixNetworkHubButtonConfig::LocationEntry m_LocationEntry = TavixNetworkHubButtonConfig::LocationEntry::Empty();
    std::string m_LocationCache;
    std::string m_ViewLocation;
    std::string m_PrefabPathCache;
    std::string m_TavixNetworkHubButtonOverlayPath;
    std::unique_ptr<Timer> m_TappedTimeoutTimer;
    std::vector<Engine::Ref<ISubject>> m_ObservedViews;
    // Unlike onHubButtonStatusChanged, this and the next handler have no default, so they must be
    // assigned before they are registered or called.
    Engine::Action<bool> m_ReachabilityHandler;
    Engine::Action<Tavix::Advertisements::AdStatusListener&> m_StatusHandler;
};

// Both values have a counterpart in the manager: the overlay path in SetCustomOverlayPath, the
// time flag in the argument of Initialize. The flag is false by default on both sides.
class TavixNetworkHubButtonSettings final : public Tavix::Initialization::ModuleSettings {
public:
    static void Describe(Engine::Fields<TavixNetworkHubButtonSettings>& fields);
    std::string m_OverlayPrefabPath;
    bool m_UseUnscaledTime = false;
};

class TavixNetworkHubButtonInitializer final
    : public Tavix::Initialization::ModuleInitializer<TavixNetworkHubButtonSettings> {
protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;
};

}  // namespace TavixStudios::TavixNetwork
