#pragma once

#include "core/observer/SubjectObserver.h"
#include "engine/base/AppState.h"
#include "engine/base/TypeName.h"

class SingletonComponentBase : public SubjectObserver {
public:
    virtual void Clear() = 0;

protected:
    /// Runs when the component wakes.
    virtual void Initialize() = 0;
    void Awake() override { Initialize(); }
    void OnDestroy() override;

    /// The active object of that name, or a new one; either way it then survives scene loads.
    static Engine::Ref<Engine::GameObject> FindOrMakeHost(const std::string& name);
};

/// A component of which one is current: the one that woke last. Asking for it makes one where there is none.
/// A manager overrides Initialize and Clear, and calls these first.
template <class T>
class SingletonComponent : public SingletonComponentBase {
public:
    static Engine::Ref<T> Instance() {
        PrewarmInstance();
        return Current();
    }
    /// Never makes one, so it is the test to use in destroy steps.
    static bool IsInstanceNull() { return !Current(); }
    static void PrewarmInstance() {
        if (IsInstanceNull()) CreateInstance();
    }

    void Clear() override {
        if (Current() == this) Current() = nullptr;
    }

protected:
    void Initialize() override { Current() = static_cast<T*>(this); }

private:
    struct State {
        Engine::Ref<T> instance;
    };

    static Engine::Ref<T>& Current() { return Engine::AppState<State>().instance; }
    static void CreateInstance() { Current() = FindOrMakeHost(Engine::TypeName<T>())->template GetOrAddComponent<T>(); }
};
