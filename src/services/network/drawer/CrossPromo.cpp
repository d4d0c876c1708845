/*
 * Runs the cross-promotion drawer and the landing page that shows it. The drawer creates its
 * controller from a template, loads its document, and connects the tray to the controller on the
 * first reply; then it raises a shared event. The landing page enables the drawer at once if the
 * tray is ready, and otherwise waits for that event. A page that is to be skipped does none of
 * this and triggers the next flow action when it opens. Launch and game loop counts are kept in
 * the save data, and the launch count decides when a location begins to show.
 */
#include "services/network/drawer/CrossPromo.h"

#include <climits>

#include "core/logging/Detavix.h"
#include "engine/assets/Resources.h"
#include "engine/device/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Time.h"
#include "media/audio/AudioManager.h"
#include "persistence/save/SaveManager.h"
#include "services/network/core/TavixNetwork.h"
#include "services/network/distribution/AppDistribution.h"
#include "services/network/drawer/DrawerUserActivity.h"
#include "services/settings/agegate/AgeGateTelemetry.h"
#include "telemetry/front/TavixTelemetry.h"
#include "ui/flow/screens/ActionUIButton.h"
#include "ui/flow/screens/FlowManager.h"

namespace Tavix::CrossPromo {

ENGINE_CLASS(CrossPromoDrawer, SingletonComponent<CrossPromoDrawer>);
ENGINE_CLASS(CrossPromoView, View);

// ---- The drawer

Engine::Event<CrossPromoConfiguration&>& CrossPromoDrawer::ConfigurationUpdated() {
    // The event is held outside the drawer, so a page can subscribe or unsubscribe while no drawer
    // exists.
    return Engine::AppState<Engine::Event<CrossPromoConfiguration&>>();
}

// The controller is made before the document is loaded, because the first reply connects the two.
// If the template is missing, the drawer goes on without a controller, and the methods below allow
// for that.
void CrossPromoDrawer::Initialize() {
    SingletonComponent::Initialize();
    if (const auto prefab = Engine::Resources::Load<Engine::GameObject>(CONTROLLER_TEMPLATE)) {
        const auto object = Engine::Instantiate(prefab);
        // Until the first reply makes it a child of the drawer, the controller stands alone and
        // would be lost with its scene.
        Engine::DontDestroyOnLoad(object);
        m_CrossPromoController = object->GetComponent<CrossPromoController>();
    } else {
        Detavix::LogError(CrossPromoController::TAG, "The drawer's template is missing: Prefabs/CrossPromoController");
    }
    if (!m_Configuration) {
        m_Configuration = TavixStudios::Configurations::DynamicConfiguration::Create<CrossPromoConfiguration>();
        m_Configuration->ServerResponseReceived.Add(this, &CrossPromoDrawer::OnServerResponse);
        m_Configuration->Load();
    }
    // Counted as the drawer starts, so the first launch is already stored as 1 when locations are
    // checked.
    IncrementAndSaveCounter(LAUNCH_COUNT_KEY);
}

void CrossPromoDrawer::OnDestroy() {
    if (m_Configuration) m_Configuration->ServerResponseReceived.RemoveAll(this);
    SingletonComponent::OnDestroy();
}

// Only the first reply is used: the subscription goes first, so later replies neither connect the
// tray nor raise the event again. The event comes last, because its listeners call Enable, which
// needs the tray's visuals to be set.
void CrossPromoDrawer::OnServerResponse(TavixStudios::Configurations::DynamicConfiguration&) {
    m_Configuration->ServerResponseReceived.RemoveAll(this);
    if (m_CrossPromoController) {
        m_CrossPromoController->GetTransform()->SetParent(GetTransform(), Engine::Keep::World);
        m_CrossPromoUI = m_CrossPromoController->GetComponent<CrossPromoUI>();
        m_CrossPromoController->Init(m_CrossPromoUI);
    }
    ConfigurationUpdated()(*m_Configuration);
}

int CrossPromoDrawer::IncrementAndSaveCounter(const char* key) {
    const int current = SaveManager::Instance()->Load(key, 0);
    // A missing key loads as 0 and so becomes 1. A stored 2147483645 becomes 2147483646, and the
    // next call gives 0; restarting there keeps the addition from overflowing, even for a stored
    // INT_MAX.
    const int next = current >= INT_MAX - 1 ? 0 : current + 1;
    SaveManager::Instance()->AddCloudKey(key, false);
    SaveManager::Instance()->Save(key, next);
    return next;
}

void CrossPromoDrawer::GameLoopCompleted() {
    IncrementAndSaveCounter(GAME_LOOPS_COUNT_KEY);
}

// A location that the document does not know is not skipped. With m_SkipUntilSessionCount at 3,
// launches 1 and 2 are skipped and launch 3 shows the drawer.
bool CrossPromoDrawer::ShouldSkipLocation(const std::string& locationName) {
    const CrossPromoLocation* location = m_Configuration ? m_Configuration->Locations().Find(locationName) : nullptr;
    return location && SaveManager::Instance()->Load(LAUNCH_COUNT_KEY, 1) < location->m_SkipUntilSessionCount;
}

// A call that may not show the drawer actively disables it, so a tray left open from another
// location does not stay on screen.
void CrossPromoDrawer::Enable(const std::string& locationName) {
    // Before the first reply of the document there is no tray to show.
    if (!m_Configuration || !m_Configuration->Enabled() || ShouldSkipLocation(locationName) || !m_CrossPromoUI ||
        !m_CrossPromoController)
        return Disable();
    m_CrossPromoController->Enable(locationName, *m_Configuration);
}

// The drawer destroys its own object only when it has no controller and the document asks for it;
// with a controller it just hides the tray. The exit gate flag is cleared in either case.
void CrossPromoDrawer::Disable() {
    m_SuppressExitGateOnSuccess = false;
    if (m_CrossPromoController) {
        m_CrossPromoController->Disable();
    } else if (m_Configuration && m_Configuration->DestroyCrossPromoOnDisable()) {
        Engine::Destroy(GetGameObject());
    }
}

void CrossPromoDrawer::SetVisible(bool visible, bool instant) {
    if (m_CrossPromoUI) m_CrossPromoUI->SetVisible(visible, instant);
}

// Returns nothing in spite of its name: it copies the document's setting into the flag that
// SuppressExitGate() reads. Without a document the flag becomes false.
void CrossPromoDrawer::ShouldSuppressExitGate() {
    m_SuppressExitGateOnSuccess = m_Configuration && m_Configuration->SuppressExitGate();
}

std::string CrossPromoDrawer::CurrentLocationName() const {
    return m_CrossPromoController ? m_CrossPromoController->CurrentLocationName() : std::string();
}

const CrossPromoLocation* CrossPromoDrawer::CurrentLocation() const {
    return m_CrossPromoController ? m_CrossPromoController->CurrentLocation() : nullptr;
}

bool CrossPromoDrawer::IsActive() const {
    return m_CrossPromoController && m_CrossPromoController->IsActive();
}

// Without a controller the drawer reports itself as hidden with no tray button, so callers need no
// null check of their own.
CrossPromoController::eState CrossPromoDrawer::CurrentState() const {
    return m_CrossPromoController ? m_CrossPromoController->CurrentState()
                                  : CrossPromoController::eState::HIDE_WITHOUT_TRAY_BUTTON;
}

bool CrossPromoDrawer::IsVisible() const {
    return m_CrossPromoUI && m_CrossPromoUI->IsVisible();
}

// ---- The landing page

void CrossPromoView::Describe(Engine::Fields<CrossPromoView>& fields) {
    fields.Required("m_CenterContinueButton", &CrossPromoView::m_CenterContinueButton);
    fields.Optional("m_WhiteScreenRenderer", &CrossPromoView::m_WhiteScreenRenderer);
}

bool CrossPromoView::ShouldSkipLandingPage() const {
    // Without the drawer (offline, or before the promotions start) no tray can show on this page: it would be an
    // empty stop.
    if (CrossPromoDrawer::IsInstanceNull()) return true;
    const auto drawer = CrossPromoDrawer::Instance();
    if (!drawer->Configuration()) return true;
    return drawer->Configuration()->SkipLandingPage() || drawer->ShouldSkipLocation(LOCATION);
}

// The fade time is read once, here. If the document does not exist yet, the default of one second
// stays, even when the document comes later.
void CrossPromoView::Awake() {
    View::Awake();
    if (!CrossPromoDrawer::IsInstanceNull() && CrossPromoDrawer::Instance()->Configuration())
        m_FadeDuration = CrossPromoDrawer::Instance()->Configuration()->CrossPromoSceneFadeInTime();
    DrawerUserActivity::AddTelemetry(DrawerUserActivity::EntryPoint, LOCATION);
    if (m_CenterContinueButton)
        m_CenterContinueButton->ButtonFiredResponse.Add(this, &CrossPromoView::OnContinueButtonFired);
}

void CrossPromoView::OnDestroy() {
    if (m_CenterContinueButton) m_CenterContinueButton->ButtonFiredResponse.RemoveAll(this);
    // The event outlives this page, so a subscription left behind would call a destroyed object.
    CrossPromoDrawer::ConfigurationUpdated().RemoveAll(this);
    View::OnDestroy();
}

void CrossPromoView::OnViewLoaded(const Engine::Table& parameters) {
    View::OnViewLoaded(parameters);
    // A skipped page starts no fade, logs no impression and leaves the drawer alone; OnViewOpened
    // then moves on.
    if (ShouldSkipLandingPage()) return;
    if (m_WhiteScreenRenderer) m_WhiteScreenMaterial = m_WhiteScreenRenderer->GetMaterial();
    m_ActivateFade = true;
    m_FadeTimer = 0.0f;
    TavixTelemetry::StartTimedEvent(TIME_SPENT_EVENT);
    TavixTelemetry::LogEvent(IMPRESSIONS_EVENT);
    // Enabled before its document's first reply the drawer has no tray yet and would be destroyed for this launch,
    // so the page waits for that reply.
    if (CrossPromoDrawer::Instance()->IsReady()) {
        CrossPromoDrawer::Instance()->Enable(LOCATION);
    } else {
        // Removed before it is added, so that loading the view twice does not enable the drawer
        // twice.
        CrossPromoDrawer::ConfigurationUpdated().RemoveAll(this);
        CrossPromoDrawer::ConfigurationUpdated().Add(this, &CrossPromoView::ConfigurationUpdated);
    }
    PlayLandingMusic();
}

void CrossPromoView::PlayLandingMusic() const {
    const auto settings = CrossPromoInitializer::Settings();
    // Having no settings, no track name or no audio manager means silence, not an error.
    if (!settings || settings->m_CrossPromoSceneMusic.empty() || AudioManager::IsInstanceNull()) return;
    AudioManager::Instance()->PlayMusic(settings->m_CrossPromoSceneMusic, true, 1.0f);
    AudioManager::Instance()->SetMusicAsLooping(true);
}

// Runs when the drawer's first reply comes while the page is waiting, and unsubscribes at the end
// because one reply is enough.
void CrossPromoView::ConfigurationUpdated(CrossPromoConfiguration&) {
    if (CrossPromoDrawer::IsInstanceNull()) return;
    CrossPromoDrawer::Instance()->Enable(LOCATION);
    PlayLandingMusic();
    CrossPromoDrawer::ConfigurationUpdated().RemoveAll(this);
}

void CrossPromoView::OnViewOpened() {
    View::OnViewOpened();
    if (ShouldSkipLandingPage()) TriggerLandingPageNextAction();
}

void CrossPromoView::TriggerLandingPageNextAction() {
    // Both a skipped opening and a pause of the app can lead here. The flag is set and its old
    // value tested in one step, so only the first call triggers the action.
    if (std::exchange(m_HasLeft, true)) return;
    FlowManager::Instance()->TriggerAction(NEXT_ACTION, {}, nullptr, Engine::LoadSceneMode::Additive);
}

void CrossPromoView::OnViewClosed() {
    View::OnViewClosed();
    TavixTelemetry::EndTimedEvent(TIME_SPENT_EVENT);
    DrawerUserActivity::CloseTNLandingPage();
    AgeGateTelemetry::ClearAgeGateTelemetry();
    CrossPromoDrawer::ConfigurationUpdated().RemoveAll(this);
    // The drawer may be gone by now, so it is checked first. Disabling it also clears the exit
    // gate flag.
    if (!CrossPromoDrawer::IsInstanceNull()) CrossPromoDrawer::Instance()->Disable();
}

// Acts only when the app goes to the background, not on its return. The close reason is recorded
// before the page leaves. Stores that derive from AppDistributor without their own StoreViewActive
// give "CloseApp".
void CrossPromoView::OnApplicationPause(bool isPaused) {
    if (!isPaused) return;
    const auto* distributor = TavixStudios::TavixNetwork::TavixNetworkService::Distributer();
    DrawerUserActivity::AddTelemetry(DrawerUserActivity::CloseReason,
                                     distributor && distributor->StoreViewActive() ? "PromptOpen" : "CloseApp");
    TriggerLandingPageNextAction();
}

void CrossPromoView::Update() {
    if (!m_ActivateFade || !m_WhiteScreenMaterial) return;
    m_FadeTimer += Engine::Time::DeltaTime();
    float alpha = 0.0f;
    // With a fade of 2 seconds, 0.5 seconds give an alpha of 0.75, and from 2 seconds on it is 0,
    // written once more before the fade stops. A duration of 0 takes this branch on the first
    // frame and so never reaches the division.
    if (m_FadeTimer >= m_FadeDuration) {
        m_ActivateFade = false;
        m_FadeTimer = 0.0f;
    } else {
        alpha = 1.0f - m_FadeTimer / m_FadeDuration;
    }
    // The colour is read back so that only its alpha changes and the tint set on the material
    // stays.
    Engine::Color color = m_WhiteScreenMaterial->GetColor("_Color");
    color.a = alpha;
    m_WhiteScreenMaterial->SetColor("_Color", color);
}

// Only logs the press; this method does not leave the page itself.
void CrossPromoView::OnContinueButtonFired() {
    TavixTelemetry::LogEvent(CONTINUE_EVENT);
}

}  // namespace Tavix::CrossPromo

// ---- The module

ENGINE_CLASS(CrossPromoSettings, Tavix::Initialization::ModuleSettings);
ENGINE_CLASS(CrossPromoInitializer, Tavix::Initialization::ModuleInitializer<CrossPromoSettings>);

void CrossPromoSettings::Describe(Engine::Fields<CrossPromoSettings>& fields) {
    fields.Optional("m_CrossPromoSceneMusic", &CrossPromoSettings::m_CrossPromoSceneMusic);
}

// Null when the framework's settings are not there, so callers must test the result.
Engine::Ref<CrossPromoSettings> CrossPromoInitializer::Settings() {
    const auto framework = Tavix::Initialization::FrameworkSettings::Instance();
    return framework ? framework->Get<CrossPromoSettings>() : nullptr;
}

void CrossPromoInitializer::InitializeModule() {
    Tavix::CrossPromo::CrossPromoDrawer::PrewarmInstance();
    OnSuccess();
}

// Tells whether the drawer exists, not whether its document has been answered;
// CrossPromoDrawer::IsReady covers that.
bool CrossPromoInitializer::IsModuleInitialized() const {
    return !Tavix::CrossPromo::CrossPromoDrawer::IsInstanceNull();
}
