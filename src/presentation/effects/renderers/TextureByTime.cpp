#include "presentation/effects/renderers/TextureByTime.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

using namespace Engine;

ENGINE_CLASS(TextureByTime, Component);

void TextureByTime::Describe(Fields<TextureByTime>& fields) {
    fields.Required("m_Renderer", &TextureByTime::m_Renderer);
    fields.Required("m_Textures", &TextureByTime::m_Textures);
    fields.Optional("m_SwitchTextureEvery", &TextureByTime::m_SwitchTextureEvery);
}

void TextureByTime::FixedUpdate() {
    m_TimeLeft -= Time::DeltaTime();
    if (m_TimeLeft > 0.0f || m_Textures.empty()) return;
    m_TimeLeft = m_SwitchTextureEvery;
    m_TextureIndex = (m_TextureIndex + 1) % m_Textures.size();
    m_Renderer->SharedMaterial()->SetMainTexture(m_Textures[m_TextureIndex]);
}
