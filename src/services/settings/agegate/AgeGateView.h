#pragma once

#include <string>
#include <vector>

#include "services/settings/agegate/AgeGate.h"
#include "services/settings/agegate/AgeGateBuilder.h"
#include "services/settings/agegate/AgeGateViewUI.h"
#include "ui/flow/toolkit/Navigation.h"
#include "ui/flow/toolkit/TXUIView.h"

/// The gate popup: it applies the request's parameters to its gate, turns the gate's result into the flow actions
/// "SUCCESS" or "CLOSE", and reports the result back to the request once the flow has closed it.
class AgeGateView : public TavixStudios::TavixUI::Views::TXUIView {
public:
    static void Describe(Engine::Fields<AgeGateView>& fields);
    static constexpr std::string_view DEBUG_TAG = "AgeGate";
    static constexpr std::string_view AGE_GATE_SUCCESSES_SAVE_KEY = "AGE_GATE_SUCCESSES";
    static constexpr std::string_view TELEMETRY_USER_PROPERTY_AGE_GATE_SUCCESS = "{0}_AgeGateSuccess";
    using FlowParameterKeys = AgeGateFlowParameterKeys;
    /// The gate's outcomes under the view's own name; the view reports the gate's.
    enum class eAgeGateResult { SUCCESS = 0, FAILED = 1, CANCELLED = 2 };
    struct FlowActionKeys {
        static constexpr std::string_view CLOSE = "CLOSE";
        static constexpr std::string_view SUCCESS = "SUCCESS";
    };
    struct Messages {
        static constexpr std::string_view CLOSED = "OnAgeGateClosed";
    };

    void SetChallengeType(AgeGate::eChallengeType type);
    void SetChallengeMessageActive(bool isActive);
    void SetCloseButtonActive(bool isActive);
    void SetFullScreenCloseButtonEnabled(bool isEnabled);
    void SetNoteMessageActive(bool isActive);
    void SetShowTitle(bool isShown);
    static AgeGate::eChallengeType ParseChallengeType(const Engine::Value& value);
    /// Does nothing while no flow manager exists.
    static void TriggerFlowAction(std::string_view action, const Engine::Table& parameters);
    /// The shared generator runs on the clock while the gate is open, and goes on where it was once it has closed.
    void BackupRandomState();
    static void ReseedRandom();
    void RestoreRandomState();

    Engine::Ref<AgeGate> Gate() const { return m_AgeGate; }
    AgeGate::eResult Result() const { return m_Result; }

    void OnViewLoaded(const Engine::Table& parameters) override;
    void OpenView(const Engine::Table& parameters) override;
    void CloseView(const Engine::Table& parameters) override;

protected:
    void Awake() override;
    void OnViewClosed() override;
    /// For the views that make their gate at run time.
    void SetGate(Engine::Ref<AgeGate> gate) { m_AgeGate = std::move(gate); }

private:
    void OnAgeGateResultReceived(AgeGate::eResult result);
    void OnCloseReleased();
    void Unsubscribe();
    void CountSuccess(const std::string& location);
    void LogClosed();

    Engine::Ref<AgeGate> m_AgeGate;
    Engine::Ref<IAgeGateViewUI> m_UI;
    Engine::Action<> m_Opened;
    Engine::Action<AgeGate::eResult> m_Closed;
    AgeGate::eResult m_Result = AgeGate::eResult::CANCELLED;
    Engine::Value m_ViewLoadedParameters;
    std::string m_Location;
    std::string m_FiringLocation;
    std::array<std::uint32_t, 4> m_RandomState{};
    bool m_IsSubscribed = false;
    bool m_InputMultitouchEnabledValue = true;
};

/// The product's gate popup: its own style wins over the request's.
class QZAgeGateTXUIView final : public AgeGateView {
public:
    static void Describe(Engine::Fields<QZAgeGateTXUIView>& fields);
    void OnViewLoaded(const Engine::Table& parameters) override;

private:
    Engine::Ref<TavixStudios::TavixUI::Styles::TXUIStyleResource> m_OverrideStyle;
};

/// Arrow keys on a gate: within each group of keys as they lie, up from the top row to the close button, and down from
/// it to the nearest key.
class AgeGateNavigationLayout final : public TavixStudios::TavixUI::NavigationLayout {
public:
    static void Describe(Engine::Fields<AgeGateNavigationLayout>& fields);
    void UpdateNavigationLinks() override;

private:
    std::vector<Engine::Ref<TavixStudios::TavixUI::NavigationGroup>> m_NavigationGroups;
    Engine::Ref<Engine::Selectable> m_CloseButton;
};
