#pragma once

namespace Engine {
class Renderer;
class Texture;
}  // namespace Engine

/// Flips through textures on a renderer's shared material.
class TextureByTime final : public Engine::Component {
public:
    static void Describe(Engine::Fields<TextureByTime>& fields);

private:
    void OnEnable() override { m_TimeLeft = m_SwitchTextureEvery; }
    void FixedUpdate() override;

    Engine::Ref<Engine::Renderer> m_Renderer;
    std::vector<Engine::Ref<Engine::Texture>> m_Textures;
    float m_SwitchTextureEvery = 0.05f;

    size_t m_TextureIndex = 0;
    float m_TimeLeft = 0.0f;
};
