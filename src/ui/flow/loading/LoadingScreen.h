#pragma once

#include "engine/base/Event.h"
#include "engine/base/Value.h"
#include "engine/scene/Component.h"

/// Covers the screen while the flow changes scenes. The flow waits whenever it is busy. This one appears and goes at
/// once; a variant animates between a ...SequenceStarted step and its base.
class LoadingScreen : public Engine::Component {
public:
    static void Describe(Engine::Fields<LoadingScreen>& fields);

    virtual bool IsBusy() const { return m_IsBusy; }
    virtual void SetIsBusy(bool isBusy) { m_IsBusy = isBusy; }
    bool DestroyOnHidden() const { return m_DestroyOnHidden; }

    virtual void Show(Engine::Action<> show, const Engine::Table& flowParameters);
    virtual void Hide(Engine::Action<> hide);

protected:
    void Awake() override {}
    /// A screen that is gone owes nobody a report.
    void OnDestroy() override;

    virtual void StartShowSequence() { OnShowSequenceStarted(); }
    virtual void OnShowSequenceStarted() { OnShown(); }
    virtual void OnShown();

    virtual void StartHideSequence() { OnHidingSequenceStarted(); }
    virtual void OnHidingSequenceStarted() { OnHidden(); }
    virtual void OnHidden();
    virtual void DestroyLoadingScreen();

    bool m_DestroyOnHidden = false;
    bool m_DeactivateAfterLoading = true;
    bool m_IsBusy = false;
    Engine::Table m_FlowParameters;

private:
    Engine::Event<> m_ShowDelegate;
    Engine::Event<> m_HideDelegate;
};
