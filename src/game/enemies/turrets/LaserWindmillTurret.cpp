/*
 * Turns a hub of laser arms at a steady rate while any watched part is visible. OnDataLoaded takes
 * the placement's settings, falling back on the template's fields, and OnPhysicsUpdate turns the
 * hub with them. Several relays report visibility, so a count of them decides when the base turret
 * stops.
 */
#include "game/enemies/turrets/LaserWindmillTurret.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/foundation/entities/GameEntityDestructible.h"
#include "presentation/cameras/VisibilityUpdater.h"

using namespace Engine;

ENGINE_CLASS(LaserWindmillTurret, TavixStudios::Velkar::GameScene::BaseTurret);

void LaserWindmillTurret::Describe(Fields<LaserWindmillTurret>& fields) {
    fields.Required("m_RotationBase", &LaserWindmillTurret::m_RotationBase);
    fields.Optional("m_RotationSpeed", &LaserWindmillTurret::m_RotationSpeed);
    fields.Optional("m_Clockwise", &LaserWindmillTurret::m_Clockwise);
    fields.Required("m_Lasers", &LaserWindmillTurret::m_Lasers);
    fields.Optional("m_AmountOfLasersActive", &LaserWindmillTurret::m_AmountOfLasersActive);
    fields.Optional("m_LengthOfLasers", &LaserWindmillTurret::m_LengthOfLasers);
    fields.Optional("m_ExtraVisibilityUpdaters", &LaserWindmillTurret::m_ExtraVisibilityUpdaters);
}

void LaserWindmillTurret::Awake() {
    BaseTurret::Awake();
    // These relays call the same two handlers as the base's own, so all of them feed one count.
    for (const Ref<VisibilityUpdater>& relay : m_ExtraVisibilityUpdaters) Watch(relay);
}

void LaserWindmillTurret::OnDestroy() {
    BaseTurret::OnDestroy();
    for (const Ref<VisibilityUpdater>& relay : m_ExtraVisibilityUpdaters) {
        if (!relay) continue;
        relay->RemoveBecameVisible({this, &LaserWindmillTurret::BecameVisible});
        relay->RemoveBecameInvisible({this, &LaserWindmillTurret::BecameInvisible});
    }
}

void LaserWindmillTurret::OnDataLoaded(const GameEntityData& data) {
    m_PlacedSpeed = data.Get<float>(WINDMILL_ROTATION_SPEED).value_or(m_RotationSpeed);
    m_Sign = data.Get<bool>(WINDMILL_CLOCKWISE).value_or(m_Clockwise) ? -1 : 1;

    const int count = data.Get<int>(LASER_ACTIVE_COUNT).value_or(m_AmountOfLasersActive);
    const float length = data.Get<float>(LASER_LENGTH).value_or(m_LengthOfLasers);
    // A count above the number of arms lights them all, and zero or less lights none. Unlit arms
    // keep their old scale, which is set anew when a placement lights them.
    for (int i = 0; i < static_cast<int>(m_Lasers.size()); ++i) {
        m_Lasers[i]->SetActive(i < count);
        if (i < count) m_Lasers[i]->GetTransform()->SetLocalScale({length, 1.0f, 1.0f});
    }
}

// Writes the template fields, not m_PlacedSpeed and m_Sign, which hold what the last loaded
// placement asked for.
void LaserWindmillTurret::WriteSettings() {
    GameEntityData& data = *m_GameEntity->Data;
    const auto rewrite = [&data](std::string_view key, auto& store, auto value) {
        // Clears the key's earlier entry before the value goes into the store for its type.
        if (!data.GetEntry(key).IsNull()) data.Remove(key);
        store.Set(key, value);
    };
    rewrite(WINDMILL_ROTATION_SPEED, data.m_FloatData, m_RotationSpeed);
    rewrite(WINDMILL_CLOCKWISE, data.m_BoolData, m_Clockwise);
    rewrite(LASER_ACTIVE_COUNT, data.m_IntData, m_AmountOfLasersActive);
    rewrite(LASER_LENGTH, data.m_FloatData, m_LengthOfLasers);
}

// Its arms reach onto the screen before its hub does, so it runs from the start.
void LaserWindmillTurret::Init() {
    BaseTurret::Init();
    m_CurrentRotation = 0.0f;
    m_RotationBase->SetLocalAngle(0.0f);
    m_VisiblityCount = 0;
    // Calls the base version so that the count stays at 0. Counting this start would leave 1 after
    // the last relay went dark, and the windmill would never stop.
    BaseTurret::BecameVisible();
}

void LaserWindmillTurret::BecameVisible() {
    BaseTurret::BecameVisible();
    ++m_VisiblityCount;
}

void LaserWindmillTurret::BecameInvisible() {
    // With two relays in view the count is 2; when one leaves it falls to 1 and the arms keep
    // turning, and at 0 they stop.
    if (--m_VisiblityCount <= 0) BaseTurret::BecameInvisible();
}

void LaserWindmillTurret::OnPhysicsUpdate() {
    // The angle grows without a sign, which is applied below: at 50 degrees per second a step of
    // 0.02 s adds 1 degree, set as -1 when clockwise.
    m_CurrentRotation += m_PlacedSpeed * Time::DeltaTime();
    m_RotationBase->SetLocalAngle(m_CurrentRotation * static_cast<float>(m_Sign));
}
