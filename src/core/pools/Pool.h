#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Exceptions.h"

/// A stack of idle instances. T is something that can be empty, such as a Ref or a shared_ptr.
template <class T>
class Pool {
public:
    explicit Pool(Engine::Callback<T()> factory = nullptr, const Engine::Action<T>& onCreate = nullptr,
                  const Engine::Action<T>& onGet = nullptr, const Engine::Action<T>& onRelease = nullptr)
        : m_FactoryFunction(std::move(factory)) {
        ActionOnCreate.Add(onCreate);
        ActionOnGet.Add(onGet);
        ActionOnRelease.Add(onRelease);
    }

    /// How many were ever made; nothing lowers it.
    int CountAll() const { return m_CountAll; }
    int CountInactive() const { return static_cast<int>(m_Instances.size()); }
    int CountActive() const { return CountAll() - CountInactive(); }

    void Create() {
        const T instance = m_FactoryFunction();
        m_Instances.push_back(instance);
        ++m_CountAll;
        ActionOnCreate.Raise(instance);
    }

    /// The one released last, or else a new one.
    T Get() {
        if (m_Instances.empty()) Create();
        const T instance = m_Instances.back();
        m_Instances.pop_back();
        ActionOnGet.Raise(instance);
        return instance;
    }

    /// Without the empty results.
    std::vector<T> Get(int count) {
        std::vector<T> taken;
        for (int i = 0; i < count; ++i) {
            if (const T instance = Get()) taken.push_back(instance);
        }
        return taken;
    }

    /// Repeating the latest release throws. An instance that was released earlier is ignored: it must never be handed
    /// to two owners.
    void Release(T instance) {
        if (!instance) return;
        if (!m_Instances.empty() && m_Instances.back() == instance) {
            throw Engine::InvalidOperation("Attempted to release an object that is already released to Pool.");
        }
        if (Holds(instance)) return;
        ActionOnRelease.Raise(instance);
        if (!Holds(instance)) m_Instances.push_back(instance);  // a handler may have released it too
    }

    void Release(const std::vector<T>& instances) {
        for (const T& instance : instances) Release(instance);
    }

    /// Leaves at least `count` idle. Each of those passes through the get and release handlers.
    void Fill(int count) { Release(Get(count)); }
    /// Forgets the idle instances without destroying them.
    void Clear() { m_Instances.clear(); }

    Engine::Event<T> ActionOnCreate;
    Engine::Event<T> ActionOnGet;
    Engine::Event<T> ActionOnRelease;

protected:
    void SetFactory(Engine::Callback<T()> factory) { m_FactoryFunction = std::move(factory); }

private:
    bool Holds(const T& instance) const {
        return std::find(m_Instances.begin(), m_Instances.end(), instance) != m_Instances.end();
    }

    std::vector<T> m_Instances;
    Engine::Callback<T()> m_FactoryFunction;
    int m_CountAll = 0;
};
