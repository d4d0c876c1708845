#pragma once

#include <limits>

#include "presentation/sprites/TavixSprite.h"

/// A sprite whose id, alpha and visibility are written as numbers by a clip's curves, and applied once a frame.
class TavixAnimationCurveSprite : public TavixSprite {
public:
    static void Describe(Engine::Fields<TavixAnimationCurveSprite>& fields);

    TavixAnimationCurveSprite() : TavixSprite(Updated{}) {}

    bool IsAnimatingSpriteId() const { return m_IsAnimatingSpriteId; }
    void SetAnimatingSpriteId(bool isAnimating) { m_IsAnimatingSpriteId = isAnimating; }
    bool IsAnimatingAlpha() const { return m_IsAnimatingAlpha; }
    void SetAnimatingAlpha(bool isAnimating) { m_IsAnimatingAlpha = isAnimating; }
    bool IsAnimatingRenderer() const { return m_IsAnimatingRenderer; }
    void SetAnimatingRenderer(bool isAnimating) { m_IsAnimatingRenderer = isAnimating; }

    float AnimationSpriteId() const { return m_AnimationSpriteId; }
    /// Shows the id, truncated, at once. The late update rounds it instead.
    void SetAnimationSpriteId(float id);
    /// The object's renderer, looked up once.
    Engine::Ref<Engine::MeshRenderer> Renderer() { return GetMeshRenderer(); }
    /// 1 or 0.
    float IsRendererEnabled() { return Renderer()->IsEnabled() ? 1.0f : 0.0f; }
    void SetRendererEnabled(float value);

    float m_EnabledThreshold = 0.5f;

protected:
    void LateUpdate() override;

private:
    bool m_IsAnimatingSpriteId = false;
    float m_AnimationSpriteId = 0.0f;
    bool m_IsAnimatingAlpha = false;
    bool m_IsAnimatingRenderer = false;
    float m_IsRendererEnabled = 1.0f;
    float m_PrevAlpha = std::numeric_limits<float>::quiet_NaN();  // differs from every first value
};
