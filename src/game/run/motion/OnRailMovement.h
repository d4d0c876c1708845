#pragma once

#include "game/foundation/loop/IPhysicsUpdate.h"
#include "game/foundation/loop/PhysicsRegistration.h"

class GameEntity;
class VisibilityUpdater;
namespace Engine {
class Rigidbody2D;
}

/// Moves an entity along waypoints that are relative to where it was placed: once, to and fro, or round a loop.
/// A loop always runs, and repeats its first waypoint at the end; any other rail runs only while it is seen.
class OnRailMovement : public Engine::Component, public IPhysicsUpdate {
public:
    static constexpr std::string_view RAIL_MOVEMENT_KEY = "RAIL_MOVEMENT{0}";
    static constexpr float BASE_SPEED = 1.0f;
    static constexpr float DISTANCE_TO_REACH_WAYPOINT = 0.01f;
    /// A rail of fewer waypoints never turns back.
    static constexpr int MINIMUM_POSITIONS_FOR_PING_PONG = 2;

    static void Describe(Engine::Fields<OnRailMovement>& fields);

    OnRailMovement() : Component(Passive{}) {}

    Engine::Ref<GameEntity> LinkedEntity() const { return m_Entity; }
    bool IsMovementEnabled() const { return m_IsMovementEnabled; }
    void SetIsMovementEnabled(bool isEnabled) { m_IsMovementEnabled = isEnabled; }
    /// The template's own waypoints.
    const std::vector<Engine::Vector2>& PrefabPositions() const { return m_PrefabPositions; }
    float TotalDistance() const;

    void ChangeVisibilityUpdater(Engine::Ref<VisibilityUpdater> visibilityUpdater);
    void InitializeSpeed(float carSpeed);
    void OnPhysicsUpdate() override;

protected:
    void Awake() override;
    void OnDestroy() override { m_PhysicsSteps.Unregister(); }
    virtual void UpdateMovement();

private:
    void Initialized();
    void OnGameEntityRemoved() { m_PhysicsSteps.Unregister(); }
    void CheckForLocalData();
    void BecameVisible() { m_IsMovementEnabled = true; }
    void BecameInvisible() { m_IsMovementEnabled = false; }
    void AdvanceWaypoint();

    Engine::Ref<VisibilityUpdater> m_VisibilityUpdater;
    Engine::Ref<Engine::Rigidbody2D> m_Rigidbody;
    std::vector<Engine::Vector2> m_PrefabPositions{{0.0f, 0.0f}, {0.0f, 0.0f}};
    float m_InitialSpeed = BASE_SPEED;
    bool m_RecalculateBasedOnCarSpeed = false;
    bool m_PingPong = false;
    Engine::Ref<GameEntity> m_Entity;
    bool m_Looping = false;

    std::vector<Engine::Vector2> m_RelativePositions;
    int m_CurrentPosition = 0;
    int m_Direction = 1;
    Engine::Vector2 m_StartLocalPosition;
    float m_CurrentSpeed = 0.0f;
    bool m_IsMovementEnabled = false;
    PhysicsRegistration m_PhysicsSteps;
};
