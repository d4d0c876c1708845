#include "core/colors/ColorRampResource.h"

#include <cmath>
#include <vector>

using namespace Engine;

ENGINE_CLASS(ColorRampResource, Asset);

void ColorRampResource::Describe(Fields<ColorRampResource>& fields) {
    fields.Optional("m_Gradient", &ColorRampResource::m_Gradient);
    fields.Optional("m_TextureWidth", &ColorRampResource::m_TextureWidth);
    fields.Optional("m_TextureHeight", &ColorRampResource::m_TextureHeight);
}

Ref<Texture> ColorRampResource::GetTexture() {
    if (!m_Gradient) return nullptr;

    // The steps are summed, so that at a width which is no power of two the last one may fall just short of 1 and
    // give the last column the gradient's end.
    std::vector<Color32> row(static_cast<size_t>(std::max(m_TextureWidth, 0)), Color32(0, 0, 0, 0));
    const float step = 1.0f / static_cast<float>(m_TextureWidth);
    for (float t = 0.0f; !row.empty() && t < 1.0f; t += step) {
        const int column = Mathf::Clamp(static_cast<int>(std::nearbyint(t * static_cast<float>(m_TextureWidth))), 0,
                                        m_TextureWidth - 1);
        row[static_cast<size_t>(column)] = Color32::From(m_Gradient->Evaluate(t));
    }
    Image ramp(m_TextureWidth, m_TextureHeight);
    for (int y = 0; y < m_TextureHeight; ++y) {
        for (int x = 0; x < m_TextureWidth; ++x) ramp.SetPixel(x, y, row[static_cast<size_t>(x)]);
    }

    if (!m_Texture || m_Texture->Size() != Vector2(m_TextureWidth, m_TextureHeight)) m_Texture = Create<Texture>();
    m_Texture->SetPixels(std::move(ramp));
    return m_Texture;
}
