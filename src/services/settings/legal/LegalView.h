#pragma once

#include "ui/flow/screens/View.h"

namespace Tavix::LegalRequirements::Popup {

/// A step on the way through the start-up screens: it shows the legal notice when it is due, and then, or at once,
/// triggers the next action that it was given.
class LegalView final : public View {
public:
    static constexpr std::string_view NEXT_ACTION = "NEXT_ACTION";
    static constexpr std::string_view PROMPT_FLOW_ACTION = "GO_TO_LEGAL_PROMPT";

    static void Describe(Engine::Fields<LegalView>& fields);

private:
    void OnViewOpened() override;
    void OnClose();
    void OnConfirmed();

    std::string m_ActionKey;
};

/// The notice's telemetry.
class LegalPopupTelemetry {
public:
    struct Events {
        static constexpr std::string_view POPUP_SHOWN = "LegalPopup.PopupShown";
        static constexpr std::string_view LINK_PRESSED = "LegalPopup.LinkPressed";
        static constexpr std::string_view CONFIRM_PRESSED = "LegalPopup.ConfirmPressed";
    };

    static void LogEvent(std::string_view name, const Engine::Table& properties = {});
};

}  // namespace Tavix::LegalRequirements::Popup
