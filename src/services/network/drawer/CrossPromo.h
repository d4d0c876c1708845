/*
 * Declares the drawer that other screens show at named locations, the landing page built around
 * it, and the module that brings the drawer up. The drawer owns the document and holds the
 * controller and the tray's visuals, which are connected when the document's first reply arrives.
 * Screens therefore check IsReady() or listen to ConfigurationUpdated() before they call Enable().
 */
#pragma once

#include <string>

#include "core/initialization/ModuleInitializer.h"
#include "core/patterns/SingletonComponent.h"
#include "services/network/drawer/CrossPromoConfiguration.h"
#include "services/network/drawer/CrossPromoController.h"
#include "services/network/drawer/CrossPromoUI.h"
#include "ui/flow/screens/View.h"

class ActionUIButton;

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace Tavix::CrossPromo {

/// The drawer module: its document, its controller, and what screens call to show it at a place.
class CrossPromoDrawer final : public SingletonComponent<CrossPromoDrawer> {
public:
    // Both counters are stored in the save data under these names; with a changed name the count
    // would start again from 0.
    static constexpr const char* LAUNCH_COUNT_KEY = "CrossPromoLaunchCount";
    static constexpr const char* GAME_LOOPS_COUNT_KEY = "CrossPromoGameLoopsCount";
    static constexpr const char* CONTROLLER_TEMPLATE = "Prefabs/CrossPromoController";

    static void Describe(Engine::Fields<CrossPromoDrawer>&) {}

    // Called before the first reply, this does not queue the request but disables the drawer, so
    // the caller has to ask again once the drawer is ready.
    void Enable(const std::string& locationName);
    bool ShouldSkipLocation(const std::string& locationName);
    void Disable();
    void SetVisible(bool visible, bool instant);
    void ShouldSuppressExitGate();
    // Static, so a game loop is counted even when there is no drawer.
    static void GameLoopCompleted();
    /// The counter rule: 2147483646 is followed by 0.
    static int IncrementAndSaveCounter(const char* key);

    // The drawer keeps ownership. The result is null until Initialize has created the document,
    // and it is set before the first reply, so it does not prove that the drawer is ready.
    CrossPromoConfiguration* Configuration() const { return m_Configuration.Get(); }
    Engine::Ref<CrossPromoController> Controller() const { return m_CrossPromoController; }
    Engine::Ref<CrossPromoUI> UI() const { return m_CrossPromoUI; }
    // Empty without a controller, as CurrentLocation() is then null.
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
    // Set from the template at start, and left null if the template is missing.
    Engine::Ref<CrossPromoController> m_CrossPromoController;
    // Left null until the first reply, which is what IsReady() relies on.
    Engine::Ref<CrossPromoUI> m_CrossPromoUI;
    // Set from the document on request and cleared by each Disable(), so it has to be requested
    // again for the next showing.
    bool m_SuppressExitGateOnSuccess = false;
};

/// The landing page: the one screen that shows the drawer, with a white fade in and a button that leads on.
class CrossPromoView final : public View {
public:
    static constexpr const char* TIME_SPENT_EVENT = "CrossPromo.CrossPromoScene.TimeSpent";
    static constexpr const char* IMPRESSIONS_EVENT = "CrossPromo.CrossPromoScene.Impressions";
    static constexpr const char* CONTINUE_EVENT = "CrossPromo.CrossPromoScene.ContinueButtonPressed";
    static constexpr const char* NEXT_ACTION = "NEXT_ACTION";
    // The name under which the document lists this page; the skip rule and Enable() both look it
    // up.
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
    // Taken from the renderer when the view loads; while it is null, Update does nothing.
    Engine::Ref<Engine::Material> m_WhiteScreenMaterial;
    // Seconds since the fade began, put back to 0 when the fade ends.
    float m_FadeTimer = 0.0f;
    bool m_ActivateFade = false;
    float m_FadeDuration = 1.0f;
    // Never cleared, so one view object triggers the next action at most once.
    bool m_HasLeft = false;
};

}  // namespace Tavix::CrossPromo

class CrossPromoSettings final : public Tavix::Initialization::ModuleSettings {
public:
    static void Describe(Engine::Fields<CrossPromoSettings>& fields);
    // Music for the landing page; left empty, the page starts no track.
    std::string m_CrossPromoSceneMusic;
};

class CrossPromoInitializer final : public Tavix::Initialization::ModuleInitializer<CrossPromoSettings> {
public:
    static Engine::Ref<CrossPromoSettings> Settings();

protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;
};
