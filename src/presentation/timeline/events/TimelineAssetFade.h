/*
 * Declares a fade whose targets are held in three lists, which are authored or replaced by a
 * search of the children.
 */
#pragma once

#include <vector>

#include "presentation/timeline/events/TimelineBaseFadeEvent.h"

class TavixSprite;

namespace Engine {
class Renderer;
class TextMesh;
}  // namespace Engine

namespace TavixStudios::Utilities::Timeline {

/// Fades sprites, texts and other renderers together.
class TimelineAssetFade final : public TimelineBaseFadeEvent {
public:
    static void Describe(Engine::Fields<TimelineAssetFade>& fields);

private:
    void Initialize() override;
    void OnFadeUpdate(float alpha) override;

    void CollectChildAssets();

    // Also state: CollectChildAssets rewrites it to say whether the next start searches again.
    bool m_GetAllChildAssets = false;
    bool m_GetChildAssetsOnce = true;
    std::vector<Engine::Ref<TavixSprite>> m_Sprites;
    std::vector<Engine::Ref<Engine::TextMesh>> m_Texts;
    // Renderers without a TavixSprite or TextMesh when gathered from the children; faded through
    // their material's colour.
    std::vector<Engine::Ref<Engine::Renderer>> m_Other;
};

}  // namespace TavixStudios::Utilities::Timeline
