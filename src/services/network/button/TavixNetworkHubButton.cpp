/*
 * Runs a sliding button that cycles through app icons and opens the network hub through the
 * advertising system. One manager, kept in the app state, loads the configuration, has the
 * textures downloaded, registers the current location as an ad entry and preloads it; a successful
 * preload brings the button up and, after a tap, opens the hub. The button component picks the
 * icon, runs the timing routine and reports its status back to the manager through a callback. A
 * location may be requested before setup or downloads are done: it is remembered and tried again
 * when the downloads end. The manager must have been initialized while online before a button can
 * appear.
 */
#include "services/network/button/TavixNetworkHubButton.h"

#include <algorithm>
#include <random>

#include "core/logging/Detavix.h"
#include "core/pausing/PauseManager.h"
#include "core/tables/HashtableExtensions.h"
#include "core/touch/TouchManager.h"
#include "core/web/TavixInternetReachability.h"
#include "engine/assets/Resources.h"
#include "engine/base/AppState.h"
#include "engine/base/Culture.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/device/Screen.h"
#include "engine/physics/touch/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "media/audio/AudioManager.h"
#include "media/voiceover/VoiceoverManager.h"
#include "persistence/preferences/UserPreferences.h"
#include "persistence/save/SaveManager.h"
#include "platform/device/HardwareManager.h"
#include "platform/localization/service/ILocalizationService.h"
#include "services/advertising/front/AdvertisementHelper.h"
#include "services/advertising/services/AdService.h"
#include "services/advertising/services/AdStatusListener.h"
#include "services/advertising/services/AdvertisementStatusHandler.h"
#include "services/advertising/wrappers/AdWrapper.h"
#include "services/network/button/TavixNetworkHubButtonVisuals.h"
#include "services/network/core/TavixNetwork.h"
#include "services/network/creatives/TavixNetworkCreatives.h"
#include "services/network/distribution/TavixNetworkDistribution.h"
#include "services/network/hub/TavixNetworkHub.h"
#include "services/settings/agegate/AgeGateBuilder.h"
#include "telemetry/front/TavixTelemetry.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/screens/FlowManagerUtility.h"
#include "ui/flow/screens/View.h"

