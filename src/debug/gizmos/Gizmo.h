#pragma once

#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class PolygonCollider2D;
}  // namespace Engine
class Timer;

/// A debug shape drawn over the main camera's picture in the immediate-mode pass. It may hide for a while, and by
/// default destroys its object a second after it starts; both clocks are held by the pause manager.
class Gizmo : public Engine::Component {
public:
    static void Describe(Engine::Fields<Gizmo>& fields);

    bool IsAutoDestroy() const { return m_IsAutoDestroy; }
    void SetIsAutoDestroy(bool isAutoDestroy) { m_IsAutoDestroy = isAutoDestroy; }
    float AutoDestroyDelay() const { return m_AutoDestroyDelay; }
    void SetAutoDestroyDelay(float delay) { m_AutoDestroyDelay = delay; }
    Engine::Color GetColor() const { return m_Color; }
    void SetColor(Engine::Color color) { m_Color = color; }
    bool IsHidden() const { return m_IsHidden; }
    /// Cameras in whose picture no gizmo draws.
    static std::vector<Engine::Ref<Engine::Camera>>& IgnoredCameras();

    void Hide(float hiddenTime);
    void DestroyGizmo();
    /// Draws for the camera unless hidden or ignored; false when it drew nothing.
    bool DrawGizmos(const Engine::Ref<Engine::Camera>& camera);

protected:
    Gizmo();
    ~Gizmo() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    virtual void Draw(const Engine::Camera& camera) {}

    /// Where a world point falls in the immediate-mode pass's pixels.
    static Engine::Vector2 ToScreen(const Engine::Camera& camera, Engine::Vector3 point);

    Engine::Color m_Color = Engine::Color(1, 1, 1, 1);

private:
    void DrawPass();

    std::unique_ptr<Timer> m_HideTimer;
    std::unique_ptr<Timer> m_AutoDestroyTimer;
    bool m_IsAutoDestroy = true;
    bool m_IsHidden = false;
    float m_AutoDestroyDelay = 1.0f;
};

class GizmoDot final : public Gizmo {
public:
    static void Describe(Engine::Fields<GizmoDot>& fields);
    float Radius() const { return m_Radius; }
    void SetRadius(float radius) { m_Radius = radius; }
    Engine::Vector3 Position() const { return m_Position; }
    void SetPosition(Engine::Vector3 position) { m_Position = position; }
    float m_Radius = 5.0f;
    Engine::Vector3 m_Position{0.0f};

protected:
    void Draw(const Engine::Camera& camera) override;
};

class GizmoLine final : public Gizmo {
public:
    static void Describe(Engine::Fields<GizmoLine>& fields);
    Engine::Vector3 BeginPosition() const { return m_BeginPosition; }
    void SetBeginPosition(Engine::Vector3 position) { m_BeginPosition = position; }
    Engine::Vector3 EndPosition() const { return m_EndPosition; }
    void SetEndPosition(Engine::Vector3 position) { m_EndPosition = position; }
    Engine::Vector3 m_BeginPosition{0.0f};
    Engine::Vector3 m_EndPosition{0.0f};

protected:
    void Draw(const Engine::Camera& camera) override;
};

/// The outline of a 2D polygon collider, closed from its last point back to its first.
class GizmoPolygon final : public Gizmo {
public:
    static void Describe(Engine::Fields<GizmoPolygon>& fields);
    const Engine::Ref<Engine::PolygonCollider2D>& Pollygon2D() const { return m_Pollygon2D; }
    void SetPollygon2D(Engine::Ref<Engine::PolygonCollider2D> polygon) { m_Pollygon2D = std::move(polygon); }
    Engine::Ref<Engine::PolygonCollider2D> m_Pollygon2D;
    /// The lines of the last drawing, in world units.
    const std::vector<std::pair<Engine::Vector3, Engine::Vector3>>& Lines() const { return m_Lines; }

protected:
    void Draw(const Engine::Camera& camera) override;

private:
    std::vector<std::pair<Engine::Vector3, Engine::Vector3>> m_Lines;
};

/// The factory of gizmos. It makes none: callers get nothing, whatever they ask.
class GizmoManager final : public Engine::Component {
public:
    GizmoManager() : Component(Passive{}) {}
    static Engine::Ref<GizmoManager> Instance();

    Engine::Ref<GizmoDot> DrawGizmoDot(Engine::Vector3, Engine::Color, float, bool, float) { return nullptr; }
    Engine::Ref<GizmoLine> DrawGizmoLine(Engine::Vector3, Engine::Vector3, Engine::Color, bool, float) {
        return nullptr;
    }
    Engine::Ref<GizmoPolygon> DrawPolygon(Engine::Ref<Engine::PolygonCollider2D>, Engine::Color, bool, float) {
        return nullptr;
    }

private:
    void Awake() override;
    void OnDestroy() override;
};
