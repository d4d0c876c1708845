/*
 * Applies the numbers held in its fields to the sprite, its alpha and its renderer in the late
 * update. A separate flag switches each of the three on, and a value whose flag is off is not
 * applied there.
 */
#include "presentation/sprites/TavixAnimationCurveSprite.h"

#include "engine/assets/Fields.h"

using namespace Engine;

ENGINE_CLASS(TavixAnimationCurveSprite, TavixSprite);

void TavixAnimationCurveSprite::Describe(Fields<TavixAnimationCurveSprite>& fields) {
    fields.Optional("m_EnabledThreshold", &TavixAnimationCurveSprite::m_EnabledThreshold);
    fields.Optional("m_IsAnimatingSpriteId", &TavixAnimationCurveSprite::m_IsAnimatingSpriteId);
    fields.Optional("m_AnimationSpriteId", &TavixAnimationCurveSprite::m_AnimationSpriteId);
    fields.Optional("m_IsAnimatingAlpha", &TavixAnimationCurveSprite::m_IsAnimatingAlpha);
    fields.Optional("m_IsAnimatingRenderer", &TavixAnimationCurveSprite::m_IsAnimatingRenderer);
    fields.Optional("m_IsRendererEnabled", &TavixAnimationCurveSprite::m_IsRendererEnabled);
}

void TavixAnimationCurveSprite::SetAnimationSpriteId(float id) {
    m_AnimationSpriteId = id;
    SetSpriteId(Mathf::ToInt(id));
}

void TavixAnimationCurveSprite::SetRendererEnabled(float value) {
    m_IsRendererEnabled = value;
    // At a threshold of 0.5, a value of 0.5 shows the sprite and 0.49 hides it.
    Renderer()->SetEnabled(value >= m_EnabledThreshold);
}

void TavixAnimationCurveSprite::LateUpdate() {
    // An id of 2.6 becomes 3. One that rounds below 0 makes SetSpriteId throw.
    if (m_IsAnimatingSpriteId) SetSpriteId(Mathf::RoundToInt(m_AnimationSpriteId));
    // A write to the alpha field alone does not reach the mesh, so a changed value is passed
    // through SetAlpha.
    if (m_IsAnimatingAlpha && Alpha() != m_PrevAlpha) {
        m_PrevAlpha = Alpha();
        SetAlpha(m_PrevAlpha);
    }
    if (m_IsAnimatingRenderer) SetRendererEnabled(m_IsRendererEnabled);
}
