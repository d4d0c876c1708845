#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Value.h"

class IObserver;

class ISubject {
public:
    virtual ~ISubject() = default;

    virtual void RegisterObserver(Engine::Ref<IObserver> observer) = 0;
    virtual void UnregisterObserver(Engine::Ref<IObserver> observer) = 0;
    virtual void NotifyObservers(const Engine::Value& args) = 0;
};

/// Whoever implements it is also a component or an Engine::Tracked.
class IObserver {
public:
    virtual ~IObserver() = default;

    virtual void OnNotify(Engine::Ref<ISubject> subject, const Engine::Value& args) = 0;
};

/// The registry of observers, usable by plain objects.
class BaseSubject : public Engine::Tracked, public ISubject {
public:
    BaseSubject() : m_Subject(this) {}
    /// Names another subject to the observers.
    explicit BaseSubject(Engine::Ref<ISubject> subject) : m_Subject(subject) {}

    void RegisterObserver(Engine::Ref<IObserver> observer) final;
    void UnregisterObserver(Engine::Ref<IObserver> observer) final;
    /// Each live observer that is still registered at its turn is told once, in the order of registering. One that
    /// registers meanwhile is told at the end.
    void NotifyObservers(const Engine::Value& args) override;

    void Clear();

private:
    Engine::Ref<ISubject> m_Subject;
    std::vector<Engine::Ref<IObserver>> m_ObserverList;  // one that leaves during a walk leaves an empty place
    int m_WalksUnderWay = 0;
};