namespace TavixStudios::TavixNetwork {

using Tavix::Advertisements::AdConfig;
using Tavix::Advertisements::AdStatusListener;
using Tavix::Advertisements::AdvertisementHelper;
using ButtonLocation = TavixNetworkHubButtonConfig::LocationEntry;
using Status = eTavixNetworkHubButtonStatus;

ENGINE_CLASS(TavixNetworkHubButton, Engine::Component);
ENGINE_CLASS(TavixNetworkHubButtonUI, UIButton);
ENGINE_CLASS(TavixNetworkHubButtonManager, SubjectObserver);
ENGINE_CLASS(TavixNetworkHubButtonSettings, Tavix::Initialization::ModuleSettings);
ENGINE_CLASS(TavixNetworkHubButtonInitializer, Tavix::Initialization::ModuleInitializer<TavixNetworkHubButtonSettings>);

namespace {

constexpr std::string_view TAG = "TavixNetworkHubButton";

// The image index and the animation index live here and not in the button, so they survive when a
// button is destroyed and another is built. Destroying the manager resets only the instance and
// the initialized flag.
struct ButtonState {
    Engine::Ref<TavixNetworkHubButtonManager> instance;
    bool initialized = false;
    int animationIndex = 0;
    std::string currentButtonAnimationName = "Unknown";
    int currentImageIndex = 0;
};

ButtonState& State() {
    return Engine::AppState<ButtonState>();
}

}  // namespace

// ---- Status

void TavixNetworkHubButtonService::SetTavixNetworkHubButtonStatus(Status status) {
    // The value is stored before the callback runs, so a listener that asks for the current status
    // already gets the new one.
    CurrentStatus = status;
    onHubButtonStatusChanged(status);
}

// ---- The button

void TavixNetworkHubButton::Describe(Engine::Fields<TavixNetworkHubButton>& fields) {
    // The effect is the one part a prefab may leave out, which is why the code below checks it for
    // null before each use.
    fields.Required("m_Button", &TavixNetworkHubButton::m_Button);
    fields.Required("m_ButtonCollider", &TavixNetworkHubButton::m_ButtonCollider);
    fields.Required("m_TavixNetworkHubButtonUIPanel", &TavixNetworkHubButton::m_TavixNetworkHubButtonUIPanel);
    fields.Optional("m_TavixNetworkHubButtonUIEffect", &TavixNetworkHubButton::m_TavixNetworkHubButtonUIEffect);
}

int& TavixNetworkHubButton::CurrentImageIndex() {
    return State().currentImageIndex;
}

void TavixNetworkHubButton::Awake() {
    // Until this has run there is no service, and CurrentStatus answers UNKOWN.
    m_TavixNetworkHubButtonService = std::make_unique<TavixNetworkHubButtonService>();
}

void TavixNetworkHubButton::OnDestroy() {
    // The cycle position is saved first, then the routine is stopped, so it can no longer touch
    // the material or the index while the rest is taken down.
    SaveAppCycleSettings();
    StopIconRoutine();
    // The material lets go of the icon before m_Icon gives it up; the other way round it would
    // still refer to a texture this button no longer holds.
    if (m_ButtonRenderer && m_ButtonRenderer->SharedMaterial())
        m_ButtonRenderer->GetMaterial()->SetMainTexture(nullptr);
    m_Icon.Reset();
}

eTavixNetworkHubButtonStatus TavixNetworkHubButton::CurrentStatus() const {
    return m_TavixNetworkHubButtonService ? m_TavixNetworkHubButtonService->CurrentStatus : Status::UNKOWN;
}

void TavixNetworkHubButton::SetIsVisible(bool visible) {
    m_IsVisible = visible;
    // The collider follows the visibility, so a button that is out of sight takes no touches.
    if (m_ButtonCollider) m_ButtonCollider->SetEnabled(visible);
}

// Moves the button by a percentage of its own local position and adds the same distance to the
// panel's hidden offset on the slide axis, so position plus hidden offset stays the same there.
// With local x 200, 10 percent and a horizontal panel, ox is 20: the button goes to 180 and the
// hidden x grows by 20. The offset on the other axis is set to zero. Call it once for each button,
// since a second call would start from the moved position and shift it again.
void TavixNetworkHubButton::InitializeButton(const ButtonLocation& entry, const std::string& location) {
    m_LocationEntry = entry;
    m_LocationName = location;
    const Engine::Vector2 percent = entry.OffsetPercentage();
    const Engine::Vector3 local = GetTransform()->LocalPosition();
    const float ox = percent.x / 100.0f * local.x;
    const float oy = percent.y / 100.0f * local.y;
    if (m_TavixNetworkHubButtonUIPanel) {
        const Engine::Vector3 hidden = m_TavixNetworkHubButtonUIPanel->HiddenPositionDiff();
        m_TavixNetworkHubButtonUIPanel->SetHiddenPositionDiff(
            m_TavixNetworkHubButtonUIPanel->SlideAxis() == TavixNetworkHubButtonUIPanel::eSlideAxis::HORIZONTAL
                ? Engine::Vector3(ox + hidden.x, 0.0f, hidden.z)
                : Engine::Vector3(0.0f, oy + hidden.y, hidden.z));
    }
    GetTransform()->SetLocalPosition({local.x - ox, local.y - oy, local.z});
}

// Restores the icon position according to the configured cycle type. The index is a reference into
// the shared state, so writing to it here changes what the next button sees as well.
void TavixNetworkHubButton::LoadAppCycleSettings() {
    const auto manager =
        TavixNetworkHubButtonManager::IsInstanceNull() ? nullptr : TavixNetworkHubButtonManager::Instance();
    const auto* configuration = manager ? manager->Configuration() : nullptr;
    const std::string cycle = configuration ? configuration->CycleType() : std::string();
    m_CycleType = TavixNetworkHubCycle::CycleType(&cycle);
    // Without a manager or configuration the count is 0, so the range checks below send the index
    // back to 0.
    const int count = configuration ? static_cast<int>(configuration->Apps().size()) : 0;
    int& index = CurrentImageIndex();
    switch (m_CycleType) {
        case TavixNetworkHubCycle::eType::NoCycle: index = 0; break;
        case TavixNetworkHubCycle::eType::SessionCycle:
            if (index < 0 || index >= count) index = 0;
            break;
        case TavixNetworkHubCycle::eType::ResumeCycle:
            index = SaveManager::Instance()->Load(APP_POSITION_SAVE_KEY, index);
            // The app list may have become shorter since the position was saved: a stored 4 with
            // three apps starts again at 0.
            if (index < 0 || index >= count) index = 0;
            break;
    }
}

// Counterpart of LoadAppCycleSettings, run on every hide and on destruction. NoCycle starts over,
// SessionCycle needs no work because the shared state keeps the index in memory, and ResumeCycle
// writes it to the save.
void TavixNetworkHubButton::SaveAppCycleSettings() {
    switch (m_CycleType) {
        case TavixNetworkHubCycle::eType::NoCycle: CurrentImageIndex() = 0; break;
        case TavixNetworkHubCycle::eType::SessionCycle: break;
        case TavixNetworkHubCycle::eType::ResumeCycle:
            // This can run during teardown, when the save manager may already be gone.
            if (!SaveManager::IsInstanceNull()) {
                SaveManager::Instance()->AddCloudKey(APP_POSITION_SAVE_KEY, false);
                SaveManager::Instance()->Save(APP_POSITION_SAVE_KEY, CurrentImageIndex());
            }
            break;
    }
}

// An icon counts as usable only if its name expands to something, a local file path is known for
// it and the texture itself can be had. The cheap name test comes first and ends the check early.
bool TavixNetworkHubButton::HasCachedIcon(const std::string& app) const {
    const std::string icon = TavixNetworkHubButtonConfiguration::ExpandIconName(app);
    return !icon.empty() && !TavixNetworkContentProvider::LocalPathFor(URIExtensions::BuildAssetURI(icon)).empty() &&
           TavixNetworkContentProvider::GetTextureForUri(icon);
}

// Gives the first app with a usable icon, or -1 if there is none; StartAnimation uses it only to
// learn whether there is anything to show. The manager's configuration must exist.
int TavixNetworkHubButton::LoadedImageSetIndex() const {
    const auto manager = TavixNetworkHubButtonManager::Instance();
    const auto& apps = manager->Configuration()->Apps();
    for (std::size_t i = 0; i < apps.size(); ++i)
        if (HasCachedIcon(apps[i])) return static_cast<int>(i);
    return -1;
}

// Steps forward to the next app with a usable icon, wrapping at the end. With three apps and index
// 2 it tries 0, then 1, then 2 again, so when no other icon is usable the index ends where it
// began. An empty list skips the loop, which also keeps the modulo from dividing by zero.
void TavixNetworkHubButton::SetNextImageIndex() {
    const auto manager = TavixNetworkHubButtonManager::Instance();
    const auto& apps = manager->Configuration()->Apps();
    const int count = static_cast<int>(apps.size());
    int& index = CurrentImageIndex();
    for (int tries = 0; tries < count; ++tries) {
        index = (index + 1) % count;
        if (HasCachedIcon(apps[index])) return;
    }
}

// An empty string stands for "no current app": no manager, no configuration, or an index outside
// the present list. The bounds are checked on each call because the index outlives the app list it
// was chosen from.
std::string TavixNetworkHubButton::GetCurrentImage() const {
    if (TavixNetworkHubButtonManager::IsInstanceNull()) return {};
    const auto* configuration = TavixNetworkHubButtonManager::Instance()->Configuration();
    const int index = CurrentImageIndex();
    if (!configuration || index < 0 || index >= static_cast<int>(configuration->Apps().size())) return {};
    return configuration->Apps()[index];
}

void TavixNetworkHubButton::ShowButton() {
    LoadAppCycleSettings();
    if (CurrentImageIndex() < 0) return;
    // The restored position may point to an app whose icon is not on the device; the index then
    // moves on before the routine reads it to pick the texture.
    if (!HasCachedIcon(GetCurrentImage())) SetNextImageIndex();
    RestartIconRoutine();
    if (m_Button && m_Button->IsEnabled() && !m_IsAnimating) Show();
}

void TavixNetworkHubButton::Show() {
    if (!TavixInternetReachability::IsOnline() || m_IsAnimating || !m_Button || !m_Button->IsEnabled()) return;
    StartAnimation();
    const auto manager = TavixNetworkHubButtonManager::Instance();
    manager->LogDisplay();
    TavixTelemetry::LogEvent(BUTTON_SERVED_EVENT, manager->LocationParameter());
}

// Starts the slide-in unless there is nothing to show or the button is already out. The icon test
// comes before the DISPLAYED test, so a button on screen whose icons are no longer usable is
// hidden too.
void TavixNetworkHubButton::StartAnimation() {
    if (LoadedImageSetIndex() < 0) {
        // Only status listeners get to see NO_APP_ICONS_FOUND, since HideImmediately sets HIDDEN
        // straight afterwards.
        SetCurrentStatus(Status::NO_APP_ICONS_FOUND);
        HideImmediately();
        return;
    }
    if (CurrentStatus() == Status::DISPLAYED || m_IsAnimating) return;
    RestartIconRoutine();
    SetCurrentStatus(Status::WILL_DISPLAY);
    const bool unscaled = TavixNetworkHubButtonManager::Instance()->UseUnscaledTime();
    if (m_TavixNetworkHubButtonUIPanel) m_TavixNetworkHubButtonUIPanel->Show(true, true, unscaled);
    if (m_TavixNetworkHubButtonUIEffect) m_TavixNetworkHubButtonUIEffect->PlaySlideEffect();
}

void TavixNetworkHubButton::SetCurrentStatus(Status status) {
    // The animating flag is derived from the status and set before listeners are told, so the two
    // never disagree inside a callback. WILL_DISPLAY does not count as animating.
    m_IsAnimating = status == Status::SLIDING_OUT || status == Status::SLIDING_IN;
    if (m_TavixNetworkHubButtonService) m_TavixNetworkHubButtonService->SetTavixNetworkHubButtonStatus(status);
    // One run of IconRoutine shows one icon and then moves the index on; this status starts the
    // next run, which loads the texture for the new index.
    if (status == Status::SWITCH_ICON) RestartIconRoutine();
}

void TavixNetworkHubButton::Hide() {
    if (CurrentStatus() != Status::HIDDEN) {
        if (m_TavixNetworkHubButtonUIEffect) m_TavixNetworkHubButtonUIEffect->StopEffect(false);
        // Instance() would create a new manager if there were none, so its existence is tested
        // first. Without one the panel hides in scaled time.
        const bool unscaled = !TavixNetworkHubButtonManager::IsInstanceNull() &&
                              TavixNetworkHubButtonManager::Instance()->UseUnscaledTime();
        if (m_TavixNetworkHubButtonUIPanel) m_TavixNetworkHubButtonUIPanel->Hide(true, true, unscaled);
    }
    // Runs even when the button is already hidden, so the routine is stopped and the cycle
    // position stored either way.
    CleanUp();
}

void TavixNetworkHubButton::HideImmediately() {
    if (m_TavixNetworkHubButtonUIEffect) m_TavixNetworkHubButtonUIEffect->StopEffect(true);
    if (m_TavixNetworkHubButtonUIPanel) m_TavixNetworkHubButtonUIPanel->HideImmediate(true);
    SetCurrentStatus(Status::HIDDEN);
    m_IsVisible = false;
    CleanUp();
}

void TavixNetworkHubButton::CleanUp() {
    StopIconRoutine();
    SaveAppCycleSettings();
    // The start delay applies again the next time the button is shown, not just the first time in
    // its life.
    m_InitialWaitDone = false;
}

void TavixNetworkHubButton::RestartIconRoutine() {
    // The old run is stopped first so that two routines never advance the shared index side by
    // side. On an inactive object the old run ends and no new one begins.
    StopIconRoutine();
    if (GetGameObject()->IsActiveInHierarchy()) m_IconRoutine = StartRoutine(IconRoutine());
}

void TavixNetworkHubButton::StopIconRoutine() {
    m_IconRoutine.Stop();
    m_IconRoutine = {};
}

Engine::Ref<Engine::Renderer> TavixNetworkHubButton::ButtonRenderer() {
    // Looked up on first use and kept. OnDestroy reads the field directly, so a button that never
    // showed an icon does not go looking for its renderer while being destroyed.
    if (!m_ButtonRenderer && m_Button) m_ButtonRenderer = m_Button->GetComponent<Engine::Renderer>();
    return m_ButtonRenderer;
}

// One run covers one icon: set its textures, wait, move the index on and start the switch effect.
// With a start delay of 2 seconds and a cycle time of 5, the first run after a show moves on after
// 7 seconds and later ones after 5. The picture for the new index appears only when
// SetCurrentStatus restarts the routine with SWITCH_ICON.
Engine::Routine TavixNetworkHubButton::IconRoutine() {
    const auto manager = TavixNetworkHubButtonManager::Instance();
    const bool unscaled = manager->UseUnscaledTime();
    // The inner routine reads its capture through this lambda, so the lambda must outlive each
    // wait. As a named local it is kept in the outer routine's frame across the co_await.
    const auto wait = [unscaled](float seconds) -> Engine::Routine {
        if (unscaled)
            co_await Engine::WaitForRealSeconds(seconds);
        else
            co_await Engine::WaitForSeconds(seconds);
    };
    const std::string app = GetCurrentImage();
    // If the app has no texture the whole block is skipped and the picture already on the material
    // stays.
    if (Engine::Owned<Engine::Texture> icon = manager->GetTexture(app)) {
        if (const auto renderer = ButtonRenderer()) {
            const auto material = renderer->GetMaterial();
            m_Mask = manager->GetMaskTexture();
            m_Outline = manager->GetOutlineTexture();
            // Assigning m_Icon drops the previous texture, so the material is detached from it
            // first.
            material->SetMainTexture(nullptr);
            m_Icon = std::move(icon);
            SetTextures(material, m_Icon.Get(), m_Mask.Get(), m_Outline.Get());
        }
    }
    // A button not yet visible gives up one frame here; it does not wait until it is visible.
    if (!m_IsVisible) co_await Engine::WaitForNextFrame();
    if (!m_InitialWaitDone) {
        m_InitialWaitDone = true;
        co_await wait(static_cast<float>(m_LocationEntry.CycleStartDelayInSecs));
    }
    // App names that contain this word in any letter case are passed over without a dwell. They
    // still go through the start delay on the first run.
    const bool skipsDwell = Engine::Strings::Contains(Engine::Strings::ToLower(app), "tavixicon");
    co_await wait(skipsDwell ? 0.0f : static_cast<float>(m_LocationEntry.AppCycleTimeInSecs));
    SetNextImageIndex();
    // A cycle time below one second moves the index on but starts no effect.
    if (m_LocationEntry.AppCycleTimeInSecs >= 1 && m_TavixNetworkHubButtonUIEffect)
        m_TavixNetworkHubButtonUIEffect->StartEffect();
}

// A missing texture, mask or outline leaves that slot of the material as it was, so an empty
// result from the manager's getters does not blank anything. Only a missing material is an error.
void TavixNetworkHubButton::SetTextures(const Engine::Ref<Engine::Material>& material,
                                        const Engine::Ref<Engine::Texture>& texture,
                                        const Engine::Ref<Engine::Texture>& mask,
                                        const Engine::Ref<Engine::Texture>& outline) {
    if (!material) throw Engine::ArgumentNull("material");
    if (texture) material->SetTexture("_MainTex", texture);
    if (mask) material->SetTexture("_MaskTex", mask);
    if (outline) material->SetTexture("_OutlineTex", outline);
}

// Rounds down to whole steps of the default density: a screen with 2.5 times that density gives 2.
// A density of zero or less means it is not known, and the scale is then 1.
int TavixNetworkHubButton::ScreenScale() {
    const float density = Engine::Screen::Dpi();
    if (density <= 0.0f) return 1;
    return static_cast<int>(std::floor(density / static_cast<float>(DEFAULT_SCREEN_DENSITY)));
}

Engine::Vector3 TavixNetworkHubButton::GetButtonResolution() {
    int resolution = DEFAULT_RESOLUTION;
    if (!TavixNetworkHubButtonManager::IsInstanceNull() && TavixNetworkHubButtonManager::Instance()->Configuration())
        resolution = TavixNetworkHubButtonManager::Instance()->Configuration()->StandardImageResolution();
    // The integer division drops the remainder before the multiplication, so the side is a whole
    // multiple of DEFAULT_RESOLUTION. A configured size of 2.5 times the default on a screen of
    // scale 2 gives 4 times the default, not 5.
    const float side = static_cast<float>(ScreenScale() * (resolution / DEFAULT_RESOLUTION) * DEFAULT_RESOLUTION);
    return {side, side, 1.0f};
}

// ---- The touch

void TavixNetworkHubButtonUI::Describe(Engine::Fields<TavixNetworkHubButtonUI>& fields) {
    UIButton::Describe(reinterpret_cast<Engine::Fields<UIButton>&>(fields));
}

void TavixNetworkHubButtonUI::OnButtonFire() {
    // A tap while an ad is already being brought up is ignored, so the hub does not compete with
    // it.
    if (AdvertisementHelper::IsAttemptingToShowAd()) return;
    UIButton::OnButtonFire();
    TavixNetworkHubButtonManager::Instance()->OpenTavixNetworkHub();
    // The remaining touches are dropped once the hub has been asked for, so the same press cannot
    // also act on something else.
    if (!TouchManager::IsInstanceNull()) TouchManager::Instance()->CancelAllTouches();
}

// ---- The manager

Engine::Ref<TavixNetworkHubButtonManager> TavixNetworkHubButtonManager::Instance() {
    ButtonState& state = State();
    if (!state.instance) {
        auto object = Engine::GameObject::Create("TavixNetworkHubButtonManager");
        Engine::DontDestroyOnLoad(object);
        state.instance = object->AddComponent<TavixNetworkHubButtonManager>();
    }
    return state.instance;
}

bool TavixNetworkHubButtonManager::IsInstanceNull() {
    return !State().instance;
}

bool TavixNetworkHubButtonManager::Initialized() {
    return State().initialized;
}

const std::string& TavixNetworkHubButtonManager::CurrentButtonAnimationName() {
    return State().currentButtonAnimationName;
}

// May be called more than once. The configuration and its listeners are set up on the first call,
// and each call loads the configuration, even offline. The rest runs once and only while online:
// an offline call leaves the initialized flag false, so a later call can finish the work. Once
// that has happened, a different useUnscaledTime has no effect.
void TavixNetworkHubButtonManager::Initialize(bool useUnscaledTime) {
    if (!m_Configuration) {
        m_Configuration = Configurations::DynamicConfiguration::Create<TavixNetworkHubButtonConfiguration>();
        m_Configuration->ServerResponseReceived.Add(
            this, [this](Configurations::DynamicConfiguration& c) { OnConfigurationResponse(c); });
        m_Configuration->OverridesApplied.Add(this, [this] { OnOverridesApplied(); });
    }
    m_Configuration->Load();
    if (State().initialized || !TavixInternetReachability::IsOnline()) return;

    m_StatusHandler = {this, [this](AdStatusListener& listener) { OnAdStatus(listener); }};
    Tavix::Advertisements::AdvertisementStatusHandler::RegisterAdvertisementCallbacks(m_StatusHandler);
    TavixNetworkContentProvider::RequiresCachedAssetCleanup();
    // Removing before adding keeps a single subscription. OnDownloadsComplete removes it again, so
    // it serves one notification.
    TavixNetworkHubAdService::OnIntialized().RemoveAll(this);
    TavixNetworkHubAdService::OnIntialized().Add(this, [this] { OnDownloadsComplete(); });
    // The handler is kept in a member because OnDestroy has to unregister this same one.
    m_ReachabilityHandler = {this, [this](bool reachable) { InternetStatusChange(reachable); }};
    TavixInternetReachability::Instance()->RegisterCallback(m_ReachabilityHandler);

    m_UseUnscaledTime = useUnscaledTime;
    m_TappedTimeoutTimer = std::make_unique<Timer>(TAPPED_TIMEOUT, useUnscaledTime);
    m_TappedTimeoutTimer->m_OnDone.Add(this, [this] { OnTappedTimerDone(); });
    m_ButtonPrefabPath = PREFAB_PATH;
    State().initialized = true;
}

void TavixNetworkHubButtonManager::OnConfigurationResponse(Configurations::DynamicConfiguration& configuration) {
    if (&configuration != m_Configuration.Get()) return;
    const std::vector<std::string>& uris = m_Configuration->TextureUris();
    // With nothing to download no completion would follow, so it is reported directly; otherwise a
    // location that is waiting would never be tried.
    if (uris.empty()) return OnDownloadsComplete();
    TavixNetworkContentProvider::Download(&uris, {this, [this] { OnDownloadsComplete(); }}, true);
}

void TavixNetworkHubButtonManager::OnDownloadsComplete() {
    // The flag is set by ShowHubButton and cleared when the button is removed with its cache. A
    // request that came before the textures is repeated here, while one withdrawn in the meantime
    // is not.
    if (m_CanShowHubButton) ShowHubButton(m_LocationCache);
    TavixNetworkHubAdService::OnIntialized().RemoveAll(this);
}

void TavixNetworkHubButtonManager::OnOverridesApplied() {
    // An empty table and no table differ: an empty one means the overrides left no location, and
    // the button goes; without a configuration or table nothing changes.
    const Engine::Table* locations = m_Configuration ? m_Configuration->Locations() : nullptr;
    if (locations && locations->empty()) RemoveTavixNetworkHubButton(true);
}

// Must be built the same way as the location in RegisterHubEntry: the preload asks for this
// string, and OnPreloadResult compares the answer with it.
std::string TavixNetworkHubButtonManager::HubLocation() const {
    return Engine::Format(LOCATION_FORMAT, m_LocationCache, LOCATION_SUFFIX);
}

Engine::Table TavixNetworkHubButtonManager::LocationParameter() const {
    Engine::Table parameters;
    if (!m_LocationCache.empty()) parameters["location"] = m_LocationCache;
    return parameters;
}

bool TavixNetworkHubButtonManager::PassesShowTest(const ButtonLocation& entry) const {
    // At least one texture has to be there, so a request made before the downloads ends here and
    // waits for OnDownloadsComplete. The count does not say that an app icon is among them;
    // StartAnimation checks that separately.
    return TavixNetworkContentProvider::TextureCount() >= 1 && entry.EnabledForPaidUser;
}

// Asks for a button at a location but does not show it: it registers the ad entry and starts a
// preload, and OnPreloadResult brings the button up. The location, parent and flag are stored
// before any test, so a request that fails one can be repeated later from them.
void TavixNetworkHubButtonManager::ShowHubButton(const std::string& location, Engine::Ref<Engine::Transform> parent) {
    m_LocationCache = location;
    m_ParentObject = parent;
    m_CanShowHubButton = true;
    if (!FlowManager::IsInstanceNull()) {
        if (const Engine::Ref<View> view = FlowManager::Instance()->CurrentView()) {
            m_ViewLocation = view->Name();
            // Observing the view lets OnNotify remove the button when that view closes.
            view->RegisterObserver(Engine::Ref<IObserver>(this));
            m_ObservedViews.push_back(Engine::Ref<ISubject>(view.Get()));
        }
    }
    if (!State().initialized || !m_Configuration || !m_Configuration->Locations()) return;
    const Engine::Value& value = m_Configuration->Locations()->Get(location);
    const auto* object = value.TryAs<Engine::Table>();
    // A location missing from the configuration, or not given as a table, gets no button.
    if (!object) return;
    const ButtonLocation entry = ButtonLocation::FromTable(*object);
    if (!PassesShowTest(entry)) return;
    RegisterHubEntry(location);
    PreloadHubEntry();
}

// Adds the location to the ad wrapper's configuration so that it can be preloaded and shown like
// other ads. It returns quietly if the hub's service, its wrapper or the wrapper's configuration
// is absent. The caller must already have checked that the location holds a table, as
// ShowHubButton does, because it is read here without a test.
void TavixNetworkHubButtonManager::RegisterHubEntry(const std::string& location) const {
    const auto& services = AdvertisementHelper::RegisteredServices();
    const auto found = std::find_if(services.begin(), services.end(), [](const auto& service) {
        return service && service->ServiceName() == TavixNetworkHubWrapper::MODULE_KEY;
    });
    if (found == services.end() || !(*found)->Wrapper()) return;
    const auto configuration = (*found)->Wrapper()->GetWrapperConfiguration();
    if (!configuration) return;
    const Engine::Value& value = m_Configuration->Locations()->Get(location);
    const ButtonLocation entry = ButtonLocation::FromTable(value.As<Engine::Table>());
    AdConfig::AdEntry hubEntry = AdConfig::AdEntry::Empty();
    hubEntry.Location = Engine::Format(LOCATION_FORMAT, location, LOCATION_SUFFIX);
    hubEntry.Type = Engine::EnumName(AdConfig::AdType::HubButton);
    hubEntry.EntryPoint = LOCATION_SUFFIX;
    hubEntry.Enabled = true;
    hubEntry.ShowExitGate = m_Configuration->ShowExitGate();
    hubEntry.UnpaidFrequency = entry.EnabledForFreeUser ? 1 : 0;
    hubEntry.PaidFrequency = entry.EnabledForPaidUser ? 1 : 0;
    configuration->AddLocation(hubEntry);
}

void TavixNetworkHubButtonManager::PreloadHubEntry() {
    auto& preloads = AdvertisementHelper::OnPreloadResult();
    // A new request replaces the previous subscription. The listener is in place before the
    // preload starts, so a result that arrives during that call is heard too.
    preloads.RemoveAll(this);
    preloads.Add(this, [this](bool success, const std::string& location) { OnPreloadResult(success, location); });
    m_PreloadSubscribed = true;
    AdvertisementHelper::PreloadAdvertisement(HubLocation(), true);
}

void TavixNetworkHubButtonManager::OnPreloadResult(bool success, const std::string& location) {
    // Only the result for this button's own location counts: another placement's preload must not open the hub.
    if (location != HubLocation()) return;
    // The subscription serves one result. That result can do two things: bring up a button that is
    // not visible, and open the hub if a tap is waiting for it. A failure forgets the tap, so a
    // later preload does not open the hub out of nowhere.
    AdvertisementHelper::OnPreloadResult().RemoveAll(this);
    m_PreloadSubscribed = false;
    if (!success) {
        m_IsOpeningHub = false;
        return;
    }
    if (!m_TavixNetworkHubButton || !m_TavixNetworkHubButton->IsVisible()) ShowFromCache();
    if (!m_IsOpeningHub) return;
    // Cleared before the ad is shown, because OnAdStatus preloads again when it is dismissed and
    // that result would otherwise open the hub a second time.
    m_IsOpeningHub = false;
    OnTavixNetworkHubButtonOpening();
    UserActivity::AddToHubTelemery("button_animation", CurrentButtonAnimationName());
    AdvertisementHelper::ShowAdvertisement(HubLocation(), 0.0f, "", true);
}

void TavixNetworkHubButtonManager::ShowFromCache() {
    // A preload can finish after the player has moved on, so the button appears only on the view
    // it was asked for.
    if (m_LocationCache.empty() || m_ViewLocation.empty() || FlowManagerUtility::CurrentViewName() != m_ViewLocation)
        return;
    ShowTavixNetworkHubButton(m_LocationCache, m_PrefabPathCache, m_ParentObject);
}

// Takes the location's button kinds in turn and then a name within that kind. With the kinds
// Simple and Complex, calls alternate between the two. An empty result means there is no usable
// name; the turn has been used up all the same, so the next call tries the next kind.
std::string TavixNetworkHubButtonManager::ChooseVariant() {
    ButtonState& state = State();
    const auto& kinds = *m_LocationEntry.ButtonTypes;
    if (kinds.empty()) return {};
    // Tested before use, which both wraps the turn and covers a location with fewer kinds than the
    // one before.
    if (state.animationIndex >= static_cast<int>(kinds.size())) state.animationIndex = 0;
    const std::string kind = kinds[state.animationIndex++];
    if (Engine::Strings::EqualsIgnoreCase(kind, "Simple")) {
        auto& simple = m_Configuration->SimpleAnimations();
        if (simple.empty()) return {};
        // Simple names are drawn at random without repeats: with three of them, each comes up once
        // before all are freed again. The first draw of a new round may still match the last of
        // the old one. Because of this reset the list of free names is never empty, so size minus
        // one below cannot wrap around.
        if (std::all_of(simple.begin(), simple.end(), [](const ButtonType& type) { return type.IsUsed; }))
            for (ButtonType& type : simple) type.IsUsed = false;
        std::vector<ButtonType*> free;
        for (ButtonType& type : simple)
            if (!type.IsUsed) free.push_back(&type);
        static std::mt19937 generator{std::random_device{}()};
        ButtonType* chosen = free[std::uniform_int_distribution<std::size_t>(0, free.size() - 1)(generator)];
        chosen->IsUsed = true;
        return chosen->Name;
    }
    if (Engine::Strings::EqualsIgnoreCase(kind, "Complex")) {
        auto& complex = m_Configuration->ComplexAnimations();
        if (complex.empty()) return {};
        // Complex names go in order: with three of them, index 2 is followed by 0.
        m_ComplexAnimationIndex = (m_ComplexAnimationIndex + 1) % static_cast<int>(complex.size());
        return complex[m_ComplexAnimationIndex].Name;
    }
    return {};
}

// Settles which prefab to use, drops a button built from another one, and shows the button if the
// tests pass. A path given by the caller comes first, then the cached path, and only when both are
// empty is a new variant drawn. The button therefore keeps its variant until its cache is cleared.
void TavixNetworkHubButtonManager::ShowTavixNetworkHubButton(const std::string& location,
                                                             const std::string& templatePath,
                                                             Engine::Ref<Engine::Transform> parentObject) {
    if (!State().initialized) return;
    m_LocationCache = location;
    if (const auto* locations = m_Configuration->Locations())
        if (const auto* object = locations->Get(location).TryAs<Engine::Table>())
            m_LocationEntry = ButtonLocation::FromTable(*object);
    std::string path = templatePath;
    std::string variant = State().currentButtonAnimationName;
    if (m_PrefabPathCache.empty() && path.empty()) {
        variant = ChooseVariant();
        State().currentButtonAnimationName = variant.empty() ? std::string("Unknown") : variant;
        path = variant.empty() ? std::string() : Engine::Format(PREFAB_PATH, location, variant);
    }
    if (path.empty()) path = m_PrefabPathCache;
    if (variant.empty() || path.empty()) {
        Detavix::LogError(TAG, "Button Animation is not set");
        return;
    }
    if (path != m_ButtonPrefabPath) {
        DestroyButton();
        // Set after DestroyButton, which may clear this field.
        m_ButtonPrefabPath = path;
    }
    if (m_TavixNetworkHubButton && m_TavixNetworkHubButton->Button() &&
        !m_TavixNetworkHubButton->Button()->IsEnabled()) {
        // A disabled button is reported as IN_ACTIVE and hidden, and the cached path, view and
        // parent stay as they were.
        m_TavixNetworkHubButton->SetCurrentStatus(Status::IN_ACTIVE);
        m_TavixNetworkHubButton->HideImmediately();
        return;
    }
    m_ParentObject = parentObject;
    m_ViewLocation = FlowManagerUtility::CurrentViewName();
    // Parent, view and path are stored before the tests below, so that ShowFromCache has what it
    // needs if this attempt stops because the device is offline.
    m_PrefabPathCache = path;
    if (!PassesShowTest(m_LocationEntry) || !TavixInternetReachability::IsOnline()) return;
    if (!m_TavixNetworkHubButton && !CreateTavixNetworkHubButton()) {
        Engine::Log::Error("Failed to create TavixNetworkHubButton button prefab ({}).", path);
        return;
    }
    m_TavixNetworkHubButton->ShowButton();
}

// Builds a button from one prefab path, or gives null if the prefab is missing or holds no button
// component. In the second case the new object is destroyed, and the members are set only after
// both tests, so a failed try leaves nothing behind. Without a parent the object hangs under the
// manager itself.
Engine::Ref<TavixNetworkHubButton> TavixNetworkHubButtonManager::TryCreate(const std::string& path) {
    const auto prefab = Engine::Resources::Load<Engine::GameObject>(path);
    if (!prefab) return nullptr;
    Engine::Ref<Engine::GameObject> object =
        m_ParentObject ? Engine::Instantiate(prefab, m_ParentObject) : Engine::Instantiate(prefab, GetTransform());
    const auto button = object->GetComponentInChildren<TavixNetworkHubButton>(Engine::Search::IncludeInactive);
    if (!button) {
        Engine::Destroy(object);
        return nullptr;
    }
    m_TavixNetworkHubButtonObject = object;
    m_TavixNetworkHubButton = button;
    button->Service().onHubButtonStatusChanged = {
        this, [this](Status status) { OnTavixNetworkHubButtonStatusChanged(status); }};
    button->InitializeButton(m_LocationEntry, m_LocationCache);
    m_TavixNetworkHubButtonWidth = button->ButtonCollider() ? button->ButtonCollider()->Size().x : 0.0f;
    return button;
}

Engine::Ref<TavixNetworkHubButton> TavixNetworkHubButtonManager::CreateTavixNetworkHubButton() {
    if (auto button = TryCreate(m_ButtonPrefabPath)) return button;
    // The first path names both location and variant; the fallback is built from the variant
    // alone. The member then holds the path tried last.
    m_ButtonPrefabPath = Engine::Format(PREFAB_PATH_VARIANT, State().currentButtonAnimationName);
    return TryCreate(m_ButtonPrefabPath);
}

void TavixNetworkHubButtonManager::DestroyButton() {
    if (m_TavixNetworkHubButtonObject && m_TavixNetworkHubButton) {
        // Clearing the path makes the next show see a difference and set it anew. Unused assets
        // are unloaded even if there was no button to destroy.
        m_ButtonPrefabPath.clear();
        Engine::Destroy(m_TavixNetworkHubButtonObject);
        m_TavixNetworkHubButtonObject = nullptr;
        m_TavixNetworkHubButton = nullptr;
    }
    Engine::Resources::UnloadUnusedAssets();
}

// Clearing the cache ends the request for good. Keeping it, as on a lost connection, leaves the
// location and path in place so that the button can come back.
void TavixNetworkHubButtonManager::RemoveTavixNetworkHubButton(bool clearCache) {
    if (clearCache) {
        m_LocationCache.clear();
        m_PrefabPathCache.clear();
        m_LocationEntry = ButtonLocation::Empty();
        m_CanShowHubButton = false;
        // A pending opening goes with the button it was asked from.
        m_IsOpeningHub = false;
    }
    // Hide comes before the destruction because it stops the icon routine and stores the cycle
    // position.
    if (m_TavixNetworkHubButton) m_TavixNetworkHubButton->Hide();
    DestroyButton();
}

bool TavixNetworkHubButtonManager::IsTavixNetworkHubButtonVisible() const {
    return m_TavixNetworkHubButton && m_TavixNetworkHubButton->IsVisible();
}

void TavixNetworkHubButtonManager::OpenTavixNetworkHub() {
    // The tap is logged and announced even when the device is offline and nothing will open.
    TavixTelemetry::LogEvent(BUTTON_TAPPED_EVENT, LocationParameter());
    OnTavixNetworkHubButtonTapped();
    if (!TavixInternetReachability::IsOnline()) return;
    if (!m_Configuration || !m_Configuration->UseButtonAgeGate()) return OpenHub();
    auto gate = AgeGateBuilder::Create();
    gate->SetFlowAction(GATE_ACTION);
    // The hub stays inside the game: the gate's note that the game is left would be untrue here.
    gate->SetShowLeavingAgeGate(false);
    gate->Closed.Add(this, [this](AgeGate::eResult result) { OnGateClosed(static_cast<int>(result)); });
    gate->ShowAgeGate();
}

// A close counts only if the gate was the last active view. Success goes on to the hub; any other
// result is treated as a finished visit, which starts the timer that brings the button back.
void TavixNetworkHubButtonManager::OnGateClosed(int result) {
    if (FlowManager::IsInstanceNull() || FlowManager::Instance()->LastActiveViewKey() != GATE_VIEW_KEY) return;
    if (result == static_cast<int>(AgeGate::eResult::SUCCESS))
        OpenHub();
    else
        TavixNetworkHubButtonFinishedCallback();
}

void TavixNetworkHubButtonManager::OpenHub() {
    if (m_TavixNetworkHubButton) {
        const std::string app = m_TavixNetworkHubButton->GetCurrentImage();
        if (!app.empty()) {
            UserActivity::AddToHubTelemery("icon_button_tapped", app);
            TavixTelemetry::LogEvent(Engine::Format(APP_TAPPED_EVENT, app), LocationParameter());
        }
    }
    TavixNetworkHubWrapper::SetHubTrigger(eHubTrigger::HUB_BUTTON_TAPPED);
    // Set before the preload starts, so a result that arrives during that call already finds the
    // tap waiting and opens the hub.
    m_IsOpeningHub = true;
    PreloadHubEntry();
}

void TavixNetworkHubButtonManager::TavixNetworkHubButtonFinishedCallback() {
    OnTavixNetworkHubButtonFinished();
    // After the button is removed with its cache the entry is empty, and there is nothing for the
    // timer to bring back.
    if (!(m_LocationEntry == ButtonLocation::Empty()) && m_TappedTimeoutTimer) m_TappedTimeoutTimer->Start();
}

void TavixNetworkHubButtonManager::OnTappedTimerDone() {
    // If the player has left the view in the meantime, the button is not shown again.
    if (!FlowManager::IsInstanceNull() && FlowManagerUtility::CurrentViewName() == m_ViewLocation)
        ShowTavixNetworkHubButton(m_LocationCache, m_PrefabPathCache, m_ParentObject);
}

void TavixNetworkHubButtonManager::Update() {
    // The timer moves only through this call, so the button does not return while the manager gets
    // no updates.
    if (m_TappedTimeoutTimer) m_TappedTimeoutTimer->Update();
}

void TavixNetworkHubButtonManager::OnAdStatus(AdStatusListener& listener) {
    if (listener.GetStatus() != AdStatusListener::eAdvertisementServiceStatus::AD_DISMISSED) return;
    // Once an ad other than a rewarded one is dismissed, the hub entry is preloaded again for the
    // next tap. Without a current location there is nothing to preload.
    if (AdvertisementHelper::CurrentAdType() == AdConfig::AdType::Reward || m_LocationCache.empty()) return;
    PreloadHubEntry();
}

void TavixNetworkHubButtonManager::OnNotify(Engine::Ref<ISubject> subject, const Engine::Value&) {
    const auto view = subject.As<View>();
    // Subjects that are not views are ignored. A closing view takes the button and its cached
    // location with it.
    if (view && view->State() == View::eStateId::CLOSING) RemoveTavixNetworkHubButton(true);
}

void TavixNetworkHubButtonManager::InternetStatusChange(bool isReachable) {
    if (!State().initialized) return;
    if (isReachable)
        ShowHubButton(m_LocationCache);
    else
        RemoveTavixNetworkHubButton(false);
}

void TavixNetworkHubButtonManager::LogDisplay() const {
    std::vector<std::string> codes;
    for (const std::string& app : m_Configuration->Apps())
        codes.push_back(TavixNetworkHubButtonConfiguration::ShortCode(app));
    std::string entryPoint = "GameLoop";
    const std::string last =
        FlowManager::IsInstanceNull() ? std::string() : FlowManager::Instance()->LastActiveViewKey();
    // The landing page is tested first and wins if a view key matches both. No flow manager, or a
    // key that matches neither, leaves GameLoop.
    if (Engine::Strings::Contains(last, "CROSS_PROMO_DRAWER") || Engine::Strings::Contains(last, "LANDING_PAGE"))
        entryPoint = "LandingPage";
    else if (Engine::Strings::Contains(last, "SETTINGS"))
        entryPoint = "Settings";
    TavixTelemetry::LogEvent(DISPLAY_EVENT, {{"location", m_LocationCache},
                                             {"nb_icon_displayed", std::to_string(m_Configuration->Apps().size())},
                                             {"list_icon_displayed", Engine::Strings::Join(codes, ",")},
                                             {"entry_point", entryPoint},
                                             {"button_animation", CurrentButtonAnimationName()}});
}

void TavixNetworkHubButtonManager::Pause(bool pause) {
    const auto audio = AudioManager::IsInstanceNull() ? nullptr : AudioManager::Instance();
    const auto voiceovers =
        Voiceovers::VoiceoverManager::IsInstanceNull() ? nullptr : Voiceovers::VoiceoverManager::Instance();
    if (pause) {
        // Remembers whether the game was paused already, so that resuming leaves such a pause in
        // place. Calls must come in pairs: a second pause in a row would take this method's own
        // pause for an earlier one, and the game would then stay paused.
        m_AppWasPaused = PauseManager::Instance()->IsPaused();
        if (!m_AppWasPaused) PauseManager::Instance()->Pause();
        if (audio) {
            audio->MuteMusic(true);
            audio->MuteSFX(true);
            audio->EnableVO(false);
        }
        if (voiceovers) voiceovers->SetIsEnabled(false);
        OnPaused();
        return;
    }
    if (!m_AppWasPaused) PauseManager::Instance()->Resume();
    if (audio) {
        // Sound is restored from the player's preferences, not from the state before the pause, so
        // a setting changed in between takes effect and music the player turned off stays silent.
        audio->MuteMusic(!Settings::Configurations::UserPreferences::MusicEnabled());
        audio->MuteSFX(!Settings::Configurations::UserPreferences::SoundEffectsEnabled());
        if (Settings::Configurations::UserPreferences::VoiceoversEnabled()) audio->EnableVO(true);
    }
    if (voiceovers) voiceovers->SetIsEnabled(Settings::Configurations::UserPreferences::VoiceoversEnabled());
    OnResumed();
}

Engine::Owned<Engine::Texture> TavixNetworkHubButtonManager::GetTexture(const std::string& key) const {
    if (key.empty()) return {};
    const std::string lower = Engine::Strings::ToLower(key);
    // Mask and outline keys are already complete names and are used as given; any other key is
    // taken as an app name and expanded to its icon first.
    if (Engine::Strings::Contains(lower, "mask") || Engine::Strings::Contains(lower, "outline"))
        return TavixNetworkContentProvider::GetTextureForUri(key);
    const std::string icon = TavixNetworkHubButtonConfiguration::ExpandIconName(key);
    if (icon.empty()) return {};
    return TavixNetworkContentProvider::GetTextureForUri(icon);
}

Engine::Owned<Engine::Texture> TavixNetworkHubButtonManager::GetMaskTexture() const {
    // An empty result is allowed here and in GetOutlineTexture: SetTextures then leaves that slot
    // alone.
    if (!m_Configuration || m_Configuration->Mask().empty()) return {};
    return TavixNetworkContentProvider::GetTextureForUri(m_Configuration->Mask());
}

Engine::Owned<Engine::Texture> TavixNetworkHubButtonManager::GetOutlineTexture() const {
    if (!m_Configuration || m_Configuration->Outline().empty()) return {};
    return TavixNetworkContentProvider::GetTextureForUri(m_Configuration->Outline());
}

std::string TavixNetworkHubButtonManager::GetActiveLanguageTag() {
    const auto localization = Tavix::Localization::Services::ILocalizationService::Find();
    if (!localization || !localization->GetLocale()) return {};
    return localization->GetLocale()->GetLanguage().GetTag();
}

// The order is the order of preference: the current locale's own fallbacks first, the default
// locale last. Repeats are not removed, so the default appears twice if it is also a fallback.
std::vector<std::string> TavixNetworkHubButtonManager::GetFallbackLocaleIdentifiers() {
    std::vector<std::string> identifiers;
    const auto localization = Tavix::Localization::Services::ILocalizationService::Find();
    if (!localization) return identifiers;
    if (const auto& locale = localization->GetLocale())
        for (const auto& fallback : localization->GetFallbacks(*locale)) identifiers.push_back(fallback.ID());
    if (const auto fallback = localization->DefaultLocale()) identifiers.push_back(fallback->ID());
    return identifiers;
}

bool TavixNetworkHubButtonManager::IsRunning2xResolution() {
    return HardwareManager::Instance()->IsRunning2xResolution();
}

// The handlers capture this manager, so they are taken off the services that outlive it before it
// goes.
void TavixNetworkHubButtonManager::OnDestroy() {
    if (m_ReachabilityHandler && !TavixInternetReachability::IsInstanceNull())
        TavixInternetReachability::Instance()->UnRegisterCallback(m_ReachabilityHandler);
    if (m_Configuration) {
        m_Configuration->ServerResponseReceived.RemoveAll(this);
        m_Configuration->OverridesApplied.RemoveAll(this);
    }
    if (m_StatusHandler)
        Tavix::Advertisements::AdvertisementStatusHandler::UnRegisterAdvertisementCallbacks(m_StatusHandler);
    AdvertisementHelper::OnPreloadResult().RemoveAll(this);
    TavixNetworkHubAdService::OnIntialized().RemoveAll(this);
    m_TavixNetworkHubButton = nullptr;
    m_TavixNetworkHubButtonObject = nullptr;
    OnPaused.Clear();
    OnResumed.Clear();
    // Only the registered manager resets the shared state; destroying any other instance leaves
    // the live one alone. Clearing the initialized flag lets a successor run the full setup.
    if (State().instance == this) {
        State().instance = nullptr;
        State().initialized = false;
    }
    SubjectObserver::OnDestroy();
}

// ---- The module

void TavixNetworkHubButtonSettings::Describe(Engine::Fields<TavixNetworkHubButtonSettings>& fields) {
    fields.Optional("m_OverlayPrefabPath", &TavixNetworkHubButtonSettings::m_OverlayPrefabPath);
    fields.Optional("m_UseUnscaledTime", &TavixNetworkHubButtonSettings::m_UseUnscaledTime);
}

void TavixNetworkHubButtonInitializer::InitializeModule() {
    const auto manager = TavixNetworkHubButtonManager::Instance();
    // Without settings the button runs in scaled time and no overlay path is set.
    manager->Initialize(m_Settings && m_Settings->m_UseUnscaledTime);
    if (m_Settings && !m_Settings->m_OverlayPrefabPath.empty())
        manager->SetCustomOverlayPath(m_Settings->m_OverlayPrefabPath);
    OnSuccess();
}

bool TavixNetworkHubButtonInitializer::IsModuleInitialized() const {
    // The flag stays false while Initialize has run only offline, and becomes false again when the
    // manager is destroyed.
    return TavixNetworkHubButtonManager::Initialized();
}

}  // namespace TavixStudios::TavixNetwork
