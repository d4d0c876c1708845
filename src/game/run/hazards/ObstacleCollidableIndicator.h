#pragma once

#include "engine/scene/Component.h"

class GameEntityCollidable;

/// A marker on the interface layer that bobs over an obstacle which is safe to drive into.
class ObstacleCollidableIndicator final : public Engine::Component {
public:
    static void Describe(Engine::Fields<ObstacleCollidableIndicator>& fields);

private:
    void Start() override;
    void LateUpdate() override;
    void UpdatePosition();

    Engine::Ref<GameEntityCollidable> m_Entity;
    Engine::Ref<Engine::GameObject> m_Indicator;
    float m_Amplitude = 0.2f;
    float m_Frequency = 15.0f;  // radians a second
    Engine::Vector3 m_Offset{0.0f, 1.0f, 0.0f};
};
