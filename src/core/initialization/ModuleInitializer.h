#pragma once

#include <string>
#include <vector>

#include "core/initialization/FrameworkSettings.h"
#include "core/initialization/ScriptableInitializer.h"

namespace Tavix::Initialization {

/// Starts one module. Derive from ModuleInitializer<Settings>, or from ModuleInitializer<> for a module without any.
template <class TSettings = void>
class ModuleInitializer;

template <>
class ModuleInitializer<void> : public ScriptableInitializer {
public:
    using List = std::vector<Engine::Ref<ModuleInitializer>>;

    static void Describe(Engine::Fields<ModuleInitializer>& fields);

    /// Never throws: a failure is logged and reported.
    void Initialize() override;
    /// True while the module that reported success is still up.
    bool IsInitialized() const override;
    virtual bool IsEnabled() const { return true; }
    /// False where no report will ever come, so that start-up does not wait for one.
    virtual bool WillReport() const { return IsEnabled(); }

    const List& Dependencies() const { return m_Dependencies; }

    /// These three pass over empty entries.
    static bool IsInitializationComplete(const List& initializers);
    static List GetUninitialized(const List& initializers);
    static std::vector<std::string> GetTypeNames(const List& initializers);

protected:
    /// Ends by calling OnSuccess or OnFailure, now or on a later frame, or by throwing.
    virtual void InitializeModule() = 0;
    virtual bool IsModuleInitialized() const = 0;

    [[noreturn]] void Fail(std::string_view reason) const;

    List m_Dependencies;

private:
    void AttemptInitialization();
};

template <class TSettings>
class ModuleInitializer : public ModuleInitializer<> {
public:
    bool IsEnabled() const override { return IsModuleEnabled(m_Settings, true); }

    static bool IsModuleEnabled(Engine::Ref<ModuleSettings> settings, bool defaultValue) {
        return settings ? settings->IsEnabled() : defaultValue;
    }

protected:
    void OnEnable() override {
        ModuleInitializer<>::OnEnable();
        const Engine::Ref<FrameworkSettings> framework = FrameworkSettings::Instance();
        m_Settings = framework ? framework->Get<TSettings>() : nullptr;
        if (!m_Settings) m_Settings = Engine::Create<TSettings>().Release();  // the module may outlive this record
    }

    void OnDisable() override {
        ModuleInitializer<>::OnDisable();
        m_Settings = nullptr;
    }

    /// The authored record, or else one with the defaults.
    Engine::Ref<TSettings> m_Settings;
};

}  // namespace Tavix::Initialization
