#pragma once

#include <map>
#include <vector>

#include "core/time/Timer.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

/// Moves the run's materials from one ramp to another over time, as when a boss enters.
class ColorizeController final : public Engine::Component {
public:
    using MaterialRef = Engine::Ref<Engine::Material>;
    using Ramp = Engine::Ref<Engine::Texture>;

    static void Describe(Engine::Fields<ColorizeController>& fields);

    /// A material takes part until it has been removed as often as it was added.
    void AddColorizeMaterial(MaterialRef material);
    void AddColorizeMaterials(const std::vector<MaterialRef>& materials);
    void RemoveColorizeMaterial(MaterialRef material);
    void RemoveColorizeMaterials(const std::vector<MaterialRef>& materials);

    /// While a transition runs, or for the present target, nothing starts and `onComplete` is called at once.
    void BeginTransition(Ramp startRamp, Ramp targetRamp, float duration, Engine::Action<> onComplete = nullptr);
    void BeginTransition(float duration, Engine::Action<> onComplete = nullptr);
    void StopTransition();
    void SetRamps(Ramp startRamp, Ramp targetRamp);

    void EnableColorize(bool enabled);
    void UpdateColorizeRatio(float ratio);
    void AssignRampsToMaterials();

private:
    void Awake() override;
    void Update() override { m_Timer.Update(); }
    void Assign(Engine::Material& material) const;
    /// The counts, without the materials that were destroyed with their renderers.
    const std::map<MaterialRef, int>& LiveMaterials();

    Ramp m_StartRamp;
    Ramp m_TargetRamp;
    Engine::Ref<Engine::Shader> m_ColorizeShader;
    bool m_ColorizeEnabled = false;
    std::map<MaterialRef, int> m_Materials;
    Timer m_Timer;
    Engine::Action<> m_OnTransitionComplete;
};
