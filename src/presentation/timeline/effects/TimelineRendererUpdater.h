#pragma once

#include <map>
#include <vector>

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

class TavixSprite;
class TextOutline;

namespace Engine {
class DistanceFieldText;
class Material;
class Renderer;
class TextMesh;
class TextRenderer;
}  // namespace Engine

namespace TavixStudios::Velkar::Timeline {

/// Applies keyed fields to lists of sprites, texts and renderers, after the timelines of each frame.
class TimelineRendererUpdater : public Engine::Component {
public:
    static void Describe(Engine::Fields<TimelineRendererUpdater>& fields);

    void AddTavixSprite(Engine::Ref<TavixSprite> sprite) { m_TavixSprites.push_back(sprite); }
    void RemoveTavixSprite(Engine::Ref<TavixSprite> sprite);
    // These append, whatever is listed already.
    void FindAllSpritesInChildren();
    void FindAllTextMeshesInChildren();

protected:
    void Awake() override;
    void Start() override { UpdateRenderers(); }
    void LateUpdate() override { UpdateRenderers(); }

    virtual void UpdateRenderers() = 0;

    /// This component's copy of the material, made on first request; a copy stands for itself.
    Engine::Ref<Engine::Material> GetSharedMaterial(Engine::Ref<Engine::Material> currentSharedMaterial);
    /// Puts that copy on the renderer.
    Engine::Ref<Engine::Material> UseOwnMaterial(Engine::Renderer& renderer);
    /// The texts of both kinds.
    std::vector<Engine::Ref<Engine::TextRenderer>> AllTexts() const;

    std::vector<Engine::Ref<TavixSprite>> m_TavixSprites;
    std::vector<Engine::Ref<Engine::Renderer>> m_additionnalRenderers;
    std::vector<Engine::Ref<Engine::TextMesh>> m_TextMeshes;
    std::vector<Engine::Ref<Engine::DistanceFieldText>> m_TextMeshesPro;
    std::vector<Engine::Ref<TextOutline>> m_TextGlows;

private:
    bool m_FindAllSpritesInChildren = false;
    bool m_FindAllTextMeshesInChildren = false;
    std::map<Engine::Ref<Engine::Material>, Engine::Owned<Engine::Material>> m_Materials;
};

}  // namespace TavixStudios::Velkar::Timeline
