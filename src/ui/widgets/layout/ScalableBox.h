#pragma once

#include "engine/scene/Component.h"

/// A box of two ends and a middle, which is stretched or repeated to hold its content.
class ScalableBox final : public Engine::Component {
public:
    static void Describe(Engine::Fields<ScalableBox>& fields);

    void UpdateBoxSize(float contentSize);

private:
    void Start() override;
    float SizeOf(const Engine::GameObject& piece) const;

    Engine::Ref<Engine::GameObject> m_LeftPiece;
    Engine::Ref<Engine::GameObject> m_MiddlePiece;
    Engine::Ref<Engine::GameObject> m_RightPiece;
    Engine::Ref<Engine::Transform> m_ExpendAnchor;  // on the middle's far end, where the moving piece goes
    float m_ExtraPct = 0.2f;
    float m_DefaultSize = 0.0f;
    bool m_IsExpendingRight = true;
    bool m_StretchTexture = false;
    bool m_ExpandVertically = false;

    float m_InitialSize = 0.0f;  // of both ends together
    float m_MiddleSize = 0.0f;
};
