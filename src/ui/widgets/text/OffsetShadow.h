#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

/// Keeps a shadow down and to the right of its parent, however that turns. It can draw away and shrink as the parent
/// grows, so that the parent seems to rise.
class OffsetShadow final : public Engine::Component {
public:
    static constexpr Engine::Vector3 SHADOW_DIRECTION{0.4f, -0.4f, 0.1f};
    static constexpr float DEFAULT_OFFSET_MULTIPLIER = 20.0f;
    static constexpr float DEFAULT_SCALE_MUTLIPLIER = 0.5f;

    static void Describe(Engine::Fields<OffsetShadow>& fields);

    void SetOffsetModifier(float modifier) { m_OffsetModifier = modifier; }

private:
    void Awake() override;
    void Update() override;
    Engine::Ref<Engine::Transform> Followed() const;

    float m_OffsetModifier = 1.0f;
    bool m_FollowParentScale = false;
    Engine::Ref<Engine::Transform> m_FollowTransform;  // the parent, unless set
    float m_ScaleMultiplier = DEFAULT_SCALE_MUTLIPLIER;
    float m_OffsetMultiplier = DEFAULT_OFFSET_MULTIPLIER;

    Engine::Vector3 m_ParentStartScale{0.0f};  // none while nothing is followed
    Engine::Vector3 m_BaseLocalScale{1.0f};
};
