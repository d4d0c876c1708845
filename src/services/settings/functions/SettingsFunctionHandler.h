#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/base/Value.h"

namespace TavixStudios::Settings::Functions {

/// What a settings button does when it leads to no page: a list of actions, run in order.
class SettingsFunctionHandler : public std::enable_shared_from_this<SettingsFunctionHandler> {
public:
    explicit SettingsFunctionHandler(std::initializer_list<Engine::Action<>> actions);
    virtual ~SettingsFunctionHandler() = default;

    Engine::Event<>& Actions() { return m_Actions; }
    void InvokeActions() const { m_Actions(); }

    /// Nothing without a flow manager or an action.
    static void TriggerFlowAction(std::string_view action, const Engine::Table& parameters);

private:
    Engine::Event<> m_Actions;
};

/// Runs its actions only once the player has confirmed.
class ResetHandler final : public SettingsFunctionHandler {
public:
    struct FlowActions {
        static constexpr std::string_view CLOSE = "CLOSE";
    };
    struct LocalizationKeys {
        static constexpr std::string_view CANCEL_BUTTON_TEXT = "CANCEL_BUTTON_MSG";
        static constexpr std::string_view CONFIRM_BUTTON_TEXT = "CONFIRM_BUTTON_MSG";
        static constexpr std::string_view MESSAGE_TEXT = "RESET_ALL_CONFIRM_MSG";
    };

    using SettingsFunctionHandler::SettingsFunctionHandler;

    void ShowConfirmationPrompt();

private:
    void OnConfirmed();
    void OnCancelled();
};

}  // namespace TavixStudios::Settings::Functions
