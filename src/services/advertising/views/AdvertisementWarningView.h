#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneManager.h"
#include "services/advertising/config/AdvertisementAdConfig.h"
#include "services/settings/agegate/AgeGate.h"
#include "ui/flow/screens/View.h"

namespace Tavix::Advertisements {

/// Before advertisements can come: by the configured action, a message box, the parental gate, both in either
/// order, or nothing; then the next screen.
class AdvertisementWarningView : public View {
public:
    using WarningViewAction = AdvertisementAdConfig::eWarningViewAction;

    static constexpr const char* PASSED_AGEGATE_KEY = "PASSED_ADVERTISEMENT_AGEGATE";

    static void Describe(Engine::Fields<AdvertisementWarningView>& fields);

    /// Held once. Nothing in the game listens; it is there for a screen that would.
    static Engine::Event<>& OnDidPassAdWarningView();

protected:
    void OnViewOpened() override;

    /// What the view decides once it may.
    void RunWarning();
    virtual void ShowAdvertisementMessageBox(WarningViewAction viewAction);
    virtual void TriggerNextSceneFlowAction();
    void ShowAdvertisementAgeGate();

private:
    void OnMessageBoxClosed(WarningViewAction viewAction);
    void OnAgeGateSucceeded();
    void OnAgeGateClosed(::AgeGate::eResult result);

    std::string m_NextSceneActionKey = "GO_TO_MAIN_MENU";
    Engine::LoadSceneMode m_SceneLoadingMode = Engine::LoadSceneMode::Additive;
    std::string m_DialogMessageKey = "AGEGATE_DISABLE_ADS";
    bool m_IsMessageBoxDue = false;  // a passed gate opened the message box, whose closing moves on
    bool m_HasMovedOn = false;
};

/// The game's launch warning: it waits up to ten seconds for the data server's country, then decides, and puts a
/// screen of its own in place of the message box.
class QZAdvertisementWarningView final : public AdvertisementWarningView {
public:
    static constexpr const char* NULL_COUNTRY_CODE = "XX";
    static constexpr float LOAD_WAIT_TIME = 10.0f;  // seconds of game time

private:
    void OnViewOpened() override;
    void ShowAdvertisementMessageBox(WarningViewAction viewAction) override;
    Engine::Routine WaitForData();

    float m_LoadingStartTime = 0.0f;
};

}  // namespace Tavix::Advertisements
