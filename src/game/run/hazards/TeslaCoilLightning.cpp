#include "game/run/hazards/TeslaCoilLightning.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

using namespace Engine;

ENGINE_CLASS(TeslaCoilLightning, GameEntityCollidable);

namespace {
constexpr float TEXTURE_SCALE_FACTOR_X = 10.0f;  // the length of one repeat
constexpr float DEPTH = -0.25f;
}  // namespace

void TeslaCoilLightning::SetLightning(Vector3 p1, Vector3 p2) {
    const Ref<Transform> transform = GetTransform();
    const Vector2 span = p1.x >= p2.x ? p1 - p2 : p2 - p1;
    transform->SetRight({Vectors::Normalized(span), 0.0f});
    transform->SetPosition((p1 + p2) / 2.0f + Vectors::Forward * DEPTH);
    transform->SetLocalScale(Vectors::WithX(transform->LocalScale(), glm::length(span)));

    const Ref<MeshRenderer> renderer = GetComponentInChildren<MeshRenderer>();
    if (const Ref<Material> material = renderer ? renderer->GetMaterial() : nullptr) {
        material->SetMainTextureScale({transform->LocalScale().y, glm::length(span) / TEXTURE_SCALE_FACTOR_X});
    }
}
