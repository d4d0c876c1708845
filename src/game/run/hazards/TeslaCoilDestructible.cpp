/*
 * Joins a coil to its linked coils with pooled lightning and flashes its bulb at random intervals.
 * Both coils of a pair share one lightning, and each holds a Beam for it. Whichever coil goes
 * first runs CoilDestroyed, which makes the other forget the lightning and then gives it back to
 * the pool. The bulb alternates between the timer, which starts a flash, and the end of the flash,
 * which restarts the timer.
 */
#include "game/run/hazards/TeslaCoilDestructible.h"

#include "engine/base/Random.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/run/hazards/TeslaCoilLightning.h"
#include "game/run/motion/RandomRotate.h"
#include "presentation/sprites/TavixSpriteSequencer.h"

using namespace Engine;

ENGINE_CLASS(TeslaCoilDestructible, GameEntityDestructible);

void TeslaCoilDestructible::Describe(Fields<TeslaCoilDestructible>& fields) {
    fields.Required("m_LightningBulb", &TeslaCoilDestructible::m_LightningBulb);
    fields.Required("m_LightningBulbRotator", &TeslaCoilDestructible::m_LightningBulbRotator);
    fields.Optional("m_RandomLightningTime", &TeslaCoilDestructible::m_RandomLightningTime);
}

void TeslaCoilDestructible::Awake() {
    GameEntityDestructible::Awake();
    // Added in Awake rather than InternalInit, so that initialising the coil again doesn't add a
    // second handler.
    m_LightningTimer.m_OnDone.Add(this, &TeslaCoilDestructible::PlayLightningBulb);
}

void TeslaCoilDestructible::InternalInit() {
    GameEntityDestructible::InternalInit();
    // The end of a flash is also the right starting state: bulb hidden, rotator off and timer
    // running.
    LightningAnimationCompleted();
}

void TeslaCoilDestructible::OnDependenciesSpawned(const Entities& entities) {
    GameEntityDestructible::OnDependenciesSpawned(entities);
    for (const auto& coil : Link<TeslaCoilDestructible>(entities, LINKED_COIL_KEY)) CreateLightning(coil);
}

void TeslaCoilDestructible::CreateLightning(Ref<TeslaCoilDestructible> other) {
    // When two coils link to each other, the first call gives both a Beam, and the second finds it
    // here and adds no duplicate.
    if (std::ranges::count(m_Lightnings, other, &Beam::otherCoil) > 0) return;
    const auto lightning = GetRoadObjectPool()->GetEntity(LIGHTNING_PREFAB_PATH).As<TeslaCoilLightning>();
    if (!lightning) return;

    lightning->SeedRandom(m_Random);
    lightning->Initialize(Colorizer);
    // Parented before AddReferenceToCoil places it, because that call sets a local scale, which
    // depends on the parent.
    lightning->GetTransform()->SetParent(GetTransform());
    lightning->AddReferenceToCoil(this, other);
    m_Lightnings.push_back({lightning, other});
    other->m_Lightnings.push_back({lightning, this});
}

void TeslaCoilDestructible::CoilDestroyed() {
    m_LightningTimer.Stop();
    m_LightningBulb->GetGameObject()->SetActive(false);
    // The list is emptied first, so a coil that is destroyed and later removed finds nothing to
    // release a second time.
    for (const Beam& beam : std::exchange(m_Lightnings, {})) {
        if (!beam.otherCoil || !beam.lightning || !GetRoadObjectPool()) continue;
        // Has to come before the release: the other coil would otherwise keep its Beam and release
        // the same lightning again.
        beam.lightning->LightningDestroyBy(*this);
        beam.lightning->OnRemoved();
        GetRoadObjectPool()->ReleaseEntity(LIGHTNING_PREFAB_PATH, beam.lightning);
    }
}

void TeslaCoilDestructible::DestroyReferenceToLightning(const TeslaCoilLightning& lightning) {
    std::erase_if(m_Lightnings, [&](const Beam& beam) { return beam.lightning.Get() == &lightning; });
}

void TeslaCoilDestructible::OnDestroyEntity(Vector2 velocity, Vector2 contactPoint) {
    GameEntityDestructible::OnDestroyEntity(velocity, contactPoint);
    CoilDestroyed();
}

void TeslaCoilDestructible::OnRemoved() {
    GameEntityDestructible::OnRemoved();
    CoilDestroyed();
}

void TeslaCoilDestructible::Update() {
    GameEntityDestructible::Update();
    m_LightningTimer.Update();
}

void TeslaCoilDestructible::PlayLightningBulb() {
    m_LightningBulb->GetGameObject()->SetActive(true);
    m_LightningBulb->PlayOnce({this, &TeslaCoilDestructible::LightningAnimationCompleted});
    m_LightningBulbRotator->SetEnabled(true);
}

void TeslaCoilDestructible::LightningAnimationCompleted() {
    m_LightningBulbRotator->SetEnabled(false);
    m_LightningBulb->GetGameObject()->SetActive(false);
    // A random value of 0.4 with the default 0.5 gives a pause of 0.2 s.
    m_LightningTimer.Start(Engine::Random::Value01() * m_RandomLightningTime);
}
