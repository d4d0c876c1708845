#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/OrderedMap.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace Engine {

/// A shader with values for its properties. A property that was never set has the shader's default, or else zero.
/// Values are kept by name whether or not the shader knows them, so they survive a change of shader.
class Material final : public Asset {
public:
    static constexpr std::string_view MAIN_TEXTURE = "_MainTex";
    static constexpr std::string_view MAIN_COLOR = "_Color";
    /// The texture whose alpha cuts what a masked material draws, read at v_UV2.
    static constexpr std::string_view MASK_TEXTURE = "_SrcTex";

    /// A number, a colour or a vector.
    struct PropertyValue {
        Vector4 vector;
    };

    static void Describe(Fields<Material>& fields);
    /// Engine/Sprite with no texture: plain vertex colours, alpha blended. Shared by all, so not to be changed.
    static Ref<Material> Default();
    /// Engine/Masked: like Default, cut by the mask texture. Shared too: draw with a copy.
    static Ref<Material> Masked();

    Material() = default;
    explicit Material(Ref<Shader> shader);

    /// Takes the other's shader, values and keywords.
    void CopyFrom(const Material& other);

    Ref<Shader> GetShader() const { return m_Shader; }
    void SetShader(Ref<Shader> shader) { m_Shader = shader; }
    /// Whether the shader declares it.
    bool HasProperty(std::string_view name) const;

    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    Vector4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, Vector4 value);
    Color GetColor(std::string_view name = MAIN_COLOR) const { return Color::FromVector(GetVector(name)); }
    void SetColor(std::string_view name, Color color) { SetVector(name, color.ToVector()); }
    void SetColor(Color color) { SetColor(MAIN_COLOR, color); }

    /// A texture that is missing or gone is drawn as white.
    Ref<Texture> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, Ref<Texture> texture);
    Ref<Texture> MainTexture() const { return GetTexture(MAIN_TEXTURE); }
    void SetMainTexture(Ref<Texture> texture) { SetTexture(MAIN_TEXTURE, texture); }
    /// Shaders get v_UV = the mesh's uv * scale + offset.
    Vector2 MainTextureScale() const { return m_TextureScale; }
    void SetMainTextureScale(Vector2 scale) { m_TextureScale = scale; }
    Vector2 MainTextureOffset() const { return m_TextureOffset; }
    void SetMainTextureOffset(Vector2 offset) { m_TextureOffset = offset; }

    bool IsKeywordEnabled(std::string_view keyword) const;
    void SetKeyword(std::string_view keyword, bool isEnabled);
    void EnableKeyword(std::string_view keyword) { SetKeyword(keyword, true); }
    void DisableKeyword(std::string_view keyword) { SetKeyword(keyword, false); }

    void OnValidate() override;

private:
    friend class Batch;

    /// False when there is nothing to draw with.
    bool Bind(const Matrix4& viewProjection, Texture* mainTexture) const;

    Ref<Shader> m_Shader;
    OrderedMap<std::string, PropertyValue> m_Values;
    OrderedMap<std::string, Ref<Texture>> m_Textures;
    std::vector<std::string> m_RepeatedTextures;  // repeat here, whatever their own wrap mode
    std::vector<std::string> m_Keywords;
    Vector2 m_TextureScale{1, 1};
    Vector2 m_TextureOffset;
};

}  // namespace Engine
