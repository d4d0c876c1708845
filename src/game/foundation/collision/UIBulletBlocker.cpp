/*
 * Keeps a world collider lined up with an interface element and reports the triggers that enter
 * it. The blocker moves the collider in each physics update; the collider's own component passes
 * contacts to the CollisionMediator, where a rule runs only if the other partner reports the
 * contact too.
 */
#include "game/foundation/collision/UIBulletBlocker.h"

#include "engine/physics/colliders/Collider2D.h"
#include "engine/render/Camera.h"
#include "game/foundation/collision/CollisionMediator.h"
#include "presentation/cameras/CameraManager.h"

using namespace Engine;

ENGINE_CLASS(UIBulletBlocker, Engine::Component);
ENGINE_CLASS(UIBulletBlockerCollider, Engine::Component);

void UIBulletBlocker::Describe(Fields<UIBulletBlocker>& fields) {
    fields.Required("m_MainCameraCollider", &UIBulletBlocker::m_MainCameraCollider);
}

void UIBulletBlocker::OnPhysicsUpdate() {
    const Ref<CameraManager> cameras = CameraManager::Instance();
    // Viewport coordinates are the common ground of the two cameras: an element at the centre of
    // the GUI camera's view puts the collider at the centre of the main camera's view.
    const Vector3 onScreen = cameras->GUICamera()->WorldToViewportPoint(GetTransform()->Position());
    m_MainCameraCollider->GetTransform()->SetPosition(cameras->MainCamera()->ViewportToWorldPoint(onScreen));
}

void UIBulletBlockerCollider::Describe(Fields<UIBulletBlockerCollider>& fields) {
    fields.Required("m_Collider", &UIBulletBlockerCollider::m_Collider);
}

void UIBulletBlockerCollider::OnTriggerEnter2D(Collider2D& other) {
    CollisionMediator::Instance()->AddTriggerEnter2D(m_Collider, other);
}
