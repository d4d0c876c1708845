#pragma once

#include "engine/base/EnumNames.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

/// Moves an object that was placed for one size of view to where it belongs in the camera's actual view.
class RepositionToResizeCam : public Engine::Component {
public:
    enum class eAxis { X_AND_Y, X_ONLY, Y_ONLY };
    friend ENGINE_ENUM(eAxis, X_AND_Y, X_ONLY, Y_ONLY);

    static void Describe(Engine::Fields<RepositionToResizeCam>& fields);
    static Engine::Vector2 GetSafeAreaRatiosForSymmetricInsets();

    /// Repositions when the view's size has changed.
    virtual void Refresh() { Refresh(false); }
    virtual void Refresh(bool forceReposition);
    void ForceRefresh() { Refresh(true); }
    void Reposition() { Reposition(m_ScreenWidth, m_ScreenHeight); }
    /// The size of the view is in world units.
    void Reposition(float screenWidth, float screenHeight);

    virtual void Setup();
    virtual Engine::Vector3 GetNewPosition(float screenWidth, float screenHeight) const;
    virtual bool ShouldReposition() const { return true; }

    Engine::Event<> PositionUpdated;

protected:
    void Awake() override;
    void Update() override { Refresh(); }

    Engine::Ref<Engine::Camera> m_Camera;  // the interface's unless given
    eAxis m_RepositionAxis = eAxis::X_AND_Y;
    Engine::Vector2 m_DefaultSize{1024.0f, 768.0f};
    float m_TweakOffset = 0.0f;
    bool m_UseAbsolutePosition = false;  // keep the distance to the nearer edge, not the share of the view
    bool m_RespectSafeArea = false;
    float m_SafeAreaRatioX = 1.0f;  // the last safe-area share of the view's width and height
    float m_SafeAreaRatioY = 1.0f;
    float m_ScreenHeight = 0.0f;
    float m_ScreenWidth = 0.0f;
    Engine::Vector3 m_StartPosition;
    bool m_Initialized = false;

private:
    Engine::Vector2 ViewSize() const;
};
