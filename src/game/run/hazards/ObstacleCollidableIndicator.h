#pragma once

#include "engine/scene/Component.h"

class GameEntityCollidable;

/// A marker on the interface layer that bobs over an obstacle which is safe to drive into.
class ObstacleCollidableIndicator final : public Engine::Component {
public:
    /// The marker's depth in front of the interface camera.
    static constexpr float CAMERA_DEPTH = -20.0f;

    static void Describe(Engine::Fields<ObstacleCollidableIndicator>& fields);

    void UpdatePosition();

private:
    void Start() override;
    void LateUpdate() override;

    Engine::Ref<GameEntityCollidable> m_Entity;
    Engine::Ref<Engine::GameObject> m_Indicator;
    float m_Amplitude = 0.2f;
    float m_Frequency = 15.0f;  // radians a second
    Engine::Vector3 m_Offset{0.0f, 1.0f, 0.0f};
};
