#pragma once

#include "engine/base/Event.h"

/// The store-independent rating dialog: a question, and a button that leads to the store page.
class RateThisAppDialogBuilder {
public:
    bool UseAgeGate() const { return m_UseAgeGate; }
    void SetUseAgeGate(bool isUsed) { m_UseAgeGate = isUsed; }
    int MaxAgeGateAttempts() const { return m_MaxAgeGateAttempts; }
    void SetMaxAgeGateAttempts(int attempts) { m_MaxAgeGateAttempts = attempts; }

    void Show();
    static void ShowAgeGate(int maxAttempts, const Engine::Action<>& onFailed, const Engine::Action<>& onSucceeded);
    static void RateApp();
    static void CloseView();

    /// Passed on to the dialog's own.
    Engine::Event<> Closed;

private:
    static void OnConfirmButtonPressed(bool useAgeGate, int maxAttempts);

    bool m_UseAgeGate = true;
    int m_MaxAgeGateAttempts = 2;
};
