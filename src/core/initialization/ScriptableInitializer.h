#pragma once

#include "engine/assets/Fields.h"
#include "engine/base/Event.h"
#include "engine/scene/Asset.h"

namespace Tavix::Initialization {

/// An authored record that starts something and reports how it went: during Initialize, on a later frame, or never.
class ScriptableInitializer : public Engine::Asset {
public:
    static void Describe(Engine::Fields<ScriptableInitializer>& fields);

    virtual void Initialize() = 0;
    virtual bool IsInitialized() const { return m_IsInitialized; }
    bool HaltOnFailure() const { return m_HaltOnFailure; }

    Engine::Event<Engine::Ref<ScriptableInitializer>> Succeeded;
    Engine::Event<Engine::Ref<ScriptableInitializer>> Failed;

protected:
    void OnEnable() override { Reset(); }
    void OnDisable() override { Reset(); }

    virtual void OnSuccess();
    virtual void OnFailure();

private:
    void Reset();

    bool m_HaltOnFailure = false;
    bool m_IsInitialized = false;
};

}  // namespace Tavix::Initialization
