#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Keeps the follow target of the virtual camera on its object at one place on the screen.
class CameraFraming final : public Component {
public:
    static void Describe(Fields<CameraFraming>& fields);

    /// The target's height on the screen: 0 at the top, 1 at the bottom.
    float ScreenY() const { return m_ScreenY; }
    void SetScreenY(float screenY) { m_ScreenY = screenY; }

    /// Where the target was at the last update.
    Vector3 TrackedPoint() const { return m_TrackedPoint; }
    void SetTrackedPoint(Vector3 point) { m_TrackedPoint = point; }
    /// What damping starts from. Move it with the world when the world is shifted.
    Vector3 PreviousCameraPosition() const { return m_PreviousCameraPosition; }
    void SetPreviousCameraPosition(Vector3 position) { m_PreviousCameraPosition = position; }

    /// The camera's next position.
    Vector3 Frame(Vector3 target, Vector3 worldUp, float orthographicSize, float deltaTime);

private:
    float m_ScreenY = 0.5f;
    float m_CameraDistance = 10.0f;
    Vector2 m_Damping{0.0f};  // seconds in which 99% of a lag is made up

    Vector3 m_TrackedPoint{0.0f};
    Vector3 m_PreviousCameraPosition{0.0f};
    bool m_HasFramed = false;
};

}  // namespace Engine
