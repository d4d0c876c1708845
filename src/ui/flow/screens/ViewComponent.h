#pragma once

#include "core/observer/SubjectObserver.h"

class View;

/// A piece of a screen that hears every step of its view's life. It sits on the view's object or below it.
class ViewComponent : public SubjectObserver {
public:
    Engine::Ref<View> CurrentView() const { return m_View; }
    void SetCurrentView(Engine::Ref<View> view) { m_View = view; }

    /// False vetoes the action.
    virtual bool OnTriggerAction(std::string_view action, Engine::Table& parameters) { return true; }
    virtual void HandleAction(std::string_view action, const Engine::Table& parameters) {}

    virtual void OnViewLoading(const Engine::Table& parameters) {}
    virtual void OnViewLoaded(const Engine::Table& parameters) {}
    virtual void OpenView(const Engine::Table& parameters) {}
    virtual void GainFocus(const Engine::Table& parameters) {}
    virtual void CloseView(const Engine::Table& parameters) {}
    virtual void LoseFocus(const Engine::Table& parameters) {}

    virtual void StartOpeningSequence() {}
    virtual void StartFocusGainingSequence() {}
    virtual void StartClosingSequence() {}
    virtual void StartFocusLosingSequence() {}

    virtual void OnViewOpened() {}
    virtual void OnFocusGain() {}
    virtual void OnViewClosed() {}
    virtual void OnFocusLost() {}

protected:
    /// A component that is gone belongs to no view.
    void OnDestroy() override {
        SubjectObserver::OnDestroy();
        m_View = nullptr;
    }

    Engine::Ref<View> m_View;
};
