#pragma once

#include "core/observer/Observer.h"

namespace TavixStudios::Velkar::AppLauncher {
class LoadingScreenAnimator;
}

/// Hides a wait between two changes of screen, on slow devices.
class DelayHider : public Observer {
public:
    /// TO: a display towards the view begins. FROM: one that left it ends.
    enum class eReactionTimes { FROM, TO };
    friend ENGINE_ENUM(eReactionTimes, FROM, TO);

    static void Describe(Engine::Fields<DelayHider>& fields);

    void OnNotify(Engine::Ref<ISubject> subject, const Engine::Value& args) override;

protected:
    void OnDestroy() override;
    void Awake() override;
    virtual void OnStart() = 0;
    virtual void OnStop() = 0;

private:
    bool m_UseFlowManager = true;
    std::string m_OnStartActionKey;  // this and the stop key name views
    eReactionTimes m_OnStartActivationTime = eReactionTimes::FROM;
    std::string m_OnStopActionKey;
    eReactionTimes m_OnStopActivationTime = eReactionTimes::FROM;
    std::vector<std::string> m_ForceStopKeys;
    bool m_IsRunning = false;
};

/// Shows the loading art while the player's country is looked up.
class CountryCodeGetterDelay final : public DelayHider {
public:
    static void Describe(Engine::Fields<CountryCodeGetterDelay>& fields);

private:
    void OnStart() override;
    void OnStop() override;

    Engine::Ref<TavixStudios::Velkar::AppLauncher::LoadingScreenAnimator> m_AnimatorObject;
};
