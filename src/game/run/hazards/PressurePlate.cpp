/*
 * Adds up the time the hero stands on the plate and activates the linked walls when it reaches
 * m_TimeToHold. Entering starts the count, staying adds to it, and leaving may turn it into a
 * decay that Update drains. Both directions go through AddTimeHeld, which keeps the bar and the
 * walls' line colour in step with the time. FINISHED lasts until the next InternalInit.
 */
#include "game/run/hazards/PressurePlate.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "game/run/hazards/BarrierWall.h"
#include "media/audio/AudioManager.h"
#include "presentation/sprites/TavixSprite.h"

using namespace Engine;

ENGINE_CLASS(PressurePlate, GameEntityCollidable);

void PressurePlate::Describe(Fields<PressurePlate>& fields) {
    fields.Required("m_BarFillVisual", &PressurePlate::m_BarFillVisual);
    fields.Optional("m_BarFillRenderer", &PressurePlate::m_BarFillRenderer);
    fields.Required("m_PressurePlateSprite", &PressurePlate::m_PressurePlateSprite);
    fields.Optional("m_TimeToHold", &PressurePlate::m_TimeToHold);
    fields.Optional("m_HasProgressDecay", &PressurePlate::m_HasProgressDecay);
    fields.Optional("m_ProgressDecayRate", &PressurePlate::m_ProgressDecayRate);
    fields.Optional("m_ActivatingSFX", &PressurePlate::m_ActivatingSFX);
}

void PressurePlate::InternalInit() {
    GameEntityCollidable::InternalInit();
    Data->ReadInto(TIMER_HOLD_SECONDS, m_TimeToHold);
    Data->ReadInto(PROGRESS_DECAY_ACTIVE, m_HasProgressDecay);
    Data->ReadInto(PROGRESS_DECAY_RATE, m_ProgressDecayRate);
    m_State = PlateState::STOPPED;
    m_TimeHeld = 0.0f;
    m_PressurePlateSprite->SwitchSprite(PRESSURE_PLATE_UNPRESSED);
    m_BarFillVisual->SetActive(false);
    ShowBar(0.0f, PRESSURE_PLATE_FADE_INITIAL);
}

void PressurePlate::OnDependenciesSpawned(const Entities& entities) {
    GameEntityCollidable::OnDependenciesSpawned(entities);
    m_ToActivate = Link<BarrierWall>(entities, LINKED_ACTIVATEABLE_KEY);
}

void PressurePlate::DoTriggerEnter(ICollisionHandler& other) {
    m_PressurePlateSprite->SwitchSprite(PRESSURE_PLATE_PRESSED);
    m_BarFillVisual->SetActive(true);
    // A finished plate still changes its look underfoot, but neither counts nor sounds again.
    if (m_State == PlateState::FINISHED) return;
    m_State = PlateState::STARTED;
    // Progress is above zero when the hero returns to a partly held plate: 0.75 s of 1.5 s passes
    // 0.5 as the sound's ratio.
    if (m_ActivatingSFX) AudioManager::Instance()->PlaySFXFromRatio(m_ActivatingSFX, 1.0f, Progress());
}

void PressurePlate::DoTriggerStay(ICollisionHandler& other) {
    if (m_State != PlateState::STARTED) return;
    AddTimeHeld(Time::DeltaTime());
    // The clamp in AddTimeHeld stops exactly at m_TimeToHold, so this test is still met. A hold
    // time of zero activates on the first stay.
    if (m_TimeHeld >= m_TimeToHold) Activate();
}

void PressurePlate::DoTriggerExit(ICollisionHandler& other) {
    m_PressurePlateSprite->SwitchSprite(PRESSURE_PLATE_UNPRESSED);
    // Without decay the plate stays STARTED and keeps its time, and the next visit goes on from
    // there. FINISHED is left alone, so an opened plate never drains.
    if (m_HasProgressDecay && m_State == PlateState::STARTED) m_State = PlateState::DECAYING;
    if (m_ActivatingSFX) AudioManager::Instance()->StopSFX(m_ActivatingSFX);
}

void PressurePlate::Update() {
    // At a rate of 2, half a second off the plate takes away one second of holding.
    if (m_State == PlateState::DECAYING) AddTimeHeld(-Time::DeltaTime() * m_ProgressDecayRate);
}

void PressurePlate::AddTimeHeld(float seconds) {
    m_TimeHeld = Mathf::Clamp(m_TimeHeld + seconds, 0.0f, m_TimeToHold);
    ShowBar(Progress(), PRESSURE_PLATE_FADE_INITIAL);
    for (const Ref<BarrierWall>& wall : m_ToActivate) wall->UpdateLineColor(Progress());
}

void PressurePlate::ShowBar(float fill, float fade) {
    if (!m_BarFillRenderer) return;
    const Ref<Material> material = m_BarFillRenderer->GetMaterial();
    material->SetFloat(PRESSURE_PLATE_BAR_ALPHA_KEY, fill);
    material->SetFloat(PRESSURE_PLATE_BAR_FADE_KEY, fade);
}

void PressurePlate::Activate() {
    // Set before the walls are activated, so later stay callbacks return early and don't activate
    // them again.
    m_State = PlateState::FINISHED;
    ShowBar(1.0f, 0.0f);
    for (const Ref<BarrierWall>& wall : m_ToActivate) wall->Activate();
}
