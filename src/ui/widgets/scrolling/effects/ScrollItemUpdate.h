#pragma once

#include "engine/scene/Transform.h"

/// Restyles an item of a list, each frame, by its distance from where the centre point was when this woke.
class ScrollItemUpdate : public Engine::Component {
public:
    enum class eDirection { HORIZONTAL, VERTICAL };
    friend ENGINE_ENUM(eDirection, HORIZONTAL, VERTICAL);

    static void Describe(Engine::Fields<ScrollItemUpdate>& fields);

    /// 0 at the centre, 1 from the focus distance on.
    float GetScrollFocusRatio() const;

protected:
    void Awake() override;
    void Update() override { UpdateScrollItem(); }
    virtual void UpdateScrollItem() = 0;

    Engine::Ref<Engine::Transform> m_CenterPoint;
    float m_FocusDistance = 1.0f;
    eDirection m_Direction = eDirection::HORIZONTAL;
    Engine::Vector3 m_RelativePosition;
};

/// Out of focus, an item shrinks, slides aside and sinks back.
class ScrollItemTransform final : public ScrollItemUpdate {
public:
    static void Describe(Engine::Fields<ScrollItemTransform>& fields);

private:
    void Awake() override;
    void UpdateScrollItem() override;

    Engine::Vector3 m_UnfocusedScale{1.0f};
    float m_UnfocusedOffset = -75.0f;
    float m_UnFocusedDepth = 0.0f;
    Engine::Vector3 m_StartScale;
    Engine::Vector3 m_StartPosition;
};
