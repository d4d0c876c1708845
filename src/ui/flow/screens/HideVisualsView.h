#pragma once

#include "ui/flow/screens/View.h"

/// A view that is not drawn while a popup covers it.
class HideVisualsView : public View {
public:
    static constexpr Engine::Vector3 OFFSCREEN_POSITION{0.0f, 4000.0f, 0.0f};

    static void Describe(Engine::Fields<HideVisualsView>& fields);

protected:
    void Awake() override;
    void OnFocusGain() override;
    void OnFocusLost() override;

    Engine::Ref<Engine::Transform> m_VisualsToHide;

private:
    Engine::Vector3 m_InitialPosition{0.0f};
};

/// A splash screen's view: it has only the lifecycle that every view has.
class DemoSplashView final : public View {};
