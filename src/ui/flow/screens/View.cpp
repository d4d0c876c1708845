/*
 * Takes a view through loading, opening, changes of focus and closing, and passes each step on to
 * the components below it. A step stores the parameters, enters the new state, which notifies the
 * observers, and then calls the components. Opening, closing and both focus changes next run a
 * Start...Sequence, whose base version goes straight on to the matching On... method. That method
 * reports to the flow manager, which may then move on, so an override that delays it holds the
 * flow back.
 */
#include "ui/flow/screens/View.h"

#include "telemetry/front/TavixTelemetry.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/screens/ViewComponent.h"

using namespace Engine;

ENGINE_CLASS(View, SubjectObserver);
ENGINE_CLASS(ViewComponent, SubjectObserver);

template <class... Parameters, class... Arguments>
void View::Forward(void (ViewComponent::*step)(Parameters...), const Arguments&... arguments) const {
    // Walks over a copy, since a step may run InitViewComponents again and replace the list. The
    // check skips components that have gone in the meantime.
    for (const Ref<ViewComponent>& component : std::vector(m_ViewComponents)) {
        if (component) (*component.*step)(arguments...);
    }
}

void View::Awake() {
    m_StateId = eStateId::CLOSED;
    // InitialLoadingState is virtual, so a view with something to fetch can start out holding the
    // flow until StopLoading.
    SetIsLoading(InitialLoadingState());
    InitViewComponents();
}

void View::InitViewComponents() {
    // Inactive children count too, so a part that is switched off at first still hears the steps.
    // Components added later are unknown until this runs again.
    m_ViewComponents = GetComponentsInChildren<ViewComponent>(Search::IncludeInactive);
    for (const Ref<ViewComponent>& component : m_ViewComponents) component->SetCurrentView(this);
}

void View::Enter(eStateId state) {
    m_StateId = state;
    NotifyObservers(m_Parameters);
}

bool View::OnTriggerAction(std::string_view action, Table& parameters) {
    bool isAllowed = true;
    // A veto does not end the loop: the remaining components still hear of the action and may
    // still add parameters.
    for (const Ref<ViewComponent>& component : std::vector(m_ViewComponents)) {
        if (component && !component->OnTriggerAction(action, parameters)) isAllowed = false;
    }
    return isAllowed;
}

void View::HandleAction(std::string_view action, const Table& parameters) {
    Forward(&ViewComponent::HandleAction, action, parameters);
}

void View::OnViewLoading(const Table& parameters) {
    Forward(&ViewComponent::OnViewLoading, parameters);
}

void View::OnViewLoaded(const Table& parameters) {
    // Stored before Enter, which hands m_Parameters to the observers.
    m_Parameters = parameters;
    Enter(eStateId::LOADED);
    Forward(&ViewComponent::OnViewLoaded, parameters);
    // Read after the components have run, so during their OnViewLoaded these two still hold the
    // values from the previous loading.
    m_FromViewKey = FlowManager::Instance()->LastActiveViewKey();
    m_FromActionKey = FlowManager::Instance()->LastUsedActionKey();
}

void View::OpenView(const Table& parameters) {
    m_Parameters = parameters;
    Enter(eStateId::OPENING);
    Forward(&ViewComponent::OpenView, parameters);
    StartOpeningSequence();
}

void View::StartOpeningSequence() {
    Forward(&ViewComponent::StartOpeningSequence);
    OnViewOpened();
}

void View::OnViewOpened() {
    Enter(eStateId::OPENED);
    // Before the report, after which a queued action may make another view the current one.
    if (const ViewNode* node = FlowManager::Instance()->CurrentViewNode()) {
        m_TelemetryContext = std::make_shared<TelemetryContext>(node->ContextName, node->TrackTelemetry);
        if (node->TrackTelemetry) {
            TavixTelemetry::StartContext(m_TelemetryContext);
            TavixTelemetry::StartTimedEvent(node->ContextName);
        }
    }
    FlowManager::Instance()->OnViewOpenedOrFocusGained();
    Forward(&ViewComponent::OnViewOpened);
}

void View::GainFocus(const Table& parameters) {
    m_Parameters = parameters;
    Enter(eStateId::OPENING);
    Forward(&ViewComponent::GainFocus, parameters);
    StartFocusGainingSequence();
}

void View::StartFocusGainingSequence() {
    Forward(&ViewComponent::StartFocusGainingSequence);
    OnFocusGain();
}

void View::OnFocusGain() {
    // No telemetry starts here, and none ends in OnFocusLost: the context runs from opening to
    // closing, however often the view is covered.
    Enter(eStateId::OPENED);
    FlowManager::Instance()->OnViewOpenedOrFocusGained();
    Forward(&ViewComponent::OnFocusGain);
}

void View::LoseFocus(const Table& parameters) {
    m_Parameters = parameters;
    Enter(eStateId::FOCUS_LOSING);
    Forward(&ViewComponent::LoseFocus, parameters);
    StartFocusLosingSequence();
}

void View::StartFocusLosingSequence() {
    Forward(&ViewComponent::StartFocusLosingSequence);
    OnFocusLost();
}

void View::OnFocusLost() {
    Enter(eStateId::FOCUS_LOST);
    FlowManager::Instance()->OnViewClosedOrFocusLost(m_Parameters);
    Forward(&ViewComponent::OnFocusLost);
}

void View::CloseView(const Table& parameters) {
    m_Parameters = parameters;
    Enter(eStateId::CLOSING);
    Forward(&ViewComponent::CloseView, parameters);
    StartClosingSequence();
}

void View::StartClosingSequence() {
    Forward(&ViewComponent::StartClosingSequence);
    OnViewClosed();
}

void View::OnViewClosed() {
    Enter(eStateId::CLOSED);
    // Unlike the other steps, closing may happen when the flow manager is already gone.
    if (!FlowManager::IsInstanceNull()) FlowManager::Instance()->OnViewClosedOrFocusLost(m_Parameters);
    Forward(&ViewComponent::OnViewClosed);
    // Uses the context kept since opening, as the current node may by now belong to another view.
    // It is null if the view never opened.
    if (const auto context = m_TelemetryContext; context && context->TrackTelemetry()) {
        TavixTelemetry::EndTimedEvent(context->ContextName());
        TavixTelemetry::EndContext();
    }
}
