/*
 * Counts an interval down in the fixed update and, each time it runs out, puts the next texture of
 * a looping list on the shared material.
 */
#include "presentation/effects/renderers/TextureByTime.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

using namespace Engine;

namespace TavixStudios::Velkar {

ENGINE_CLASS(TextureByTime, Component);

void TextureByTime::Describe(Fields<TextureByTime>& fields) {
    fields.Required("m_Renderer", &TextureByTime::m_Renderer);
    fields.Required("m_Textures", &TextureByTime::m_Textures);
    fields.Optional("m_SwitchTextureEvery", &TextureByTime::m_SwitchTextureEvery);
}

void TextureByTime::OnEnable() {
    m_StartTime = m_SwitchTextureEvery;
    m_TotalTextureCount = static_cast<int>(m_Textures.size());
}

void TextureByTime::FixedUpdate() {
    m_StartTime -= Time::DeltaTime();
    if (m_StartTime > 0.0f || m_TotalTextureCount == 0) return;
    // The overshoot is dropped, not carried over, so one step advances by one texture at most.
    m_StartTime = m_SwitchTextureEvery;
    // Advancing comes before showing: from index 0, three textures appear as 1, 2, 0.
    m_TextureIndex = (m_TextureIndex + 1) % m_TotalTextureCount;
    m_Renderer->SharedMaterial()->SetMainTexture(m_Textures[m_TextureIndex]);
}

}  // namespace TavixStudios::Velkar
