/*
 * Forwards the subject interface to a private registry, so that a component can be observed
 * without deriving from BaseSubject.
 */
#pragma once

#include "core/observer/BaseSubject.h"
#include "engine/scene/Component.h"

/// A component that announces things to its observers.
class Subject : public Engine::Component, public ISubject {
public:
    void RegisterObserver(Engine::Ref<IObserver> observer) final { m_BaseSubject.RegisterObserver(observer); }
    void UnregisterObserver(Engine::Ref<IObserver> observer) final { m_BaseSubject.UnregisterObserver(observer); }
    void NotifyObservers(const Engine::Value& args) override { m_BaseSubject.NotifyObservers(args); }

protected:
    void OnDestroy() override { m_BaseSubject.Clear(); }

private:
    // Built with this component as the named subject, so observers are handed the Subject and not
    // the inner registry.
    BaseSubject m_BaseSubject{Engine::Ref<ISubject>(this)};
};
