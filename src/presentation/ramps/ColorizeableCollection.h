#pragma once

#include <vector>

#include "engine/render/Renderer.h"

/// The materials of a run entity that take part in colourizing.
class ColorizeableCollection final : public Engine::Component {
public:
    static void Describe(Engine::Fields<ColorizeableCollection>& fields);

    ColorizeableCollection() : Component(Passive{}) {}

    /// As of the last UpdateMaterials, which also runs on waking.
    const std::vector<Engine::Ref<Engine::Material>>& Materials() const { return m_Materials; }
    void UpdateMaterials();

    void AddSharedRenderer(Engine::Ref<Engine::Renderer> renderer) { m_SharedRenderers.push_back(renderer); }
    void RemoveSharedRenderer(Engine::Ref<Engine::Renderer> renderer) { std::erase(m_SharedRenderers, renderer); }
    /// These renderers are given materials of their own.
    void AddRenderer(Engine::Ref<Engine::Renderer> renderer) { m_InstancedRenderers.push_back(renderer); }
    void RemoveRenderer(Engine::Ref<Engine::Renderer> renderer) { std::erase(m_InstancedRenderers, renderer); }

private:
    void Awake() override { UpdateMaterials(); }

    std::vector<Engine::Ref<Engine::Renderer>> m_SharedRenderers;
    std::vector<Engine::Ref<Engine::Renderer>> m_InstancedRenderers;
    std::vector<Engine::Ref<Engine::Material>> m_Materials;
};
