/*
 * Turns one gate request into a table of flow parameters, fires the request's flow action with it,
 * and passes on what the gate reports as events. CreateFlowParameters puts callbacks to OnOpened
 * and OnClosed into the table, and the outcome returns to the request through them. A caller that
 * hands its own table to ShowAgeGate must therefore start from that one, or the request raises no
 * events.
 */
#include "services/settings/agegate/AgeGateBuilder.h"

#include "ui/flow/screens/FlowManager.h"

using namespace Engine;
using Keys = AgeGateFlowParameterKeys;

Table AgeGateBuilder::CreateFlowParameters() {
    // Needs a request held by a shared_ptr, as Create() makes it; on any other object this throws
    // std::bad_weak_ptr.
    const std::shared_ptr<AgeGateBuilder> self = shared_from_this();
    Table parameters;
    parameters.Add(Keys::STYLE, m_Style);
    parameters.Add(Keys::OPENED_ACTION, Action<>(self, &AgeGateBuilder::OnOpened));
    parameters.Add(Keys::CLOSED_ACTION, Action<AgeGate::eResult>(self, &AgeGateBuilder::OnClosed));
    parameters.Add(Keys::MAX_ATTEMPTS, m_MaxAttempts);
    parameters.Add(Keys::SAVE_BIRTHYEAR, m_SaveBirthYear);
    parameters.Add(Keys::SHOW_CHALLENGE_MESSAGE, m_ShowChallengeMessage);
    parameters.Add(Keys::SHOW_TITLE, m_ShowTitle);
    parameters.Add(Keys::SHOW_CLOSE_BUTTON, m_ShowCloseButton);
    parameters.Add(Keys::SHOW_RESULT_MESSAGE, m_ShowResultMessage);
    parameters.Add(Keys::SHOW_LEAVING_NOTE, m_ShowNoteMessage);
    parameters.Add(Keys::FULL_SCREEN_CLOSE_BUTTON, m_FullScreenCloseButtonEnabled);
    parameters.Add(Keys::CHALLENGE_PARAMETERS, m_ChallengeParameters);
    parameters.Add(Keys::NOTE_MESSAGE, m_NoteMessage);
    // DEFAULT is left out, so the table names a kind only when the request or its extra parameters
    // chose one.
    if (m_ChallengeType != AgeGate::eChallengeType::DEFAULT) parameters.Set(Keys::CHALLENGE_TYPE, m_ChallengeType);
    for (const auto& [key, value] : m_FlowParameters) parameters.Set(key, value);
    return parameters;
}

void AgeGateBuilder::ShowAgeGate() {
    TriggerFlowAction(m_FlowAction, CreateFlowParameters());
}

void AgeGateBuilder::ShowAgeGate(const Table& parameters) {
    TriggerFlowAction(m_FlowAction, parameters);
}

void AgeGateBuilder::TriggerFlowAction(std::string_view action, const Table& parameters) {
    if (action.empty()) return;
    FlowManager::Instance()->TriggerAction(action, parameters, nullptr, LoadSceneMode::Additive);
}

void AgeGateBuilder::OnOpened() {
    Opened();
}

void AgeGateBuilder::OnClosed(AgeGate::eResult result) {
    switch (result) {
        case AgeGate::eResult::SUCCESS: Succeeded(); break;
        case AgeGate::eResult::FAILED: Failed(); break;
        case AgeGate::eResult::CANCELLED: Cancelled(); break;
    }
    Closed(result);
}
