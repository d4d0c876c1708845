#include "core/colors/ColorRampResource.h"

using namespace Engine;

ENGINE_CLASS(ColorRampResource, Asset);

void ColorRampResource::Describe(Fields<ColorRampResource>& fields) {
    fields.Optional("m_Gradient", &ColorRampResource::m_Gradient);
    fields.Optional("m_TextureWidth", &ColorRampResource::m_TextureWidth);
    fields.Optional("m_TextureHeight", &ColorRampResource::m_TextureHeight);
}

Ref<Texture> ColorRampResource::GetTexture() {
    if (!m_Gradient) return nullptr;

    Image ramp(m_TextureWidth, m_TextureHeight);
    for (int x = 0; x < m_TextureWidth; ++x) {
        const Color32 color = Color32::From(m_Gradient->Evaluate(static_cast<float>(x) / m_TextureWidth));
        for (int y = 0; y < m_TextureHeight; ++y) ramp.SetPixel(x, y, color);
    }

    if (!m_Texture || m_Texture->Size() != Vector2(m_TextureWidth, m_TextureHeight)) m_Texture = Create<Texture>();
    m_Texture->SetPixels(std::move(ramp));
    return m_Texture;
}
