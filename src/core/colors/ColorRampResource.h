#pragma once

#include <optional>

#include "engine/assets/Fields.h"
#include "engine/render/Texture.h"

/// A gradient as a small texture, in which a shader can look colours up.
class ColorRampResource final : public Engine::Asset {
public:
    static void Describe(Engine::Fields<ColorRampResource>& fields);

    const std::optional<Engine::Gradient>& GetGradient() const { return m_Gradient; }
    void SetGradient(std::optional<Engine::Gradient> gradient) { m_Gradient = std::move(gradient); }
    int Width() const { return m_TextureWidth; }
    void SetWidth(int width) { m_TextureWidth = width; }
    int Height() const { return m_TextureHeight; }
    void SetHeight(int height) { m_TextureHeight = height; }

    /// Filled again at each call, and replaced when the size has changed. Empty without a gradient.
    Engine::Ref<Engine::Texture> GetTexture();

private:
    std::optional<Engine::Gradient> m_Gradient;
    int m_TextureWidth = 256;
    int m_TextureHeight = 1;
    Engine::Owned<Engine::Texture> m_Texture;
};
