/*
 * Lists the references of a boss's look under the names by which an asset supplies them.
 */
#include "game/enemies/mortar/MortarVisualParent.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Transform.h"
#include "game/enemies/mortar/MortarAnimator.h"
#include "game/run/road/effects/TireTracks.h"

ENGINE_CLASS(MortarVisualParent, Engine::Component);

void MortarVisualParent::Describe(Engine::Fields<MortarVisualParent>& fields) {
    // All seven are required, since the accessors in the header hand them on without a null check.
    // A key renamed here no longer matches assets that use the old name.
    fields.Required("m_HealthBarAnchor", &MortarVisualParent::m_HealthBarAnchor);
    fields.Required("m_TireTracks", &MortarVisualParent::m_TireTracks);
    fields.Required("m_Animator", &MortarVisualParent::m_Animator);
    fields.Required("m_ShotOrigin", &MortarVisualParent::m_ShotOrigin);
    fields.Required("m_LaserFiringLocation", &MortarVisualParent::m_LaserFiringLocation);
    fields.Required("m_LeftMissileLocation", &MortarVisualParent::m_LeftMissileLocation);
    fields.Required("m_RightMissileLocation", &MortarVisualParent::m_RightMissileLocation);
}
