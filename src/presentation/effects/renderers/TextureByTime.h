#pragma once

namespace Engine {
class Renderer;
class Texture;
}  // namespace Engine

namespace TavixStudios::Velkar {

/// Flips through textures on a renderer's shared material.
class TextureByTime final : public Engine::Component {
public:
    static void Describe(Engine::Fields<TextureByTime>& fields);

private:
    void OnEnable() override;
    void FixedUpdate() override;

    Engine::Ref<Engine::Renderer> m_Renderer;
    std::vector<Engine::Ref<Engine::Texture>> m_Textures;
    float m_SwitchTextureEvery = 0.05f;

    int m_TextureIndex = 0;
    int m_TotalTextureCount = 0;
    float m_StartTime = 0.0f;  // left until the next texture
};

}  // namespace TavixStudios::Velkar
