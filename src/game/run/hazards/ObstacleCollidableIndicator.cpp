/*
 * Shows a marker over an entity while hitting it costs no damage and its collider is enabled,
 * checked anew in every LateUpdate. The marker is drawn by another camera than the entity, so
 * UpdatePosition goes from the world through the main camera's viewport to the interface camera's
 * world.
 */
#include "game/run/hazards/ObstacleCollidableIndicator.h"

#include "engine/physics/colliders/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "game/foundation/entities/GameEntityCollidable.h"
#include "presentation/cameras/CameraManager.h"

using namespace Engine;

ENGINE_CLASS(ObstacleCollidableIndicator, Engine::Component);

void ObstacleCollidableIndicator::Describe(Fields<ObstacleCollidableIndicator>& fields) {
    fields.Optional("m_Entity", &ObstacleCollidableIndicator::m_Entity);
    fields.Required("m_Indicator", &ObstacleCollidableIndicator::m_Indicator);
    fields.Optional("m_Amplitude", &ObstacleCollidableIndicator::m_Amplitude);
    fields.Optional("m_Frequency", &ObstacleCollidableIndicator::m_Frequency);
    fields.Optional("m_Offset", &ObstacleCollidableIndicator::m_Offset);
}

void ObstacleCollidableIndicator::Start() {
    // An entity set through the fields wins over the one on the same object.
    if (!m_Entity) m_Entity = GetComponent<GameEntityCollidable>();
}

void ObstacleCollidableIndicator::LateUpdate() {
    const bool isShown = m_Entity->AttributeData.DamageAmountOnCollision == 0 && m_Entity->Collider()->IsEnabled();
    m_Indicator->SetActive(isShown);
    if (isShown) UpdatePosition();
}

void ObstacleCollidableIndicator::UpdatePosition() {
    // At the default 15 radians a second one bob takes about 0.42 s, and it moves 0.2 units to
    // either side of the offset.
    const Vector3 bob = Vectors::Up * (std::sin(Time::GameTime() * m_Frequency) * m_Amplitude);
    const Ref<CameraManager> cameras = CameraManager::Instance();
    const Vector3 onScreen = cameras->MainCamera()->WorldToViewportPoint(GetTransform()->Position() + m_Offset + bob);
    // Only x and y come from the conversion; the depth is fixed, so the entity's distance from the
    // main camera doesn't affect it.
    m_Indicator->GetTransform()->SetPosition(
        Vectors::WithZ(cameras->GUICamera()->ViewportToWorldPoint(onScreen), CAMERA_DEPTH));
}
