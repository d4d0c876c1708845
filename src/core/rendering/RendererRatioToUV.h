#pragma once

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"

/// Crops the tiling of its renderer's texture, so that the picture keeps its shape on an oblong object.
class RendererRatioToUV final : public Engine::Component {
public:
    static void Describe(Engine::Fields<RendererRatioToUV>& fields);

    RendererRatioToUV() : Component(Passive{}) {}

    void ApplyTiling();

private:
    void Awake() override { ApplyTiling(); }

    std::string m_TexturePropertyName = "_MainTex";  // empty for none; a material's textures share one tiling
    bool m_UseScaleInsteadOfBounds = false;
};
