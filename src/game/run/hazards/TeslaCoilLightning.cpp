/*
 * Stretches a beam between two coils and remembers both, so that either end can take it down.
 * AddReferenceToCoil stores the coils and places the beam once; LightningDestroyBy clears them and
 * tells the remaining coil to drop its entry.
 */
#include "game/run/hazards/TeslaCoilLightning.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/run/hazards/TeslaCoilDestructible.h"

using namespace Engine;

ENGINE_CLASS(TeslaCoilLightning, GameEntityCollidable);

void TeslaCoilLightning::AddReferenceToCoil(Ref<TeslaCoilDestructible> coil, Ref<TeslaCoilDestructible> coil2) {
    for (const Ref<TeslaCoilDestructible>& each : {coil, coil2}) {
        if (std::ranges::count(m_CoilRef, each) == 0) m_CoilRef.push_back(each);
    }
    SetLightning(coil->GetTransform()->Position(), coil2->GetTransform()->Position());
}

void TeslaCoilLightning::LightningDestroyBy(const TeslaCoilDestructible& coil) {
    for (const Ref<TeslaCoilDestructible>& other : std::exchange(m_CoilRef, {})) {
        // The coil that calls this is skipped, as it has already emptied its own list.
        if (other && other.Get() != &coil) other->DestroyReferenceToLightning(*this);
    }
}

void TeslaCoilLightning::SetLightning(Vector3 p1, Vector3 p2) {
    const Ref<Transform> transform = GetTransform();
    // The order of subtraction keeps x from being negative, so the beam never points left. Coils
    // at (3, 4) and (0, 0) give (3, 4) either way round, with length 5.
    const Vector2 span = p1.x >= p2.x ? p1 - p2 : p2 - p1;
    transform->SetRight({Vectors::Normalized(span), 0.0f});
    transform->SetPosition((p1 + p2) / 2.0f + Vectors::Forward * DEPTH);
    transform->SetLocalScale(Vectors::WithX(transform->LocalScale(), glm::length(span)));

    const Ref<MeshRenderer> renderer = GetComponentInChildren<MeshRenderer>();
    if (const Ref<Material> material = renderer ? renderer->GetMaterial() : nullptr) {
        // Tiling grows with the beam's length, so a longer beam repeats the texture instead of
        // stretching it.
        material->SetMainTextureScale(
            {transform->LocalScale().y / TEXTURE_SCALE_FACTOR_Y, glm::length(span) / TEXTURE_SCALE_FACTOR_X});
    }
}
