/*
 * Collects the sprites under a target object, moves them onto one cloned material and sets up a
 * ramp component on each, either at the start or when called with another ramp name or target.
 */
#include "presentation/ramps/ApplyColorOnRenderers.h"

#include "engine/assets/Fields.h"
#include "presentation/ramps/MultiColorRamp.h"
#include "presentation/sprites/TavixSprite.h"

using namespace Engine;

ENGINE_CLASS(ApplyColorOnRenderers, Component);

void ApplyColorOnRenderers::Describe(Fields<ApplyColorOnRenderers>& fields) {
    fields.Optional("m_TargetObject", &ApplyColorOnRenderers::m_TargetObject);
    fields.Optional("m_ApplyOnStart", &ApplyColorOnRenderers::m_ApplyOnStart);
    fields.Optional("m_RampReplacementShader", &ApplyColorOnRenderers::m_RampReplacementShader);
    fields.Required("m_RampData", &ApplyColorOnRenderers::m_RampData);
    fields.Optional("m_RampName", &ApplyColorOnRenderers::m_RampName);
}

void ApplyColorOnRenderers::Start() {
    if (m_ApplyOnStart) ApplyColor();
}

void ApplyColorOnRenderers::ApplyColor(std::optional<std::string> rampName, Ref<GameObject> targetObj) {
    if (targetObj && targetObj != m_TargetObject) {
        m_TargetObject = targetObj;
        // The list belongs to the former target; emptying it makes the search below run again.
        // Otherwise the list is reused, and sprites added under the same target later are not
        // picked up.
        m_Sprites.clear();
    }
    if (!m_TargetObject) return;
    if (m_Sprites.empty()) m_Sprites = m_TargetObject->GetComponentsInChildren<TavixSprite>();

    for (const Ref<TavixSprite>& sprite : m_Sprites) {
        if (!sprite || !sprite->SharedMaterial()) continue;
        // Cloned once, from the first sprite that has a material, and kept for later calls, even
        // for another target. The source material is left as it was.
        if (!m_CachedMaterial) m_CachedMaterial = Clone(sprite->SharedMaterial());
        sprite->GetMeshRenderer()->SetSharedMaterial(m_CachedMaterial);
        sprite->Refresh(true);  // so that a sprite of another page keeps its own picture

        // Reusing an existing component lets this be called repeatedly without piling up ramps.
        const Ref<MultiColorRamp> ramp = sprite->GetGameObject()->GetOrAddComponent<MultiColorRamp>();
        ramp->SetReplacementShader(m_RampReplacementShader);
        ramp->SetRampData(m_RampData);
        ramp->SetRamp(rampName.value_or(m_RampName));
    }
}
