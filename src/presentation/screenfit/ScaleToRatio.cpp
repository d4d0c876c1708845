/*
 * Shrinks local x or z once, at Start, to match the proportions of the main texture, and leaves
 * the scale alone if there is no texture to measure.
 */
#include "presentation/screenfit/ScaleToRatio.h"

#include "engine/assets/Fields.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"

using namespace Engine;

ENGINE_CLASS(ScaleToRatio, Component);

void ScaleToRatio::Start() {
    const Ref<Renderer> renderer = GetComponent<Renderer>();
    if (!renderer || !renderer->SharedMaterial() || !renderer->SharedMaterial()->MainTexture()) return;

    const Vector2 texture = renderer->SharedMaterial()->MainTexture()->Size();
    Vector3 scale = GetTransform()->LocalScale();
    // A 200 by 100 texture on a 4 by 4 quad gives a z of 2. A z already below x is kept.
    if (texture.y < texture.x && scale.z >= scale.x) scale.z = scale.x * texture.y / texture.x;
    if (texture.x < texture.y && scale.x >= scale.z) scale.x = scale.z * texture.x / texture.y;
    GetTransform()->SetLocalScale(scale);
}
