#pragma once

#include "core/geometry/PathPoints.h"
#include "core/time/VelkarTimer.h"
#include "engine/animation/Ease.h"

namespace Engine {
class EdgeCollider2D;
class MeshRenderer;
}  // namespace Engine
class TavixSprite;

/// A frame drawn as strips along a path of edge sections, with a spark that runs round it.
class MenuFrame final : public Engine::Component {
public:
    /// One section of the path, as the points of its edge collider.
    struct sPathEdge {
        static void Describe(Engine::Fields<sPathEdge>& fields);
        float Duration() const { return Path.Length() / Speed; }

        Engine::Ref<Engine::EdgeCollider2D> Collider;
        Engine::Ease EaseType = Engine::Ease::Linear;
        float Speed = 1.0f;  // units per second
        PathPoints Path;
    };
    /// One strip drawn along the whole path.
    struct sFrameData {
        static void Describe(Engine::Fields<sFrameData>& fields);
        Engine::Ref<Engine::MeshRenderer> MeshFilter;
        float Width = 1.0f;
        float TilingDistance = 1.0f;
    };
    struct MinMaxFloat {
        static void Describe(Engine::Fields<MinMaxFloat>& fields);
        float Min = 0.0f;
        float Max = 0.0f;
    };

    static void Describe(Engine::Fields<MenuFrame>& fields);

    /// -1 picks a section at random.
    void StartMoving(int startingSectionIndex);
    void StopMoving();
    void PreviewMesh();
    void InitializePaths();
    void GenerateMesh();
    void MoveTargetPosition(float deltaTime);
    void SetTargetPosition();
    int CurrentSectionIndex() const { return m_CurrentSectionIndex; }

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool isPaused) override;
    bool IsValidSection() const;

    std::vector<sPathEdge> m_PathEdges;
    Engine::Ref<Engine::Transform> m_MoveTarget;
    Engine::Ref<TavixSprite> m_TargetSprite;
    bool m_AutoStart = false;
    bool m_RotateTarget = false;
    bool m_FadeOutTarget = false;
    MinMaxFloat m_StartDelay;
    std::vector<sFrameData> m_Frames;
    bool m_Loop = false;
    int m_CurrentSectionIndex = -1;
    float m_CurrentSectionTime = -1.0f;
    VelkarTimer m_StartDelayTimer{0.0f, false};
    bool m_ShouldSkipDeltatimeFrame = false;
};
