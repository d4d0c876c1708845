#pragma once

#include "core/observer/SubjectObserver.h"

class TelemetryContext;

class ViewComponent;

/// The main component of a screen or popup, on the object that is named like its scene. See docs/screens.md.
///
/// Only the flow manager calls the entry points. An override calls the base first; one that animates overrides a
/// Start...Sequence and calls the base when it is over. The flow stays busy until the matching On... has run.
class View : public SubjectObserver {
public:
    /// Gaining the focus counts as OPENING.
    enum class eStateId { LOADED, OPENING, OPENED, CLOSING, CLOSED, FOCUS_LOSING, FOCUS_LOST };
    friend ENGINE_ENUM(eStateId, LOADED, OPENING, OPENED, CLOSING, CLOSED, FOCUS_LOSING, FOCUS_LOST);

    /// Its key in the flow file; empty until the flow manager has found it.
    const std::string& Key() const { return m_Key; }
    void SetKey(std::string key) { m_Key = std::move(key); }
    eStateId State() const { return m_StateId; }
    const std::string& FromViewKey() const { return m_FromViewKey; }
    const std::string& FromActionKey() const { return m_FromActionKey; }
    /// Of the latest call that carried parameters. Null when there is no such key.
    const Engine::Value& GetParameter(std::string_view parameterKey) const { return m_Parameters.Get(parameterKey); }

    /// While this holds, the flow waits between OnViewLoading and OnViewLoaded.
    bool IsLoading() const { return m_IsLoading; }
    void SetIsLoading(bool isLoading) { m_IsLoading = isLoading; }
    void StartLoading() { m_IsLoading = true; }
    void StopLoading() { m_IsLoading = false; }

    virtual bool HandlesQueuedActions() const { return true; }
    /// The key of a view that this action, triggered on this view, is to display in place of its own; else empty.
    virtual std::string RedirectFor(std::string_view actionKey) const { return {}; }

    virtual void OnViewLoading(const Engine::Table& parameters);
    virtual void OnViewLoaded(const Engine::Table& parameters);
    virtual void OpenView(const Engine::Table& parameters);
    virtual void GainFocus(const Engine::Table& parameters);
    virtual void CloseView(const Engine::Table& parameters);
    virtual void LoseFocus(const Engine::Table& parameters);
    /// An action led to this view while it was on top already.
    virtual void HandleAction(std::string_view action, const Engine::Table& parameters);
    /// False vetoes the action. What it adds to the parameters reaches the next view.
    virtual bool OnTriggerAction(std::string_view action, Engine::Table& parameters);

    void InitViewComponents();

protected:
    void Awake() override;
    virtual bool InitialLoadingState() const { return false; }

    virtual void StartOpeningSequence();
    virtual void StartFocusGainingSequence();
    virtual void StartClosingSequence();
    virtual void StartFocusLosingSequence();

    virtual void OnViewOpened();
    virtual void OnFocusGain();
    virtual void OnViewClosed();
    virtual void OnFocusLost();

    eStateId m_StateId = eStateId::CLOSED;
    Engine::Table m_Parameters;  // what it holds on closing goes on to the next view

private:
    template <class... Parameters, class... Arguments>
    void Forward(void (ViewComponent::*step)(Parameters...), const Arguments&... arguments) const;
    void Enter(eStateId state);

    std::vector<Engine::Ref<ViewComponent>> m_ViewComponents;
    std::string m_Key;
    std::string m_FromViewKey;
    std::string m_FromActionKey;
    bool m_IsLoading = false;
    std::shared_ptr<TelemetryContext> m_TelemetryContext;
};
