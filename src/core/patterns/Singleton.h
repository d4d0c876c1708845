#pragma once

#include <memory>
#include <vector>

#include "engine/base/AppState.h"
#include "engine/base/Ref.h"

/// A plain object made on first use. It is the instance before its Initialize runs, so that may ask for it again.
template <class T>
class Singleton : public Engine::Tracked {
public:
    static Engine::Ref<T> Instance() {
        PrewarmInstance();
        return Engine::AppState<State>().instance;
    }
    static bool IsInstanceNull() { return !Engine::AppState<State>().instance; }
    static void PrewarmInstance() {
        State& state = Engine::AppState<State>();
        if (state.instance) return;
        T* created = new T();
        state.made.emplace_back(created);
        state.instance = created;
        static_cast<Singleton*>(created)->Initialize();
    }

    /// The next Instance() makes a new one.
    virtual void Clear() { Engine::AppState<State>().instance = nullptr; }

protected:
    virtual void Initialize() {}

private:
    struct State {
        Engine::Ref<T> instance;
        std::vector<std::unique_ptr<Singleton>> made;  // a cleared one is kept: Clear is called on it
    };
};
