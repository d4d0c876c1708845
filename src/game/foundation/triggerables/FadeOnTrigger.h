/*
 * Declares a triggerable that fades two lists, sprites and mesh renderers, with one shared
 * direction and duration. The lists can be read from outside, and the sprites can also be
 * replaced.
 */
#pragma once

#include <optional>

#include "game/foundation/triggerables/Triggerable.h"

class TavixSprite;
namespace Engine {
class MeshRenderer;
}

/// Fades sprites and meshes in or out, in scaled time.
class FadeOnTrigger final : public Triggerable {
public:
    static void Describe(Engine::Fields<FadeOnTrigger>& fields);

    const std::vector<Engine::Ref<TavixSprite>>& Sprites() const { return m_Sprites; }
    // Sprites dropped from the list keep the alpha they had, since fading and resetting walk only
    // the current list.
    void SetSprites(std::vector<Engine::Ref<TavixSprite>> sprites) { m_Sprites = std::move(sprites); }
    const std::vector<Engine::Ref<Engine::MeshRenderer>>& Renderers() const { return m_Renderers; }

    void Trigger(Engine::Ref<GameEntity> ge, const Engine::List& parameters) override;
    void ResetTrigger() override;

private:
    void Update() override;
    void Show(float progress);

    bool m_IsFadeIn = false;
    float m_FadeTime = 1.0f;
    std::vector<Engine::Ref<TavixSprite>> m_Sprites;
    std::vector<Engine::Ref<Engine::MeshRenderer>> m_Renderers;
    std::optional<float> m_StartTime;  // while it fades
};
