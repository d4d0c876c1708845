/*
 * Checks after each physics step how far the target has gone along y, and past a limit moves the
 * registered roots and the shifted transform back by that distance. Listeners hear of it next and
 * the cameras last, so both find the roots already moved.
 */
#include "game/run/road/WorldShifter.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Time.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/run/cameras/CamerasController.h"

using namespace Engine;

ENGINE_CLASS(WorldShifter, Component);

void WorldShifter::Describe(Fields<WorldShifter>& fields) {
    fields.Required("m_TargetTransform", &WorldShifter::m_TargetTransform);
    fields.Optional("m_TransformsToShift", &WorldShifter::m_TransformsToShift);
}

void WorldShifter::OnAwake() {
    m_ShiftedTransform = GameObject::Create("ShiftedTransform", GetTransform())->GetTransform();
}

void WorldShifter::OnUpdate() {
    // Despite its name this is the time elapsed since the last shift, which sets it back to zero.
    m_TimeOfLastShiftInSeconds += Time::DeltaTime();
}

void WorldShifter::OnLatePhysicsUpdate() {
    HandleWorldShift(DISTANCE_BEFORE_SHIFT);
    if (Input::GetKey(KeyCode::LeftControl) && Input::GetKeyDown(KeyCode::S)) TriggerSoftShift();
}

float WorldShifter::DistanceUntilNextShift() const {
    return DISTANCE_BEFORE_SHIFT - std::abs(m_TargetTransform->Position().y);
}

void WorldShifter::HandleWorldShift(float minDistance) {
    const float y = m_TargetTransform->Position().y;
    if (std::abs(y) < minDistance) return;

    // A target at y = 5003 gives a shift of -5003; x and z stay as they are.
    const Vector3 shift{0.0f, -y, 0.0f};
    std::erase(m_TransformsToShift, nullptr);
    for (const Ref<Transform>& root : m_TransformsToShift) root->Translate(shift);
    m_ShiftedTransform->Translate(shift);
    Physics2D::SyncTransforms();

    OnWorldShifted.Raise(shift);
    m_TimeOfLastShiftInSeconds = 0.0f;
    ++m_TimesWorldHasShifted;
    if (const auto cameras = InGameServiceLocator::Instance()->GetService<CamerasController>())
        cameras->OnWorldShifted(shift);
    // Syncs a second time to take in transforms that the listeners or the cameras moved in
    // response.
    Physics2D::SyncTransforms();
}
