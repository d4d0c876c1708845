#pragma once

#include <string>
#include <typeindex>

#include "engine/base/AppState.h"
#include "engine/base/Event.h"

namespace TavixStudios::Velkar::GameEvents {

class IGameEvent {
public:
    virtual ~IGameEvent() = default;

    virtual const std::string& Key() const = 0;
    virtual void SetKey(std::string key) = 0;
};

class BaseGameEvent : public IGameEvent {
public:
    explicit BaseGameEvent(std::string key = {}) : m_Key(std::move(key)) {}

    const std::string& Key() const override { return m_Key; }
    void SetKey(std::string key) override { m_Key = std::move(key); }

private:
    std::string m_Key;
};

class GameEventListenerBase {
public:
    virtual ~GameEventListenerBase() = default;
    virtual std::type_index EventType() const = 0;
};

/// The handlers of one type of event.
template <class T>
class GameEventListener final : public GameEventListenerBase {
public:
    std::type_index EventType() const override { return typeid(T); }
    void TriggerEvent(T& event) const {
        if (EventTriggered.HasHandlers()) EventTriggered.Raise(event);
    }

    Engine::Event<T&> EventTriggered;
};

/// The game-wide bus. An event reaches the handlers of exactly the type that it is dispatched as. They all get the same
/// object, so one may change it for the next; a handler that does not takes it as const.
class GameEventDispatcher {
public:
    /// AddEventHandler<ScoreEvent>({this, &ScoreController::OnScore}). One that is already there moves to the end.
    template <class T>
    static void AddEventHandler(const Engine::Action<T&>& handler) {
        RemoveEventHandler<T>(handler);
        Handlers<T>().Add(handler);
    }
    template <class T>
    static void RemoveEventHandler(const Engine::Action<T&>& handler) {
        Handlers<T>().Remove(handler);
    }
    template <class T>
    static void DispatchEvent(T event) {
        Engine::AppState<GameEventListener<T>>().TriggerEvent(event);
    }

private:
    template <class T>
    static Engine::Event<T&>& Handlers() {
        return Engine::AppState<GameEventListener<T>>().EventTriggered;
    }
};

}  // namespace TavixStudios::Velkar::GameEvents
