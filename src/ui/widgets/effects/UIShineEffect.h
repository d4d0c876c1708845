#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Renderer;
}

/// Sweeps a shine over a renderer every few seconds. Its shader reads _ShineLocation and _ShineWidth.
class UIShineEffect final : public Engine::Component {
public:
    static void Describe(Engine::Fields<UIShineEffect>& fields);

private:
    void Awake() override;
    void Start() override { StartShine(); }
    void OnDestroy() override { StopAllRoutines(); }
    /// Nothing while a sweep is under way.
    void StartShine();
    Engine::Routine Shine();

    Engine::Ref<Engine::Renderer> m_Renderer;
    float m_ShiningTime = 0.5f;
    float m_ShineLocation = 0.2f;
    float m_ShineWidth = 0.2f;
    bool m_IsShinning = false;
    float m_ShineLerp = 0.0f;
};
