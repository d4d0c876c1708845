/*
 * Gathers references to the parts and firing points of one look, filled in by way of Describe and
 * read through plain accessors. It keeps no state beyond these references and runs no logic on
 * them.
 */
#pragma once

#include "engine/scene/Component.h"

class MortarAnimator;
namespace TavixStudios::Velkar::GameScene {
class TireTracks;
}

/// The root of a mortar boss's look. It hands the boss the parts that it needs.
class MortarVisualParent final : public Engine::Component {
public:
    static void Describe(Engine::Fields<MortarVisualParent>& fields);

    MortarVisualParent() : Component(Passive{}) {}

    Engine::Ref<Engine::Transform> HealthBarAnchor() const { return m_HealthBarAnchor; }
    // This class stands outside the namespace of TireTracks, so the type needs its full path,
    // which also keeps it apart from the accessor of the same name.
    Engine::Ref<TavixStudios::Velkar::GameScene::TireTracks> TireTracks() const { return m_TireTracks; }
    Engine::Ref<MortarAnimator> Animator() const { return m_Animator; }
    Engine::Ref<Engine::Transform> ShotOrigin() const { return m_ShotOrigin; }
    Engine::Ref<Engine::Transform> LaserFiringLocation() const { return m_LaserFiringLocation; }
    Engine::Ref<Engine::Transform> LeftMissileFiringLocation() const { return m_LeftMissileLocation; }
    Engine::Ref<Engine::Transform> RightMissileFiringLocation() const { return m_RightMissileLocation; }

private:
    Engine::Ref<Engine::Transform> m_HealthBarAnchor;
    Engine::Ref<TavixStudios::Velkar::GameScene::TireTracks> m_TireTracks;
    Engine::Ref<MortarAnimator> m_Animator;
    Engine::Ref<Engine::Transform> m_ShotOrigin;
    Engine::Ref<Engine::Transform> m_LaserFiringLocation;
    Engine::Ref<Engine::Transform> m_LeftMissileLocation;
    Engine::Ref<Engine::Transform> m_RightMissileLocation;
};
